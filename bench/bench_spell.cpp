// Checking speed of the spelling component against a plain loop of Nuspell's spell() over the
// same text and against `hunspell -l`, on about 1 MB and 2 MB of English with about one
// misspelling in a hundred words; every misspelling is answered Ignore by a scripted prompt.
//
//   bench_spell [RUNS [--no-hunspell]]   (the user's dictionary, or the one DICPATH points at)
#include "core/spell/VSSpell.h"
#include "core/spell/WordScanner.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <nuspell/dictionary.hxx>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

// Common words of ads and everyday English (all in en_US).
const char* const kVocabulary[] = {
    "the",       "a",         "and",      "of",        "to",          "in",         "is",
    "it",        "for",       "with",     "this",      "that",        "on",         "you",
    "are",       "was",       "be",       "have",      "from",        "or",         "by",
    "item",      "condition", "used",     "new",       "original",    "box",        "shipping",
    "payment",   "seller",    "buyer",    "price",     "please",      "contact",    "questions",
    "good",      "very",      "great",    "excellent", "working",     "order",      "tested",
    "cable",     "included",  "manual",   "colour",    "black",       "white",      "small",
    "large",     "light",     "heavy",    "wooden",    "metal",       "glass",      "paper",
    "book",      "camera",    "lens",     "watch",     "bicycle",     "table",      "chair",
    "lamp",      "picture",   "frame",    "vintage",   "antique",     "collection", "rare",
    "return",    "accepted",  "within",   "days",      "after",       "receipt",    "insured",
    "parcel",    "worldwide", "postage",  "costs",     "will",        "combined",   "multiple",
    "purchases", "bank",      "transfer", "cash",      "pickup",      "possible",   "only",
    "some",      "signs",     "wear",     "scratches", "minor",       "works",      "perfectly",
    "battery",   "charger",   "not",      "smoke",     "free",        "home",       "pets",
    "thanks",    "looking",   "happy",    "bidding",   "description", "photos",     "show",
    "exact",     "receive",   "don't",    "seller's",  "it's",        "we",         "our",
    "shop",      "offers",    "more",     "items",     "like",        "these",      "every",
    "week",      "friendly",  "service",  "fast",      "delivery",    "careful",    "packing",
};

// A misspelling of a word: two inner letters swapped, or one doubled.
std::string misspell(const std::string& word, std::mt19937& random)
{
    // Needs a word of at least three letters. For "good", at is 1 or 2, so the first letter stays
    // put and at + 1 is still inside the word. Swapping at 1 gives "good" again, swapping at 2
    // gives "godo" and doubling at 1 gives "goood", so the caller has to test whether the outcome
    // really is misspelled.
    std::string wrong = word;
    const std::size_t at = 1 + random() % (word.size() - 2);
    if (random() % 2)
        std::swap(wrong[at], wrong[at + 1]);
    else
        wrong.insert(at, 1, wrong[at]);
    return wrong;
}

// Paragraphs of sentences in <p> tags, now and then an entity; one word in a hundred
// misspelled (and so reported by the dictionary).
std::string makeText(std::size_t bytes, const nuspell::Dictionary& dictionary)
{
    // A fixed seed, used with plain remainders and no library distribution, gives the same text on
    // each run with the same dictionary.
    std::mt19937 random(20261215);
    std::vector<std::string> vocabulary;
    // Words this dictionary doesn't accept are left out, so that the words picked below start out
    // correct.
    for (const char* word : kVocabulary) {
        if (dictionary.spell(word))
            vocabulary.emplace_back(word);
    }
    std::string text;
    text.reserve(bytes + 200);
    std::size_t words = 0;
    while (text.size() < bytes) {
        text += "<p>";
        for (int sentence = 0; sentence < 5; ++sentence) {
            const int length = 8 + static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i) {
                std::string word = vocabulary[random() % vocabulary.size()];
                // The count runs on across sentences and paragraphs. If the hundredth word has
                // fewer than four letters, it stays correct and that turn is lost.
                if (++words % 100 == 0 && word.size() >= 4) {
                    std::string wrong;
                    // Swapping two equal letters changes nothing, and a changed word may be
                    // another real one, so this repeats until the dictionary refuses the result.
                    do
                        wrong = misspell(word, random);
                    while (dictionary.spell(wrong));
                    word = wrong;
                }
                // Comes after the misspelling, so the dictionary was asked about the word before
                // its capital was set.
                if (i == 0)
                    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
                text += word;
                if (i + 1 < length)
                    text += random() % 9 == 0 ? ", " : (random() % 40 == 0 ? " &amp; " : " ");
            }
            text += ". ";
        }
        text += "</p>\n";
    }
    return text;
}

