/*
 * Runs TVSSpell on a real dictionary and a personal word list, with scripted answers in place of a
 * dialog. Typically a test fills a ScriptedAnswers, makes a component with it, lets driveCheck
 * take a text through the check, and compares the final text, the words asked about and the result
 * codes. The codes show the protocol: Misspelled, then ReadyToResume once answered, EventsWaiting
 * between slices, and at the end Cancelled or the number of changes. Tests share the DICPATH
 * variable, which the constructor relies on, and the word list file, which init() deletes.
 */
#include "tests/spell/SpellDriver.h"

#include "core/common/AppError.h"
#include "core/spell/DictionaryLookup.h"
#include "core/spell/VSSpell.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SpellCode;

// The real component on the small dictionary shipped with the tests. Words it knows: a, and,
// box, cheap, colour, don't, free, good, great, in, is, it, item(s), new, of, price, seller(s),
// seller's, ship(s), shipping, the, this, to, very, well, with, and one 68-letter word.
class TestSpellComponent : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // The data subfolder does not exist at the start, so the first word to be saved also shows
    // that the component creates the missing folder.
    QString personalListPath() const { return m_folder.filePath("data/personal-words.txt"); }

    // Builds the component without a prompt and sets one afterwards. The prompt records its
    // questions in answers, so answers must live for as long as the component may ask; declaring
    // it before the component takes care of that.
    std::unique_ptr<TVSSpell> makeComponent(ScriptedAnswers& answers)
    {
        auto component = std::make_unique<TVSSpell>(SpellPrompt(), personalListPath());
        component->setPrompt(answers.prompt());
        return component;
    }

    // Reserving the full length first avoids repeated reallocation: 400000 copies of a
    // 13-character phrase make 5.2 million characters.
    static QString repeated(const QString& words, int times)
    {
        QString text;
        text.reserve(words.size() * times);
        for (int i = 0; i < times; ++i)
            text += words;
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Must happen before a component is made, because the constructor looks up the dictionary
        // files.
        qputenv("DICPATH", TEST_DICTIONARY_DIR);
    }

    // Qt Test calls this before each test function and each data row, so no added word carries
    // over. A missing file is fine: the result of remove is ignored.
    void init() { QFile::remove(personalListPath()); }

    void findsTheMisspelledWordsInOrder()
    {
        // "has" and "grate" are English words, but the small dictionary lacks them, so they are
        // asked about like the other two.
        ScriptedAnswers answers(QList<SpellAnswer>(4, answer(SpellAction::Ignore)));
        auto component = makeComponent(answers);
        const QString text = QStringLiteral("This sellr has a grate item.\r\nShiping is free.");
        const DrivenCheck run = driveCheck(*component, text);
        QCOMPARE(answers.asked(), (QStringList{"sellr", "has", "grate", "Shiping"}));
        QCOMPARE(run.codes, (QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume,
                                        Misspelled, ReadyToResume, Misspelled, ReadyToResume, 0}));
        QCOMPARE(run.text, text);
        const SentenceContext& first = answers.questions().first().sentence;
        QCOMPARE(first.text, QStringLiteral("This sellr has a grate item."));
        // "This " fills positions 0 to 4 of the sentence.
        QCOMPARE(first.wordStart, 5);
        QCOMPARE(answers.questions().last().sentence.text, QStringLiteral("Shiping is free."));
    }

    void suggestionsComeFromTheDictionary()
    {
        ScriptedAnswers answers({answer(SpellAction::Ignore)});
        auto component = makeComponent(answers);
        driveCheck(*component, QStringLiteral("itemz"));
        QCOMPARE(answers.asked(), QStringList{"itemz"});
        const QStringList suggestions = answers.questions().first().suggestions();
        QVERIFY2(suggestions.contains("items"), qPrintable(suggestions.join(", ")));
    }

    // Nuspell takes seconds to minutes to suggest for very long words, and the dialog would wait
    // for it. The test dictionary holds this word doubled, which Nuspell does suggest when asked.
    void veryLongWordsGetNoSuggestions()
    {
        // The second half has i and o swapped near its end, so the word is one slip away from the
        // 68-letter word in the dictionary. An empty list thus comes from the word's length and
        // not from a lack of candidates.
        const QString longWord = QStringLiteral("supercalifragilisticexpialidocious"
                                                "supercalifragilisticexpialidocoius");
        ScriptedAnswers answers({answer(SpellAction::Ignore)});
        auto component = makeComponent(answers);
        driveCheck(*component, "good " + longWord);
        QCOMPARE(answers.asked(), QStringList{longWord});
        QCOMPARE(answers.questions().first().suggestions(), QStringList());
    }

    void skipsMarkupEntitiesAddressesAndNumbers()
    {
        // With an empty script, a word wrongly taken for text would show up in asked(). The
        // nonsense parts sit in an attribute, addresses, a comment, a script and a style block,
        // and words with digits are passed over too. The single code 0 means that the check ran
        // through without a stop.
        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        const QString text =
            QStringLiteral("<p class=\"xyzzy\">A good item</p>&nbsp;&eacute;&#39; qwer@asdf.com "
                           "http://zxcv.example/qwer www.qwer.com, MP3 20cm <!-- qwerty --> "
                           "<script>zzz</script><STYLE>p {qq: 1}</STYLE> don't seller's");
        const DrivenCheck run = driveCheck(*component, text);
        QCOMPARE(answers.asked(), QStringList());
        QCOMPARE(run.codes, QList<int>{0});
        QCOMPARE(run.text, text);
    }

    // A row gives the text, the answers in order, the resulting text, the words asked about and
    // the codes. Unless the check is cancelled, the last code counts replaced places and not
    // answers: "change all" has one answer and ends with 3.
    void answersChangeTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<SpellAnswer>>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("change") << "a sellr item" << QList{change("seller")} << "a seller item"
                                << QStringList{"sellr"} << QList<int>{Misspelled, ReadyToResume, 1};
        QTest::newRow("change all") << "sellr, sellr and\r\nsellr" << QList{changeAll("seller")}
                                    << "seller, seller and\r\nseller" << QStringList{"sellr"}
                                    << QList<int>{Misspelled, ReadyToResume, 3};
        // The answer for "sellr" covers both its places, while "itm" is asked about twice, so the
        // count is 2 + 2 = 4.
        QTest::newRow("change all only that word")
            << "sellr itm sellr itm" << QList{changeAll("seller"), change("item"), change("items")}
            << "seller item seller items" << QStringList{"sellr", "itm", "itm"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume,
                          Misspelled, ReadyToResume, 4};
        // Replacing "itm" adds seven characters and moves "sellr" from position 4 to 11. The check
        // has to go on from the shifted position, or the second change would hit the wrong
        // characters.
        QTest::newRow("change to a longer text, then the next word")
            << "itm sellr." << QList{change("good items"), change("seller")} << "good items seller."
            << QStringList{"itm", "sellr"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume, 2};
        QTest::newRow("change inside markup")
            << "<b>sellr</b>&amp;" << QList{change("seller")} << "<b>seller</b>&amp;"
            << QStringList{"sellr"} << QList<int>{Misspelled, ReadyToResume, 1};
        // The word is asked about, but a replacement that leaves the text as it was is not
        // counted.
        QTest::newRow("change to the same word changes nothing")
            << "sellr" << QList{change("sellr")} << "sellr" << QStringList{"sellr"}
            << QList<int>{Misspelled, ReadyToResume, 0};
        QTest::newRow("ignore asks again")
            << "sellr sellr" << QList<SpellAnswer>(2, answer(SpellAction::Ignore)) << "sellr sellr"
            << QStringList{"sellr", "sellr"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume, 0};
        QTest::newRow("ignore all")
            << "sellr and sellr" << QList{answer(SpellAction::IgnoreAll)} << "sellr and sellr"
            << QStringList{"sellr"} << QList<int>{Misspelled, ReadyToResume, 0};
        QTest::newRow("ignore all only that word")
            << "sellr itm sellr"
            << QList{answer(SpellAction::IgnoreAll), answer(SpellAction::Ignore)}
            << "sellr itm sellr" << QStringList{"sellr", "itm"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume, 0};
        // Cancelled takes the place of the count as the last code. The last "sellr" is untouched
        // because the check ended at "itm".
        QTest::newRow("cancel keeps the changes made")
            << "a sellr and itm sellr" << QList{change("seller"), answer(SpellAction::Cancel)}
            << "a seller and itm sellr" << QStringList{"sellr", "itm"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, Cancelled};
        QTest::newRow("cancel at once")
            << "sellr" << QList{answer(SpellAction::Cancel)} << "sellr" << QStringList{"sellr"}
            << QList<int>{Misspelled, Cancelled};
        QTest::newRow("letters beyond ASCII")
            << u"café sellr"_qs << QList{change("cafe"), change("seller")} << "cafe seller"
            << QStringList{u"café"_qs, "sellr"}
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume, 2};
    }

    void answersChangeTheText()
    {
        QFETCH(QString, text);
        QFETCH(QList<SpellAnswer>, script);
        QFETCH(QString, result);
        QFETCH(QStringList, asked);
        QFETCH(QList<int>, codes);
        ScriptedAnswers answers(script);
        auto component = makeComponent(answers);
        const DrivenCheck run = driveCheck(*component, text);
        QCOMPARE(run.text, result);
        QCOMPARE(answers.asked(), asked);
        QCOMPARE(run.codes, codes);
        // The script must be used up: a leftover answer means a question that never came.
        QCOMPARE(answers.unused(), 0);
    }

    void ignoreAllAndChangeAllHoldUntilTheNextPass()
    {
        // The first two answers serve the first text. The second text has the same words in the
        // other order and needs none, as both choices hold from one check to the next. After the
        // second beginPass() they are forgotten, and the two Ignore answers are used.
        ScriptedAnswers answers({answer(SpellAction::IgnoreAll), changeAll("item"),
                                 answer(SpellAction::Ignore), answer(SpellAction::Ignore)});
        auto component = makeComponent(answers);
        component->beginPass();
        QCOMPARE(driveCheck(*component, "sellr itm").text, QStringLiteral("sellr item"));
        QCOMPARE(driveCheck(*component, "itm sellr").text, QStringLiteral("item sellr"));
        QCOMPARE(answers.asked(), (QStringList{"sellr", "itm"}));
        component->beginPass();
        QCOMPARE(driveCheck(*component, "itm sellr").text, QStringLiteral("itm sellr"));
        QCOMPARE(answers.asked(), (QStringList{"sellr", "itm", "itm", "sellr"}));
    }

    // CheckText stops at "sellr", the first ResumeCheck goes on to "itm", and the second reaches
    // the end with 0 changes. Resuming a finished check just returns the same code again.
    void resumingWithoutTheDialogPassesTheWord()
    {
        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        component->CheckText("sellr is itm");
        QCOMPARE(component->ResultCode(), Misspelled);
        QCOMPARE(component->ResumeCheck(), Misspelled);
        QCOMPARE(component->ResumeCheck(), 0);
        QCOMPARE(component->ResultCode(), 0);
        QCOMPARE(component->ResumeCheck(), 0);
        QCOMPARE(component->Text(), QStringLiteral("sellr is itm"));
        QCOMPARE(answers.asked(), QStringList());
    }

    // Neither resuming nor calling for the prompt again gets past a cancel, so "itm" is never
    // asked about.
    void aCancelledCheckStaysCancelled()
    {
        ScriptedAnswers answers({answer(SpellAction::Cancel)});
        auto component = makeComponent(answers);
        component->CheckText("sellr itm");
        component->PopupWordMisspelled(1);
        QCOMPARE(component->ResultCode(), Cancelled);
        QCOMPARE(component->ResumeCheck(), Cancelled);
        component->PopupWordMisspelled(1);
        QCOMPARE(answers.asked(), QStringList{"sellr"});
        // A new text starts afresh.
        QCOMPARE(driveCheck(*component, "good").codes, QList<int>{0});
    }

    // A long text is checked in slices: the window gets -4 between them, and the check goes on
    // where it stopped.
    void aLongTextYieldsBetweenSlices()
    {
        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        // Over a million words: far more than any machine checks in one 50 ms slice.
        const QString text = repeated(QStringLiteral("a good item, "), 400000);
        const DrivenCheck run = driveCheck(*component, text);
        QVERIFY(run.codes.size() >= 2);
        QCOMPARE(run.codes.last(), 0);
        QCOMPARE(run.codes.count(EventsWaiting), run.codes.size() - 1);
        QCOMPARE(run.text, text);
    }

    void slicesResumeWhereTheyStopped()
    {
        ScriptedAnswers answers({change("seller"), changeAll("item"), change("box")});
        auto component = makeComponent(answers);
        // A slice of zero is used up at any clock reading, so the yields come at a rate set by
        // wordsPerClockRead and not by the speed of the machine.
        component->setTimeSlice(std::chrono::nanoseconds(0));
        QString text = repeated("good ", 100) + "sellr " + repeated("new ", 300) + "itm " +
                       repeated("the ", 300) + "itm bx";
        const QString expected = repeated("good ", 100) + "seller " + repeated("new ", 300) +
                                 "item " + repeated("the ", 300) + "item box";
        const DrivenCheck run = driveCheck(*component, text);
        QCOMPARE(run.text, expected);
        // "itm" occurs twice, 300 words apart, but is asked about once: the change-all choice has
        // to survive the yields in between. The changes are 1 + 2 + 1 = 4.
        QCOMPARE(answers.asked(), (QStringList{"sellr", "itm", "bx"}));
        QCOMPARE(run.codes.last(), 4);
        // With no time to spare, the check yields after every few dozen words.
        QVERIFY(run.codes.count(EventsWaiting) >= 703 / TVSSpell::wordsPerClockRead - 3);
        QCOMPARE(run.codes.count(Misspelled), 3);
    }

    void addedWordsAreKeptForLaterRuns()
    {
        {
            // The inner block destroys the first component, so the one made further down can know
            // "zork" only from the file.
            ScriptedAnswers answers({answer(SpellAction::AddToDictionary)});
            auto component = makeComponent(answers);
            QCOMPARE(driveCheck(*component, "zork and zork").codes,
                     (QList<int>{Misspelled, ReadyToResume, 0}));
        }
        QFile file(personalListPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("zork\n"));
        file.close();

        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        // A word saved in lower case also covers its capitalised and all-capitals forms.
        const DrivenCheck run = driveCheck(*component, "Zork zork ZORK");
        QCOMPARE(answers.asked(), QStringList());
        QCOMPARE(run.codes, QList<int>{0});
        // Capitalising a word does not make its lower-case form known.
        ScriptedAnswers moreAnswers(
            {answer(SpellAction::AddToDictionary), answer(SpellAction::Ignore)});
        component->setPrompt(moreAnswers.prompt());
        driveCheck(*component, "Blorb blorb");
        QCOMPARE(moreAnswers.asked(), (QStringList{"Blorb", "blorb"}));
    }

    // Another window of the program may have added words since this one read the list.
    void addingKeepsWordsAddedElsewhere()
    {
        ScriptedAnswers answers({answer(SpellAction::AddToDictionary)});
        auto component = makeComponent(answers);
        driveCheck(*component, "good"); // reads the (missing) list
        QVERIFY(QDir().mkpath(QFileInfo(personalListPath()).absolutePath()));
        {
            QFile file(personalListPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("qwerty\r\nnaïve\n\n").toUtf8());
        }
        driveCheck(*component, "zork");
        QFile file(personalListPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The new word comes first, then those found in the file, in their order. The CRLF has
        // become a plain newline, the blank line is gone, and the text is still UTF-8.
        QCOMPARE(QString::fromUtf8(file.readAll()), u"zork\nqwerty\nnaïve\n"_qs);
    }

    void aListThatCannotBeReadStopsTheCheck()
    {
        QVERIFY(QDir().mkpath(personalListPath())); // a folder where the file belongs
        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        try {
            component->CheckText("good");
            QFAIL("no error");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("Cannot read the personal word list"),
                     qPrintable(error.message()));
        }
        // init() removes a file, not a folder, so the folder has to go here or later tests could
        // not read their list.
        QVERIFY(QDir().rmdir(personalListPath()));
    }

    void aListThatCannotBeSavedIsAnErrorButTheWordHolds()
    {
        // An ordinary file used as if it were a folder: no list can be created beneath it, yet the
        // check still starts, without the read error of the test above.
        const QString blocker = m_folder.filePath("blocker");
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScriptedAnswers answers({answer(SpellAction::AddToDictionary)});
        TVSSpell component(nullptr, blocker + "/personal-words.txt");
        component.setPrompt(answers.prompt());
        component.CheckText("zork zork");
        QCOMPARE(component.ResultCode(), Misspelled);
        try {
            component.PopupWordMisspelled(1);
            QFAIL("no error");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("Cannot save the personal word list"),
                     qPrintable(error.message()));
        }
        // The word counts as known in spite of the failed save, so the second "zork" passes
        // without a question and the check ends with 0.
        QCOMPARE(component.ResumeCheck(), 0);
        QCOMPARE(answers.asked(), QStringList{"zork"});
    }

    void theDictionaryIsReadAtTheFirstCheck()
    {
        ScriptedAnswers answers;
        auto component = makeComponent(answers);
        // The paths are known right after construction, but the files are loaded by the first
        // CheckText.
        QCOMPARE(component->dictionaryFiles().affPath,
                 QDir(TEST_DICTIONARY_DIR).filePath("en_US.aff"));
        QVERIFY(!component->isDictionaryLoaded());
        component->CheckText("good");
        QVERIFY(component->isDictionaryLoaded());
    }

    void noDictionaryMeansNoComponent()
    {
        // An empty folder as the whole of DICPATH leaves no system folder to fall back on, so the
        // constructor must throw. The languages named in the message depend on the machine's
        // locale, so the expected text is built from it, with en_US among them as the fallback.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        qputenv("DICPATH", empty.path().toLocal8Bit());
        const QString expected =
            missingDictionaryMessage(dictionaryLanguages(QLocale::system().name()), {empty.path()});
        try {
            TVSSpell component(nullptr, personalListPath());
            // QFAIL returns from the test, so the variable has to be restored before it.
            qputenv("DICPATH", TEST_DICTIONARY_DIR);
            QFAIL("no error");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), expected);
            QVERIFY(error.message().contains(empty.path()));
            QVERIFY(error.message().contains("en_US"));
        }
        qputenv("DICPATH", TEST_DICTIONARY_DIR);
    }

    void aDictionaryThatCannotBeReadFailsTheCheck()
    {
        QTemporaryDir broken;
        QVERIFY(broken.isValid());
        // Both files must exist for the constructor to find a dictionary; their contents fail
        // later, on loading.
        for (const char* name : {"en_US.aff", "en_US.dic"}) {
            QFile file(broken.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("FLAG UTF-8\nSFX\n"); // an unknown flag type: Nuspell refuses the file
        }
        qputenv("DICPATH", broken.path().toLocal8Bit());
        TVSSpell component(nullptr, personalListPath());
        // DICPATH can go back at once: the component keeps the paths it found, so the check below
        // still tries to load the broken files.
        qputenv("DICPATH", TEST_DICTIONARY_DIR);
        try {
            component.CheckText("good");
            QFAIL("no error");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("Cannot load the spelling dictionary"),
                     qPrintable(error.message()));
        }
        QCOMPARE(component.Text(), QStringLiteral("good"));
    }
};

QTEST_GUILESS_MAIN(TestSpellComponent)
#include "test_spell_component.moc"
