// The ad history with 10,000 recorded ads: the Recent Ads window opening with its list, search
// keystrokes, and recording one more ad.
//   bench_history   (in a temporary folder, on the offscreen platform unless QT_QPA_PLATFORM says
//   otherwise)
// It starts itself again (--first-store FILE, --first-window FILE) to time the first opening in
// a new process, where Qt's SQLite driver is loaded too.
#include "core/compose/AdComposer.h"
#include "modules/history/AdHistory.h"
#include "ui/history/RecentAdsWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Collects the times of one measurement. print() reads the middle and last elements, so at least
// one time must have been added.
struct Figures
{
    std::vector<double> times;
    void add(double ms) { times.push_back(ms); }
    // With the number of runs that took longer than `budget` milliseconds.
    void print(const char* name, double budget)
    {
        // Sorts in place: the median, the p90, the maximum and the search for the budget all rely
        // on this order.
        std::sort(times.begin(), times.end());
        // upper_bound finds the first time above the budget, so a time equal to it isn't counted.
        // Times of 5, 10 and 12 with a budget of 10 give 1.
        const auto over = times.end() - std::upper_bound(times.begin(), times.end(), budget);
        // The p90 is the element at nine tenths of the count: index 180 of 200 times, but index 8
        // of 9, which is also the maximum.
        std::printf("%-42s median %6.2f  p90 %6.2f  max %6.2f ms  over %g ms: %td of %zu\n", name,
                    times[times.size() / 2], times[times.size() * 9 / 10], times.back(), budget,
                    over, times.size());
    }
};

// The order matters, as a word's place is its rank: the second word is drawn half as often as the
// first. The accented words are written as UTF-8 bytes; the searches spell two of them without
// accents.
const char* const vocabulary[] = {
    "antique",       "blue",        "glass",        "vase",         "oak",
    "chair",         "table",       "garden",       "bench",        "lamp",
    "brass",         "copper",      "silver",       "plate",        "bowl",
    "jug",           "teapot",      "cup",          "saucer",       "clock",
    "mirror",        "frame",       "painting",     "print",        "poster",
    "book",          "atlas",       "map",          "coin",         "stamp",
    "doll",          "bear",        "train",        "car",          "radio",
    "camera",        "lens",        "watch",        "ring",         "brooch",
    "necklace",      "bracelet",    "earrings",     "scarf",        "hat",
    "coat",          "jacket",      "boots",        "bag",          "trunk",
    "chest",         "drawer",      "cabinet",      "shelf",        "desk",
    "stool",         "sofa",        "rug",          "quilt",        "blanket",
    "curtain",       "cushion",     "vintage",      "rare",         "signed",
    "original",      "handmade",    "carved",       "painted",      "polished",
    "restored",      "mint",        "boxed",        "sealed",       "complete",
    "working",       "small",       "large",        "tall",         "wide",
    "heavy",         "light",       "old",          "early",        "late",
    "victorian",     "edwardian",   "deco",         "modern",       "rustic",
    "french",        "english",     "german",       "italian",      "danish",
    "swedish",       "caf\xC3\xA9", "cr\xC3\xA8me", "na\xC3\xAFve", "r\xC3\xA9sum\xC3\xA9",
    "Z\xC3\xBCrich", "wooden",      "walnut",       "maple",        "pine",
    "teak",          "cherry",      "mahogany",     "marble",       "granite",
    "porcelain",     "ceramic",     "stoneware",    "pewter",       "bronze",
    "iron",          "steel",       "leather",      "silk",         "cotton",
    "wool",          "linen",       "velvet",       "lace",         "ribbon",
    "button",        "buckle",      "handle",       "lid",          "shipping",
    "insured",       "parcel",      "post",         "courier",      "pickup",
    "payment",       "transfer",    "cash",         "returns",      "accepted",
    "within",        "days",        "worldwide",    "europe",       "only",
    "buyer",         "pays",        "free",         "combined",     "discount",
    "packed",        "carefully",   "bubble",       "wrap",         "tracked",
    "signed",
};