// CPU time of this thread: the machine may be busy with other work, which wall-clock time
// would count against whichever side happened to run beside it.
class CpuClock
{
public:
    CpuClock() : m_start(now()) {}
    double seconds() const { return now() - m_start; }

private:
    static double now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }
    double m_start;
};

// CPU time used by the children that have ended so far.
double childrenCpuSeconds()
{
    // A child enters this sum only once it has ended and been waited for. The difference between a
    // reading before its start and one after its end is therefore that child's time.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each byte of a multi-byte UTF-8 character is 0x80 or higher, so counting those as letters keeps
// an accented word whole. The parameter is unsigned because isalpha() is not defined for negative
// char values other than EOF.
bool isLetterByte(unsigned char c)
{
    return std::isalpha(c) || c >= 0x80;
}

// The plain loop counts its words as it goes; for the component the caller supplies the number.
struct Result
{
    double seconds = 0;
    long words = 0;
    long misspelled = 0;
};

// The yardstick: words split at anything but letters, each handed to spell().
Result plainLoop(const nuspell::Dictionary& dictionary, const std::string& text)
{
    Result result;
    const CpuClock clock;
    // Markup is not skipped here: <p> hands over "p", &amp; hands over "amp", and "don't" becomes
    // "don" and "t". The counts can therefore differ from the component's.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isLetterByte(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && isLetterByte(text[i]))
            ++i;
        // No word was found because only other bytes were left, such as the ">" and newline that
        // close the last paragraph. Without this an empty word would be counted and looked up.
        if (i == start)
            break;
        ++result.words;
        if (!dictionary.spell(std::string_view(text).substr(start, i - start)))
            ++result.misspelled;
    }
    result.seconds = clock.seconds();
    return result;
}

// The component driven as the window's pass drives it.
Result componentCheck(TVSSpell& component, const QString& text, long words)
{
    Result result;
    result.words = words;
    // The prompt holds a reference to this call's result, so it is set anew for each run before
    // the pass begins.
    component.setPrompt([&result](const SpellQuestion&) {
        ++result.misspelled;
        return SpellAnswer{SpellAction::Ignore, QString()};
    });
    const CpuClock clock;
    component.beginPass();
    component.CheckText(text);
    SpellComponent::Code code = component.ResultCode();
    // A negative code keeps the pass going; zero or above ends it. After -1 the code is read
    // again, because answering the word may have changed it, and the test for -3 follows so that
    // it sees the new code before anything is resumed.
    while (code < 0) {
        if (code == -4)
            QCoreApplication::processEvents();
        if (code == -1) {
            component.PopupWordMisspelled(1);
            code = component.ResultCode();
        }
        if (code == -3)
            break;
        code = component.ResumeCheck();
    }
    result.seconds = clock.seconds();
    return result;
}

// CPU seconds the program took, or -1 when it failed.
double runProcess(const QString& program, const QStringList& arguments, long* lines)
{
    QProcess process;
    const double before = childrenCpuSeconds();
    process.start(program, arguments);
    // Waits without a time limit. A program that can't be started ends here too, since the wait
    // then returns false.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    const double seconds = childrenCpuSeconds() - before;
    // The output was buffered during the wait. With -l, hunspell prints one misspelled word on
    // each line, so the newlines give their number.
    if (lines)
        *lines = process.readAllStandardOutput().count('\n');
    return seconds;
}

