/*
 * Checks how a locale name and DICPATH become ordered lists of languages and folders, and how
 * findDictionary picks one .aff/.dic pair from such lists. A function ending in _data supplies the
 * rows for the slot of the same name. The lookup rows create real files in a temporary folder,
 * while the language, folder and message tests just compare values.
 */
#include "core/spell/DictionaryLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDictionaryLookup : public QObject
{
    Q_OBJECT

private:
    // Creates an empty file, since the rows depend on which files exist and not on their contents.
    // The parent folder must be there already. A failing QVERIFY returns from this helper and not
    // from its caller, but the failure is still recorded.
    static void touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    // The exact locale comes first, then its part before the underscore, then en_US as the
    // fallback, without repeats: de_DE gives de_DE, de, en_US, but en_US gives just en_US and en.
    // "C" and an empty name leave only the fallback.
    void languagesForALocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("German") << "de_DE" << QStringList{"de_DE", "de", "en_US"};
        QTest::newRow("American") << "en_US" << QStringList{"en_US", "en"};
        QTest::newRow("British") << "en_GB" << QStringList{"en_GB", "en", "en_US"};
        QTest::newRow("language only") << "fr" << QStringList{"fr", "en_US"};
        QTest::newRow("C locale") << "C" << QStringList{"en_US"};
        QTest::newRow("empty") << "" << QStringList{"en_US"};
    }

    void languagesForALocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, languages);
        QCOMPARE(dictionaryLanguages(locale), languages);
    }

    // A set DICPATH replaces the system folders instead of adding to them. The system list comes
    // back when no non-empty part is left, as for ":".
    void foldersFromDicpath_data()
    {
        QTest::addColumn<QString>("dicpath");
        QTest::addColumn<QStringList>("folders");
        const QStringList system{"/usr/share/hunspell", "/usr/share/myspell/dicts"};
        QTest::newRow("unset") << QString() << system;
        QTest::newRow("one") << "/opt/dicts" << QStringList{"/opt/dicts"};
        QTest::newRow("several, empty parts dropped") << "/a::/b:" << QStringList{"/a", "/b"};
        QTest::newRow("only colons") << ":" << system;
    }

    void foldersFromDicpath()
    {
        QFETCH(QString, dicpath);
        QFETCH(QStringList, folders);
        QCOMPARE(dictionaryFolders(dicpath), folders);
    }

    // Languages are tried in order, each in every folder; a dictionary needs both its files.
    void findsTheFirstCompleteDictionary_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected"); // "folder/language", or empty for none
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("fallback") << QStringList{"two/en_US.aff", "two/en_US.dic"} << "two/en_US";
        QTest::newRow("user's language first")
            << QStringList{"one/en_US.aff", "one/en_US.dic", "two/de_DE.aff", "two/de_DE.dic"}
            << "two/de_DE";
        QTest::newRow("language alone before fallback")
            << QStringList{"one/en_US.aff", "one/en_US.dic", "one/de.aff", "one/de.dic"}
            << "one/de";
        // Language outranks folder, so one/de loses to de_DE although it is in the first folder.
        // Of the two de_DE pairs, the one in the earlier folder is taken.
        QTest::newRow("first folder wins")
            << QStringList{"one/de.aff",    "one/de.dic",    "two/de_DE.aff",
                           "two/de_DE.dic", "one/de_DE.aff", "one/de_DE.dic"}
            << "one/de_DE";
        QTest::newRow(".dic missing")
            << QStringList{"one/de_DE.aff", "two/en_US.aff", "two/en_US.dic"} << "two/en_US";
        QTest::newRow(".aff missing") << QStringList{"one/de_DE.dic"} << QString();
        // The trailing slash makes the test create a folder named de_DE.dic, so a lookup that
        // merely asked whether the path exists would accept the pair.
        QTest::newRow("a folder is no file")
            << QStringList{"one/de_DE.aff", "one/de_DE.dic/"} << QString();
    }

    void findsTheFirstCompleteDictionary()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        QVERIFY(dir.mkpath("one") && dir.mkpath("two"));
        for (const QString& file : files) {
            if (file.endsWith(u'/'))
                QVERIFY(dir.mkpath(file));
            else
                touch(dir.filePath(file));
        }
        const auto found =
            findDictionary({"de_DE", "de", "en_US"}, {dir.filePath("one"), dir.filePath("two")});
        if (expected.isEmpty()) {
            QVERIFY(!found);
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->affPath, dir.filePath(expected + ".aff"));
        QCOMPARE(found->dicPath, dir.filePath(expected + ".dic"));
        // Drops the folder part: "two/de_DE" leaves "de_DE".
        QCOMPARE(found->language, expected.section(u'/', 1));
    }

    void messageSaysWhatWasLookedForAndWhere()
    {
        // Three languages are joined by a comma and then "or", two folders by "and"; the single
        // entries below get no joining word.
        QCOMPARE(missingDictionaryMessage({"de_DE", "de", "en_US"}, {"/a", "/b"}),
                 QStringLiteral("No spelling dictionary found: looked for de_DE, de or en_US "
                                "(.aff and .dic) in /a and /b"));
        QCOMPARE(missingDictionaryMessage({"en_US"}, {"/a"}),
                 QStringLiteral("No spelling dictionary found: looked for en_US (.aff and .dic) "
                                "in /a"));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryLookup)
#include "test_dictionary_lookup.moc"
