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
    Result<> record(const AdContent&, const std::string&, const QDateTime&) override
    {
        return Failure{m_reason};
    }
    Result<std::vector<AdSummary>> recent(int, int) override { return Failure{m_reason}; }
    Result<std::vector<AdSummary>> search(const QString&, int, int) override
    {
        return Failure{m_reason};
    }
    Result<std::optional<AdRecord>> load(qint64) override { return Failure{m_reason}; }
    Result<> remove(qint64) override { return Failure{m_reason}; }
    QString problems() const override { return m_reason; }
    QString takeNotice() override { return {}; }

private:
    QString m_filePath;
    QString m_reason;
};
