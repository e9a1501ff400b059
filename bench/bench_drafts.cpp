// What keeping the draft costs, with a 1 MB description, on the offscreen platform:
//   - typing into the real window's description, keys fired from a timer as in the preview's
//     bench: how late each keystroke is handled with the draft kept, against the same window
//     with no draft kept (the yardstick);
//   - the copy the window's thread takes of the texts (the only draft work on that thread
//     besides noting the time of a change);
//   - one write of the draft on the worker: JSON, then write, fsync, rename, fsync of the folder,
//     in a folder on this machine's disk (the build folder, not /tmp).
//
//   QT_QPA_PLATFORM=offscreen bench_drafts [SECONDS_OF_TYPING [FOLDER]]
#include "core/drafts/DraftFormat.h"
#include "core/drafts/SyncedDisk.h"
#include "ui/mainwindow/MemoText.h"
#include "ui/mainwindow/sdimain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString description(int bytes)
{
    static const char* const words[] = {"vintage ",  "brass ",  "lamp ",  "with ", "its ",
                                        "original ", "shade, ", "works ", "fine. "};
    QString text;
    text.reserve(bytes + 100);
    for (int word = 0, line = 0; text.size() < bytes; ++word) {
        text += QLatin1String(words[word % 9]);
        if (text.size() / 80 > line) {
            ++line;
            text += QLatin1Char('\n');
        }
    }
    return text;
}

struct Waits
{
    double longest = 0;
    double p99 = 0;
    int keys = 0;
};

// Bursts of 20 keys 30 ms apart, a pause of 400 ms after each, for SECONDS.
Waits typeInto(QPlainTextEdit* edit, int seconds)
{
    std::vector<double> waits;
    QElapsedTimer clock;
    clock.start();
    qint64 due = 0;
    int inBurst = 0;
    QTimer keys;
    keys.setSingleShot(true);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        waits.push_back((clock.nsecsElapsed() - due) / 1e6);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edit, &release);
        const int gap = ++inBurst % 20 == 0 ? 400 : 30;
        due = clock.nsecsElapsed() + gap * 1'000'000LL;
        keys.start(gap);
    });
    due = clock.nsecsElapsed() + 30'000'000LL;
    keys.start(30);
    while (clock.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    keys.stop();
    std::sort(waits.begin(), waits.end());
    Waits result;
    result.keys = static_cast<int>(waits.size());
    if (!waits.empty()) {
        result.longest = waits.back();
        result.p99 = waits[waits.size() * 99 / 100];
    }
    return result;
}

Waits typingInWindow(bool keepDrafts, const QString& folder, int seconds)
{
    MainFormContext context;
    context.draftFolder = folder;
    TMainForm window(context);
    if (keepDrafts)
        window.startDrafts();
    auto* edit = window.findChild<QPlainTextEdit*>(QStringLiteral("Description"));
    edit->setPlainText(description(1'000'000));
    window.setActivePage(DescriptionPage);
    window.show();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    return typeInto(edit, seconds);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    QTemporaryDir here(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-XXXXXX")
                                : QDir::currentPath() + QStringLiteral("/bench-drafts-XXXXXX"));

    // The copy the window's thread takes: the description out of its edit.
    QPlainTextEdit edit;
    edit.setPlainText(description(1'000'000));
    std::vector<double> copies;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QString copy = memoText(&edit);
        copies.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(copies.begin(), copies.end());

    // One write on the worker, ten times.
    Draft draft;
    draft.heading = QStringLiteral("Brass lamp");
    draft.description = description(1'000'000);
    draft.changedAt = QDateTime::currentDateTimeUtc();
    std::vector<double> json, writes;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray bytes = draftToJson(draft);
        json.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        if (const Result<> written = replaceFile(here.filePath(QStringLiteral("d.json")), bytes);
            !written)
            std::fprintf(stderr, "write failed: %s\n", qPrintable(written.reason()));
        writes.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(json.begin(), json.end());
    std::sort(writes.begin(), writes.end());

    const Waits without = typingInWindow(false, here.filePath(QStringLiteral("none")), seconds);
    const Waits with = typingInWindow(true, here.filePath(QStringLiteral("drafts")), seconds);

    std::printf("copy of a 1 MB description on the window's thread: median %.1f ms, longest %.1f "
                "ms\n",
                copies[copies.size() / 2], copies.back());
    std::printf("one draft of 1 MB on the worker: JSON median %.1f ms (longest %.1f); write, "
                "fsync, rename, fsync median %.1f ms (longest %.1f)\n",
                json[json.size() / 2], json.back(), writes[writes.size() / 2], writes.back());
    std::printf("typing, %d s: key waited longest / 99%%: with drafts %.1f / %.1f ms (%d keys), "
                "without %.1f / %.1f ms (%d keys)\n",
                seconds, with.longest, with.p99, with.keys, without.longest, without.p99,
                without.keys);
    return 0;
}
