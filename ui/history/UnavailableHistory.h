#pragma once

#include "core/history/AdStore.h"

// The history when its module cannot be loaded: it keeps nothing, and every call fails with the
// reason, so the Recent Ads window says what is wrong while Finish still gives the ad.
class UnavailableHistory : public AdStore
{
public:
    UnavailableHistory(QString filePath, QString reason)
        : m_filePath(std::move(filePath)), m_reason(std::move(reason))
    {
    }

    const QString& filePath() const override { return m_filePath; }
    bool record(const AdContent&, const std::string&, const QDateTime&) override { return false; }
    std::vector<AdSummary> recent(int, int) override { return {}; }
    std::vector<AdSummary> search(const QString&, int, int) override { return {}; }
    std::optional<AdRecord> load(qint64) override { return std::nullopt; }
    bool remove(qint64) override { return false; }
    QString lastError() const override { return m_reason; }
    QString takeNotice() override { return {}; }

private:
    QString m_filePath;
    QString m_reason;
};
