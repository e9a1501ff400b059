// When the defaults count as changed: each row runs a few edits on fresh defaults and expects
// DefaultsChanged afterwards. Steps: "color:N" (the colour command ends with N), "restore:N"
// (a colour read by the store), "centred:0|1", "text:T" (the shipping text becomes T), "clean"
// (loaded or saved) and "unsaved" (the shipping text could not be saved).
#include "core/defaults/DefaultsState.h"

#include <QSignalSpy>
#include <QTest>

namespace {

void run(DefaultsState& defaults, const QString& step)
{
    const QString verb = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    if (verb == u"color")
        defaults.chooseColor(DefaultColor::Desc, argument.toInt());
    else if (verb == u"restore")
        defaults.restoreColor(DefaultColor::Desc, argument.toInt());
    else if (verb == u"centred")
        defaults.setCentred(argument == u"1");
    else if (verb == u"text")
        defaults.setShippingText(argument);
    else if (verb == u"clean")
        defaults.markClean();
    else if (verb == u"unsaved")
        defaults.markUnsaved();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class TestDefaultsState : public QObject
{
    Q_OBJECT

private slots:
    void changeRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("changed");

        QTest::newRow("fresh defaults") << QStringList() << false;
        QTest::newRow("a different colour") << QStringList{"color:255"} << true;
        QTest::newRow("the current colour chosen again") << QStringList{"color:0"} << false;
        QTest::newRow("a colour and back again") << QStringList{"color:255", "color:0"} << true;
        QTest::newRow("the same colour after a save")
            << QStringList{"color:255", "clean", "color:255"} << false;
        QTest::newRow("a colour read by the store") << QStringList{"restore:255"} << false;
        QTest::newRow("ticked") << QStringList{"centred:1"} << true;
        QTest::newRow("ticked and unticked") << QStringList{"centred:1", "centred:0"} << true;
        QTest::newRow("the tick it already has") << QStringList{"centred:0"} << false;
        QTest::newRow("shipping text typed") << QStringList{"text:a"} << true;
        QTest::newRow("a character typed and deleted") << QStringList{"text:a", "text:"} << true;
        QTest::newRow("the same shipping text written again")
            << QStringList{"text:a", "clean", "text:a"} << false;
        QTest::newRow("loaded or saved") << QStringList{"text:a", "centred:1", "clean"} << false;
        QTest::newRow("the shipping text not saved")
            << QStringList{"text:a", "clean", "unsaved"} << true;
    }

    void changeRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, changed);
        DefaultsState defaults;
        for (const QString& step : steps)
            run(defaults, step);
        QCOMPARE(defaults.defaultsChanged(), changed);
    }

    // The controls follow only real changes of the tick and the text, but every colour the
    // command ends with, and restored colours once they are announced.
    void controlsAreToldOfChanges()
    {
        DefaultsState defaults;
        QSignalSpy colors(&defaults, &DefaultsState::colorChanged);
        QSignalSpy ticks(&defaults, &DefaultsState::centredChanged);
        QSignalSpy texts(&defaults, &DefaultsState::shippingTextChanged);

        for (const char* step : {"centred:0", "text:", "centred:1", "centred:1", "text:x", "text:x",
                                 "color:0", "restore:5"})
            run(defaults, QString::fromLatin1(step));
        QCOMPARE(ticks.size(), 1);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(colors.size(), 1);

        defaults.announceColors();
        QCOMPARE(colors.size(), 4);
        QCOMPARE(colors.last().at(0).value<DefaultColor>(), DefaultColor::Shipping);
        QCOMPARE(defaults.color(DefaultColor::Desc), 5);
    }
};

QTEST_GUILESS_MAIN(TestDefaultsState)
#include "test_defaults_state.moc"