// Sorts whole results, so the counts stay with their own time. Five runs give index 2, the middle
// one; four also give index 2, the slower of the middle two. The list must not be empty.
Result median(std::vector<Result> results)
{
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
    return results[results.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // An argument that isn't a number reads as 0 and is raised to one run. The hunspell switch is
    // looked for only in second place, so a run count has to come before it.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool withHunspell = !(argc > 2 && std::string_view(argv[2]) == "--no-hunspell");
    QTemporaryDir folder;
    TVSSpell component(SpellPrompt(), folder.filePath("personal-words.txt"));
    const DictionaryFiles files = component.dictionaryFiles();
    std::printf("dictionary: %s\n", qPrintable(files.affPath));

    nuspell::Dictionary dictionary;
    // Loads the files the component reports, so that both sides are compared on the same
    // dictionary.
    dictionary.load_aff_dic(std::filesystem::path(QFile::encodeName(files.affPath).toStdString()));
    component.CheckText(QStringLiteral("warm")); // reads the dictionary before the clock runs

    std::printf("%-4s | %-31s | %-31s | %-14s | %s\n", "text", "component: words, words/s, CPU",
                "plain loop: words, words/s, CPU", "ratio: rate/time", "hunspell -l: words/s, CPU");
    for (const std::size_t megabytes : {1, 2}) {
        const std::string utf8 = makeText(megabytes << 20, dictionary);
        const QString text = QString::fromStdString(utf8);
        // Counted outside the clock and once for each text, since the runs all check the same
        // words.
        const long scannedWords = scanWords(text).size();

        // Taken in turns, so that both see the same machine.
        std::vector<Result> plainRuns, ourRuns;
        for (int run = 0; run < runs; ++run) {
            plainRuns.push_back(plainLoop(dictionary, utf8));
            ourRuns.push_back(componentCheck(component, text, scannedWords));
        }
        const Result plain = median(plainRuns);
        const Result ours = median(ourRuns);
        // Each rate uses that side's own word count, while the second ratio printed below compares
        // bare times. Both ratios are above 1 when the component does better.
        const double ourRate = ours.words / ours.seconds;
        const double plainRate = plain.words / plain.seconds;
        std::printf("%zu MB | %6ld %9.0f/s %7.1f ms | %6ld %9.0f/s %7.1f ms | %5.2f / %5.2f  | ",
                    megabytes, ours.words, ourRate, ours.seconds * 1e3, plain.words, plainRate,
                    plain.seconds * 1e3, ourRate / plainRate, plain.seconds / ours.seconds);

        // Stays -1 in the last printed line when hunspell is not run or fails.
        long hunspellMisspelled = -1;
        if (withHunspell) {
            const QString path = folder.filePath(QStringLiteral("text-%1.txt").arg(megabytes));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(utf8.data(), qint64(utf8.size())) < 0)
                return 1;
            // Closing flushes the buffered text, so hunspell finds the whole file.
            file.close();
            // Drops the four characters of ".aff", because hunspell's -d takes the path without
            // its ending.
            const QString stem = files.affPath.chopped(4);
            // An empty input costs only the start and the reading of the dictionary. Taking that
            // from the full run leaves the checking: 0.5 s in all with 0.1 s of load divides the
            // words by 0.4 s. The words are those of the plain loop.
            const double load =
                runProcess(QStringLiteral("hunspell"), {"-d", stem, "-l", "/dev/null"}, nullptr);
            const double all = runProcess(QStringLiteral("hunspell"), {"-d", stem, "-l", path},
                                          &hunspellMisspelled);
            if (load < 0 || all < 0)
                std::printf("(hunspell failed)\n");
            else
                std::printf("%7.0f/s %6.0f ms (load %.0f ms)\n", plain.words / (all - load),
                            all * 1e3, load * 1e3);
        } else {
            std::printf("(not run)\n");
        }
        std::printf("       misspelled words found: component %ld, plain loop %ld, hunspell %ld\n",
                    ours.misspelled, plain.misspelled, hunspellMisspelled);
    }
    return 0;
}
