// The preview's refresh against the size of the ad, on the offscreen platform: what the renderer's
// thread spends on one ad (parse, layout, check), and what typing beside an open preview feels
// like while it catches up (how late each keystroke is handled), against the same typing with
// no preview open.
//
//   QT_QPA_PLATFORM=offscreen bench_preview [SECONDS_OF_TYPING [DESCRIPTION_KB...]]
#include "core/compose/AdComposer.h"
#include "modules/preview/PreviewWindow.h"
#include "modules/preview/RenderJob.h"
#include "ui/services/ErrorGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Words of an ad, in lines of about 80 characters; PARAGRAPHS puts an empty line after every
// fourth line, otherwise the whole text is one paragraph.
std::string description(std::size_t bytes, bool paragraphs)
{
    static const char* const words[] = {"vintage ",  "brass ",  "lamp ",  "with ", "its ",
                                        "original ", "shade, ", "works ", "fine. "};
    std::string text;
    text.reserve(bytes + 100);
    std::size_t lineLength = 0;
    for (std::size_t word = 0, line = 0; text.size() < bytes; ++word) {
        const char* next = words[word % 9];
        text += next;
        lineLength += std::char_traits<char>::length(next);
        if (lineLength >= 80) {
            text += "\r\n";
            lineLength = 0;
            if (paragraphs && ++line % 4 == 0)
                text += "\r\n";
        }
    }
    return text;
}

AdContent adWith(const std::string& text)
{
    AdContent content;
    content.Heading = "Brass lamp";
    content.HeadColor = 0x0000C0;
    content.Description = text;
    content.Shipping = "Buyer pays shipping.";
    content.DoRubyLane = false;
    return content;
}

double ms(std::chrono::nanoseconds time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

struct WorkerFigures
{
    double compose = 0, parse = 0, layout = 0, check = 0;
};

// The renderer's work on one ad, median of three, done here on the main thread.
WorkerFigures workerFigures(const AdContent& content, const QFont& font)
{
    std::vector<WorkerFigures> runs;
    const std::atomic_bool stop = false;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        RenderRequest request;
        request.content = content;
        request.ad = ComposeAd(content);
        WorkerFigures figures;
        figures.compose = timer.nsecsElapsed() / 1e6;
        request.font = fontOfItsOwn(font);
        request.width = 680;
        const RenderedAd rendered = renderAd(request, stop);
        figures.parse = ms(rendered.timings.parse);
        figures.layout = ms(rendered.timings.layout);
        figures.check = ms(rendered.timings.check);
        runs.push_back(figures);
    }
    std::sort(runs.begin(), runs.end(), [](const WorkerFigures& a, const WorkerFigures& b) {
        return a.parse + a.layout < b.parse + b.layout;
    });
    return runs[1];
}

struct TypingFigures
{
    int keystrokes = 0;
    double longestWait = 0; // ms the latest keystroke waited
    double p99Wait = 0;
    int refreshes = 0;
    double slowestRefresh = 0; // ms from the end of a burst of typing to the ad shown
    double longestStart = 0;   // ms a refresh held the window to read and compose the entries
    double longestShow = 0;    // ms a refresh held the window to show its result
};

