#pragma once

#include "core/common/Result.h"
#include "core/compose/AdContent.h"
#include "core/history/AdRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The ad history as the program uses it. AdHistory (the SQLite file) is the real one and lives in
// the history module (HistoryPlugin.h); ui/history/UnavailableHistory stands in when that cannot
// be loaded. See AdHistory for what each call does and how it fails: a call that fails gives the
// reason, naming the file, and problems() keeps saying what stays wrong.
class AdStore
{
public:
    virtual ~AdStore() = default;

    virtual const QString& filePath() const = 0;
    virtual Result<> record(const AdContent& content, const std::string& html,
                            const QDateTime& finishedAt) = 0;
    virtual Result<std::vector<AdSummary>> recent(int limit, int offset) = 0;
    virtual Result<std::vector<AdSummary>> search(const QString& text, int limit, int offset) = 0;
    // Nothing, without failing, when there is no ad with that id.
    virtual Result<std::optional<AdRecord>> load(qint64 id) = 0;
    virtual Result<> remove(qint64 id) = 0;
    // What is wrong with the history now, one line each, for a window that shows it; empty when
    // all is well.
    virtual QString problems() const = 0;
    virtual QString takeNotice() = 0;
    // Finished ads waiting to be recorded while another program holds the file, and one more
    // try to record them (true when none is left waiting).
    virtual int waitingAds() const { return 0; }
    virtual bool recordWaiting() { return true; }
};