// Words drawn as in real text: a few very common, most rare (Zipf's law, the r-th word with
// weight 1 / r). The common words of ads come first, then the words of the system's English
// dictionary in a fixed random order, so doclists have the lengths real ones have.
std::vector<std::string> vocabularyWords()
{
    std::vector<std::string> words(std::begin(vocabulary), std::end(vocabulary));
    QFile dictionary(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    std::vector<std::string> more;
    // Without the dictionary the list is just the words above. The ads are then made of far fewer
    // words, so figures compare only between runs that print the same vocabulary size.
    if (dictionary.open(QIODevice::ReadOnly)) {
        dictionary.readLine(); // the word count
        // An entry may carry flags after a slash, as in "word/FLAGS"; only the part before the
        // slash is kept.
        while (!dictionary.atEnd())
            more.push_back(dictionary.readLine().trimmed().split('/').first().toStdString());
    }
    // The fixed seed gives the same order on each run, so a word keeps its rank and its weight.
    std::shuffle(more.begin(), more.end(), std::mt19937(7));
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Makes ads from a fixed seed. One generator serves all the calls, so an ad's text depends on the
// calls before it as well as on its number; another order of calls gives other texts.
class AdMaker
{
public:
    AdMaker() : m_words(vocabularyWords())
    {
        std::vector<double> weights;
        for (std::size_t rank = 1; rank <= m_words.size(); ++rank)
            weights.push_back(1.0 / static_cast<double>(rank));
        // The distribution scales the weights itself, so they needn't add up to 1. It yields an
        // index from 0, where index i has weight 1 / (i + 1).
        m_pick = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
        std::printf("vocabulary: %zu words\n", m_words.size());
    }

    std::string words(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            // A line break replaces the space before words 12, 24 and so on, counted from 0, so a
            // line holds twelve words. The 25 words of the shipping text take three lines.
            if (i > 0)
                text += (i % 12 == 0) ? "\r\n" : " ";
            text += m_words[m_pick(m_random)];
        }
        return text;
    }

    AdContent next(int number)
    {
        AdContent c;
        // The number keeps headings distinct even if the same five words are drawn again, and
        // gives the search for "#9876" an ad to find.
        c.Heading = words(5) + " #" + std::to_string(number);
        c.HeadColor = 0x0000FF;
        c.Picture = "http://pics.example/" + std::to_string(number) + "/front.jpg";
        // From 80 words for ad 0 to 199 for ad 119, then 80 again for ad 120.
        c.Description = words(80 + number % 120); // about 0.5 to 1.5 KB
        c.DescColor = 0x000000;
        c.CenterDescription = number % 2 == 0;
        c.Picture2 = "http://pics.example/" + std::to_string(number) + "/back.jpg";
        c.Shipping = words(25);
        c.ShipColor = 0x800000;
        c.DoRubyLane = true;
        return c;
    }

private:
    std::vector<std::string> m_words;
    std::mt19937 m_random{20261216};
    std::discrete_distribution<std::size_t> m_pick;
};

// Records one ad; a failure is said, never left unseen in the figures.
void recordOrSay(AdHistory& history, const AdContent& content, const std::string& html,
                 const QDateTime& finishedAt)
{
    // Only reports the failure and goes on, so the time of a failed call still enters the figures.
    if (const Result<> recorded = history.record(content, html, finishedAt); !recorded)
        std::fprintf(stderr, "%s\n", qUtf8Printable(recorded.reason()));
}

void fill(AdHistory& history, AdMaker& maker, int count)
{
    const auto start = Clock::now();
    // Ads are a minute apart, so 10,000 of them span about seven days. Starting 400 days back
    // keeps them all older than the ads that measureRecording() adds with the present time.
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int i = 0; i < count; ++i) {
        const AdContent content = maker.next(i);
        // The ad is composed inside the timed loop, so the printed filling time covers making and
        // composing ads as well as recording them.
        recordOrSay(history, content, ComposeAd(content), first.addSecs(60 * i));
    }
    std::printf("filled %d ads in %.1f s\n", count, millisecondsSince(start) / 1000);
}

// FIRSTNUMBER must lie past the numbers already used by fill(), so that the first call for an ad
// records a new one.
void measureRecording(AdHistory& history, AdMaker& maker, int firstNumber)
{
    Figures added;
    Figures again;
    for (int i = 0; i < 200; ++i) {
        const AdContent content = maker.next(firstNumber + i);
        // Composed before the clock starts, so that both figures hold the recording alone.
        const std::string html = ComposeAd(content);
        auto start = Clock::now();
        recordOrSay(history, content, html, QDateTime::currentDateTimeUtc());
        added.add(millisecondsSince(start));
        start = Clock::now();
        // The same content and HTML as just before, with only the time of the call differing.
        recordOrSay(history, content, html, QDateTime::currentDateTimeUtc());
        again.add(millisecondsSince(start));
    }
    added.print("record(): a new ad", 10);
    again.print("record(): the same entries again", 10);
}

void measureStoreOpening(const QString& path)
{
    Figures opening;
    for (int run = 0; run < 9; ++run) {
        const auto start = Clock::now();
        // A new store for each run, so opening is part of the time. It is closed at the end of the
        // loop body, after the time was taken.
        AdHistory history(path);
        const std::size_t rows = history.recent(101, 0).value().size();
        opening.add(millisecondsSince(start));
        // Fewer rows would mean less work than the printed name promises, so this is said on
        // stderr.
        if (rows != 101)
            std::fprintf(stderr, "only %zu rows\n", rows);
    }
    opening.print("store: open + first page (101 rows)", 100);
}

void measureWindowOpening(const QString& path)
{
    Figures opening;
    for (int run = 0; run < 9; ++run) {
        const auto start = Clock::now();
        AdHistory history(path);
        // Declared after the store it is given, so it is destroyed before it.
        RecentAdsWindow window(history);
        window.present();
        QCoreApplication::processEvents(); // the first paint of the list
        opening.add(millisecondsSince(start));
    }
    opening.print("window: again, new store and window", 100);
}

