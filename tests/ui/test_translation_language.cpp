#include <QProcess>
#include <QTest>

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
        QTest::newRow("LANG a language not shipped") << QStringList{"LANG=fr_FR.UTF-8"} << english;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << german;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"} << english;
        QTest::newRow("LC_ALL German")
            << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"} << german;
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << german;
        QTest::newRow("LANGUAGE list, first shipped wins")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:de:en"} << german;
        QTest::newRow("LANGUAGE English first")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << english;
    }

    void followsTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, spoken);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(TEST_PROBE), {QStringLiteral(TEST_TRANSLATION_FOLDER)});
        QVERIFY(probe.waitForFinished(30'000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), spoken);
    }
};

QTEST_GUILESS_MAIN(TestTranslationLanguage)
#include "test_translation_language.moc"