// Types into a description edit (with the preview open beside it, or not): bursts of 20 keys,
// one every 30 ms, with a pause of 400 ms after each and of 3 s after every fifth, for SECONDS.
// Each key is typed from a timer; how late it fires is how long a real keystroke would have
// waited for the window.
TypingFigures typingFigures(const AdContent& base, int seconds, bool withPreview)
{
    TypingFigures figures;
    QPlainTextEdit edit;
    edit.setPlainText(QString::fromLocal8Bit(base.Description.data(),
                                             static_cast<qsizetype>(base.Description.size())));
    edit.resize(500, 300);
    edit.show();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<PreviewWindow> preview;
    qint64 burstEnded = -1;
    if (withPreview) {
        // Read as the wizard reads its entries: the description out of its edit.
        preview = std::make_unique<PreviewWindow>(
            [&] {
                AdContent content;
                content.Heading = base.Heading;
                content.HeadColor = base.HeadColor;
                content.Description = edit.toPlainText().toLocal8Bit().toStdString();
                content.Shipping = base.Shipping;
                content.DoRubyLane = base.DoRubyLane;
                return content;
            },
            runGuarded);
        QObject::connect(&edit, &QPlainTextEdit::textChanged, preview.get(),
                         &PreviewWindow::entriesChanged);
        preview->show();
        while (preview->isBehind() && clock.elapsed() < 600'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The first paint of the ad belongs to opening the preview, not to typing.
        const qint64 settled = clock.elapsed() + 1000;
        while (clock.elapsed() < settled)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QObject::connect(preview.get(), &PreviewWindow::refreshed, [&] {
            ++figures.refreshes;
            if (burstEnded >= 0)
                figures.slowestRefresh =
                    std::max(figures.slowestRefresh, (clock.nsecsElapsed() - burstEnded) / 1e6);
            figures.longestStart =
                std::max(figures.longestStart, ms(preview->lastRefreshCost().start));
            figures.longestShow =
                std::max(figures.longestShow, ms(preview->lastRefreshCost().show));
        });
    }

    std::vector<double> waits;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    keys.setSingleShot(true);
    qint64 due = 0;
    int typed = 0;
    const qint64 end = clock.nsecsElapsed() + qint64(seconds) * 1'000'000'000;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        QTextCursor cursor = edit.textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("x"));
        waits.push_back((clock.nsecsElapsed() - due) / 1e6);
        ++typed;
        qint64 interval = 30'000'000;
        if (typed % 20 == 0) {
            burstEnded = clock.nsecsElapsed();
            interval = typed % 100 == 0 ? 3'000'000'000 : 400'000'000;
        }
        due = std::max(due + interval, now);
        keys.start(int(std::max<qint64>(0, due - clock.nsecsElapsed()) / 1'000'000));
    });
    due = clock.nsecsElapsed() + 30'000'000;
    keys.start(30);
    while (clock.nsecsElapsed() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    keys.stop();

    std::sort(waits.begin(), waits.end());
    figures.keystrokes = int(waits.size());
    if (!waits.empty()) {
        figures.longestWait = waits.back();
        figures.p99Wait = waits[std::min(waits.size() - 1, waits.size() * 99 / 100)];
    }
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 20;
    std::vector<std::size_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::size_t(std::atoi(argv[i])) * 1000);
    if (sizes.empty())
        sizes = {10'000, 100'000, 1'000'000, 10'000'000};
    std::printf("| description | ad | compose | parse | layout | check | refreshes | slowest "
                "refresh | longest hold: read / show | key waited, longest / 99%% | no preview: "
                "longest / 99%% |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const bool paragraphs : {true, false}) {
        for (const std::size_t size : sizes) {
            const AdContent content = adWith(description(size, paragraphs));
            const WorkerFigures work = workerFigures(content, QApplication::font());
            const TypingFigures typing = typingFigures(content, seconds, true);
            const TypingFigures alone = typingFigures(content, seconds, false);
            std::printf("| %zu kB %s | %zu kB | %.1f ms | %.0f ms | %.0f ms | %.1f ms | %d | %.0f "
                        "ms | %.1f / %.1f ms | %.1f / %.1f ms | %.1f / %.1f ms |\n",
                        size / 1000, paragraphs ? "in paragraphs" : "one paragraph",
                        ComposeAd(content).size() / 1000, work.compose, work.parse, work.layout,
                        work.check, typing.refreshes, typing.slowestRefresh, typing.longestStart,
                        typing.longestShow, typing.longestWait, typing.p99Wait, alone.longestWait,
                        alone.p99Wait);
            std::fflush(stdout);
        }
    }
    return 0;
}