// The first opening in this process, of the window or of the store alone. The program's main
// window has drawn text by then, so a label is drawn first: fonts and style are not the
// history's to pay for.
int firstOpen(const QString& mode, const QString& path)
{
    QLabel warmUp(QStringLiteral("Plakaro"));
    warmUp.show();
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    AdHistory history(path);
    // Any other mode opens the window. The store is built in both cases, within the time measured.
    if (mode == "--first-store") {
        history.recent(101, 0).value();
    } else {
        RecentAdsWindow window(history);
        window.present();
        QCoreApplication::processEvents();
    }
    // The parent process reads the whole standard output as one number, so nothing else may be
    // printed there in this mode.
    std::printf("%.3f\n", millisecondsSince(start));
    return 0;
}

// Runs this program again for each of nine openings. The child times itself, so starting the
// process isn't counted. The file at PATH must already be filled.
void measureInNewProcesses(const char* mode, const QString& path, const char* name)
{
    Figures opening;
    for (int run = 0; run < 9; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), path});
        // A child that takes over a minute or ends with an error stops the measurement, and no
        // figures are printed for it.
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "the child failed\n");
            return;
        }
        opening.add(child.readAllStandardOutput().trimmed().toDouble());
    }
    opening.print(name, 100);
}

const char* const searches[] = {
    "wooden chair", "blue glass vase", "zurich", "shipping insured", "creme", "b", "xylophone",
    "#9876"};

// The store alone: one page of matches for each text as it grows letter by letter.
void measureSearching(const QString& path)
{
    AdHistory history(path);
    // One query outside the clock, so that the first search doesn't pay for the first use of the
    // store.
    history.recent(1, 0).value();
    Figures prefixes;
    for (const std::string words : searches) {
        // "zurich" is searched as "z", "zu" and so on up to the whole word. The texts are plain
        // ASCII, so cutting at any byte leaves whole characters.
        for (std::size_t length = 1; length <= words.size(); ++length) {
            const QString text = QString::fromStdString(words.substr(0, length));
            const auto start = Clock::now();
            history.search(text, 101, 0).value();
            prefixes.add(millisecondsSince(start));
        }
    }
    prefixes.print("store: search, first page (101 rows)", 20);
}

void typeKey(QWidget* field, Qt::Key key, const QString& text)
{
    // sendEvent() delivers at once and doesn't take ownership, so the events can live on the stack
    // and the field has handled the key when this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}

void measureTyping(const QString& path)
{
    AdHistory history(path);
    RecentAdsWindow window(history);
    window.present();
    QCoreApplication::processEvents();
    // Looked up by object name, which must stay the same as the one the window sets.
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("searchField"));
    Figures keystrokes;
    Figures erasing;
    for (const char* words : searches) {
        for (const char c : std::string(words)) {
            const auto start = Clock::now();
            // A line edit inserts the text the event carries, so the key code needn't match the
            // letter.
            typeKey(field, Qt::Key_unknown, QString(QLatin1Char(c)));
            // Runs what the key left queued, such as the repaint, while the clock is still going.
            QCoreApplication::processEvents();
            keystrokes.add(millisecondsSince(start));
        }
        // Counted outside the clock, with the text as it now stands in the field.
        std::printf("  \"%s\": %zu ads match\n", words,
                    history.search(field->text(), -1, 0).value().size());
        // Erases one character at a time until the field is empty, which also gives the next text
        // an empty field to start from.
        while (!field->text().isEmpty()) {
            const auto start = Clock::now();
            typeKey(field, Qt::Key_Backspace, QString());
            QCoreApplication::processEvents();
            erasing.add(millisecondsSince(start));
        }
    }
    keystrokes.print("window: search keystroke (filter + paint)", 20);
    erasing.print("window: Backspace (filter + paint)", 20);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable while QApplication is constructed, so it has to be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The child's branch: it returns before a folder is made or filled, and works on the parent's
    // file.
    if (argc == 3 && QByteArray(argv[1]).startsWith("--first-"))
        return firstOpen(QString::fromLatin1(argv[1]), QString::fromLocal8Bit(argv[2]));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    constexpr int ads = 10'000;

    AdMaker maker;
    {
        // The inner scope closes the store before the file's size is read and other stores and
        // processes open it.
        AdHistory history(path);
        fill(history, maker, ads);
    }
    std::printf("file: %.1f MB\n", static_cast<double>(QFile(path).size()) / 1e6);
    measureStoreOpening(path);
    measureInNewProcesses("--first-store", path, "store: first opening in a new process");
    measureInNewProcesses("--first-window", path, "window: first opening in a new process");
    measureWindowOpening(path);
    measureSearching(path);
    measureTyping(path);
    {
        // Recording comes last because it adds ads, and the measurements above should see just the
        // ones filled in.
        AdHistory history(path);
        history.recent(1, 0).value();
        // Filling used the numbers 0 to 9,999, so the new ads start at 10,000.
        measureRecording(history, maker, ads);
    }
    return 0;
}
