#pragma once

#include "core/compose/AdContent.h"
#include "core/history/AdRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The ad history as the program uses it. AdHistory (the SQLite file) is the real one and lives in
// the history module (HistoryPlugin.h); ui/history/UnavailableHistory stands in when that cannot be
// loaded. See AdHistory for what each call does and how it fails.
class AdStore
{
public:
    virtual ~AdStore() = default;

    virtual const QString& filePath() const = 0;
    virtual bool record(const AdContent& content, const std::string& html,
                        const QDateTime& finishedAt) = 0;
    virtual std::vector<AdSummary> recent(int limit, int offset) = 0;
    virtual std::vector<AdSummary> search(const QString& text, int limit, int offset) = 0;
    virtual std::optional<AdRecord> load(qint64 id) = 0;
    virtual bool remove(qint64 id) = 0;
    virtual QString lastError() const = 0;
    virtual QString takeNotice() = 0;
    // Finished ads waiting to be recorded while another program holds the file, and one more
    // try to record them (true when none is left waiting).
    virtual int waitingAds() const { return 0; }
    virtual bool recordWaiting() { return true; }
};
