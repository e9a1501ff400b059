// The spell-check pass on a stand-in window: which fields go to the component, in what order,
// how each code is answered, what is written back, which page ends up active.
#include "core/spell/SpellPass.h"
#include "tests/spell/ScriptedSpellComponent.h"
#include "tests/spell/SpellPassCases.h"

#include <QTest>

#include <array>
#include <optional>
#include <vector>

using namespace spellpass_cases;

namespace {

// Holds the three texts and the active page; logs every page change, write and event dispatch
// into the component's log, so the test sees one sequence of everything.
class FakeWindow : public SpellPassWindow
{
public:
    FakeWindow(const Texts& texts, ScriptedSpellComponent& speller)
        : m_texts{texts.heading, texts.description, texts.shipping}, m_log(speller.log)
    {
    }

    QString fieldText(SpellField field) const override { return m_texts[index(field)]; }
    void setFieldText(SpellField field, const QString& text) override
    {
        static const std::array<QString, 3> names{"Heading", "Description", "Shipping"};
        m_log << QStringLiteral("set %1(%2)").arg(names[index(field)], text);
        m_texts[index(field)] = text;
    }
    void setActivePage(WizardPage page) override
    {
        m_log << QStringLiteral("page %1").arg(int(page));
        activePage = page;
    }
    void processPendingEvents() override { m_log << QStringLiteral("events"); }

    Texts texts() const { return {m_texts[0], m_texts[1], m_texts[2]}; }
    int activePage = SpellingPage;

private:
    static std::size_t index(SpellField field) { return static_cast<std::size_t>(field); }

    std::array<QString, 3> m_texts;
    QStringList& m_log;
};

} // namespace

class TestSpellPass : public QObject
{
    Q_OBJECT

private slots:
    void pass_data() { addRowsAsTestData(); }

    void pass()
    {
        QFETCH(int, row);
        const Row& r = rows()[static_cast<std::size_t>(row)];

        ScriptedSpellComponent speller;
        speller.codes.assign(r.codes.begin(), r.codes.end());
        speller.corrections = r.corrections;
        speller.failingCall = r.failingCall;
        speller.failingOccurrence = r.failingOccurrence;
        FakeWindow window(r.before, speller);

        std::optional<QString> failure;
        try {
            runSpellCheckPass(speller, window);
        } catch (const std::exception& e) {
            failure = QString::fromStdString(e.what());
        }

        if (r.failingCall.isEmpty()) {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        } else {
            QCOMPARE(failure, std::optional<QString>(speller.failureMessage));
        }
        QCOMPARE(speller.log, r.expectedLog);
        QCOMPARE(window.texts().heading, r.after.heading);
        QCOMPARE(window.texts().description, r.after.description);
        QCOMPARE(window.texts().shipping, r.after.shipping);
        QCOMPARE(window.activePage, int(r.finalPage));
        QVERIFY2(speller.codes.empty(), "the pass stopped before the script's end");
    }

    // spellCheckField on its own returns the code that ended the field.
    void fieldReturnsTheEndingCode_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << QList<int>{0} << 0;
        QTest::newRow("positive") << QList<int>{Misspelled, 0, 12} << 12;
        QTest::newRow("-3 first") << QList<int>{Cancelled} << int(Cancelled);
        QTest::newRow("-3 after the dialog") << QList<int>{Misspelled, Cancelled} << int(Cancelled);
        QTest::newRow("-3 from ResumeCheck")
            << QList<int>{ReadyToResume, Cancelled} << int(Cancelled);
    }

    void fieldReturnsTheEndingCode()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, expected);
        ScriptedSpellComponent speller;
        for (int code : codes)
            speller.codes.push_back(static_cast<SpellComponent::Code>(code));
        FakeWindow window({"", "", "Pay by cheque"}, speller);

        QCOMPARE(spellCheckField(speller, window, SpellField::Shipping), expected);
        QVERIFY(speller.codes.empty());
        QCOMPARE(speller.log.first(), "CheckText(Pay by cheque)"); // a field is not a pass
        QCOMPARE(speller.log.last(), "Text");
    }

    // Events dispatched during -4 may change the field (the user can type meanwhile); the
    // write-back compares with the field as it is then, not as it was handed over.
    void writeBackComparesWithTheFieldAsItIsAtTheEnd()
    {
        ScriptedSpellComponent speller;
        speller.codes = {EventsWaiting, 0};
        struct EditingWindow : FakeWindow
        {
            using FakeWindow::FakeWindow;
            void processPendingEvents() override
            {
                FakeWindow::processPendingEvents();
                FakeWindow::setFieldText(SpellField::Heading, "typed meanwhile");
            }
        } window({"helo", "", ""}, speller);

        runSpellCheckPass(speller, window);

        QCOMPARE(window.texts().heading, "helo");
        QCOMPARE(speller.log.mid(speller.log.size() - 3),
                 (QStringList{"Text", "set Heading(helo)", "page 6"}));
    }

    // The window is closed while a pause lets its events run: the pass ends there as Cancel
    // would end it. The check is not resumed, the text with the corrections made so far goes
    // back into the field, no later field is checked, and the Done page is shown.
    void closingTheWindowEndsThePassAsCancelDoes()
    {
        ScriptedSpellComponent speller;
        // The last two would resume the description and check the shipping text.
        speller.codes = {0, EventsWaiting, 0, 0};
        speller.corrections = {{"helo", "hello"}, {"teh item", "the item"}};
        struct ClosedWindow : FakeWindow
        {
            using FakeWindow::FakeWindow;
            void processPendingEvents() override
            {
                FakeWindow::processPendingEvents();
                closed = true;
            }
            bool stopRequested() const override { return closed; }
            bool closed = false;
        } window(ThreeTexts, speller);

        runSpellCheckPass(speller, window);

        QCOMPARE(
            speller.log,
            (QStringList{"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text",
                         "set Heading(hello)", "page 3", "CheckText(teh item)", "ResultCode -> -4",
                         "events", "Text", "set Description(the item)", "page 6"}));
        QCOMPARE(speller.codes.size(), 2U);
        QCOMPARE(window.texts().shipping, ThreeTexts.shipping);
        QCOMPARE(window.activePage, int(DonePage));
    }
};

QTEST_GUILESS_MAIN(TestSpellPass)
#include "test_spell_pass.moc"
