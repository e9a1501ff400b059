#pragma once

#include "core/drafts/BackgroundWriter.h"
#include "core/drafts/Draft.h"
#include "core/drafts/DraftFolder.h"
#include "ui/mainwindow/AdEntries.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class DefaultsKeeper;
struct OrphanDraft;
class QMessageBox;
class QTabWidget;
class QWidget;

// Keeps the ad being written safe in this copy's draft file, so a crash, a kill, a power cut or
// the end of the session loses at most the last moments of typing. The window's thread only
// takes a copy of the texts, at most twice a second while they change; a worker writes the
// copy (BackgroundWriter). At start it offers the draft of a copy that ended before its ad was
// finished. A close the seller chose removes the draft; the end of the session keeps it.
class DraftKeeper : public QObject
{
    Q_OBJECT

public:
    DraftKeeper(const AdEntries& entries, QTabWidget* pages, DefaultsKeeper& defaults,
                QString folder, QWidget* window);
    ~DraftKeeper() override;

    // Once the window and its stored defaults are ready, before it is shown: records the ads
    // that ended copies left waiting, asks about the newest unfinished ad of an ended copy, and
    // from then on keeps every change.
    void start();

    // The window closes because the seller chose to: the draft goes with it.
    void closeChosen();
    // The desktop session (or whoever quits the program) ends it: the draft is written now and
    // stays for the next start.
    void sessionEnding();

    // The draft's file; empty before start().
    QString draftPath() const;

signals:
    // The file where this copy keeps the ads waiting for a locked history; said by start().
    void waitingAdsFile(const QString& path);
    // Ads an ended copy left waiting, in the file PATH, to be recorded now; its lock is held
    // for as long as the call lasts.
    void leftOverAds(const QString& path);

private:
    void sayMovedAside(const QStringList& movedAside);
    void offer(OrphanDraft& orphan);
    void restore(const Draft& draft);
    void keepFrom(const QString& id);
    void watchChanges();
    void changed();
    Draft snapshot() const;
    void capture();
    void written(bool ok, const QString& reason);
    void warnWhenTypingPauses();
    void warn();

    AdEntries m_entries;
    QTabWidget* m_pages;
    DefaultsKeeper& m_defaults;
    DraftFolder m_folder;
    QWidget* m_window;

    std::shared_ptr<DraftLock> m_lock;
    std::unique_ptr<BackgroundWriter> m_writer;
    bool m_keeping = false;
    bool m_sessionEnding = false;
    QDateTime m_changedAt;
    // Takes the copy a moment after a change, so a burst of keys costs one copy.
    QTimer m_capture;

    // Why the draft cannot be written now; empty while all is well.
    QString m_problem;
    bool m_warned = false;
    QTimer m_typingPause;
    QPointer<QMessageBox> m_warning;
};
