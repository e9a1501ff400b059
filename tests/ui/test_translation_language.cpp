#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The probe's output with ENVIRONMENT, the locale variables otherwise unset.
QString probeWith(const QString& probe, const QStringList& arguments,
                  const QStringList& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(probe, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        return QStringLiteral("(the probe failed)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The language, a caption and a standard button the probe shows.
QString spokenWith(const QString& probe, const QStringList& arguments,
                   const QStringList& environment)
{
    return probeWith(probe, arguments, environment).section(u'|', 0, 2);
}

} // namespace

// The program speaks the language the environment asks for, read as gettext programs read it:
// LANGUAGE (a list, first found wins), else LC_ALL, else LC_MESSAGES, else LANG.
class TestTranslationLanguage : public QObject
{
    Q_OBJECT

private slots:
    void followsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("spoken");
        // The language, the program's "Next" and Qt's own "Cancel" of the standard dialogs.
        const QString german = QStringLiteral("de|Weiter|Abbrechen");
        const QString english = QStringLiteral("en|Next|Cancel");
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << german;
        QTest::newRow("LANG Austrian") << QStringList{"LANG=de_AT.UTF-8"} << german;
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << english;
        QTest::newRow("LANG C") << QStringList{"LANG=C"} << english;
        QTest::newRow("nothing set") << QStringList{} << english;
        QTest::newRow("LANG French")
            << QStringList{"LANG=fr_FR.UTF-8"} << QStringLiteral("fr|Suivant|Annuler");
        QTest::newRow("LANG a language not shipped") << QStringList{"LANG=sv_SE.UTF-8"} << english;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << german;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"} << english;
        QTest::newRow("LC_ALL German")
            << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"} << german;
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << german;
        QTest::newRow("LANGUAGE list, first shipped wins")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=sv:de:en"} << german;
        QTest::newRow("LANGUAGE English first")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << english;
    }

    void followsTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, spoken);
        QCOMPARE(spokenWith(QStringLiteral(TEST_PROBE), {QStringLiteral(TEST_TRANSLATION_FOLDER)},
                            environment),
                 spoken);
    }

    // Numbers in messages are grouped as the language spoken groups them, in the user's own
    // variant of it where the locale is of that language.
    void numbersFollowTheSpokenLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("number");
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << QStringLiteral("500.000");
        QTest::newRow("Austrian German")
            << QStringList{"LANG=de_AT.UTF-8"} << QLocale(QStringLiteral("de_AT")).toString(500000);
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << QStringLiteral("500,000");
        QTest::newRow("C locale") << QStringList{"LANG=C"} << QStringLiteral("500,000");
        QTest::newRow("German spoken, English locale")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << QStringLiteral("500.000");
        QTest::newRow("English spoken, German locale")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << QStringLiteral("500,000");
    }

    void numbersFollowTheSpokenLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, number);
        QCOMPARE(probeWith(QStringLiteral(TEST_PROBE), {QStringLiteral(TEST_TRANSLATION_FOLDER)},
                           environment)
                     .section(u'|', 3),
                 number);
    }

    // A copy of the program in a folder of its own finds its translations as it finds its
    // modules: at the same place relative to itself as in the build and the package.
    void aPortableCopyFindsItsTranslations()
    {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        const QString programFolder = copy.filePath(QStringLiteral("bin"));
        const QString translations = QDir::cleanPath(programFolder + QStringLiteral("/") +
                                                     QStringLiteral(PLAKARO_TRANSLATION_DIR));
        QVERIFY(QDir().mkpath(programFolder));
        QVERIFY(QDir().mkpath(translations));
        const QString probe = programFolder + QStringLiteral("/probe");
        QVERIFY(QFile::copy(QStringLiteral(TEST_PROBE), probe));
        QVERIFY(QFile::copy(QStringLiteral(TEST_TRANSLATION_FOLDER "/plakaro_de.qm"),
                            translations + QStringLiteral("/plakaro_de.qm")));
        QCOMPARE(spokenWith(probe, {}, {"LANG=de_DE.UTF-8"}),
                 QStringLiteral("de|Weiter|Abbrechen"));
        QVERIFY(QFile::remove(translations + QStringLiteral("/plakaro_de.qm")));
        QCOMPARE(spokenWith(probe, {}, {"LANG=de_DE.UTF-8"}), QStringLiteral("en|Next|Cancel"));
    }
};

QTEST_GUILESS_MAIN(TestTranslationLanguage)
#include "test_translation_language.moc"
