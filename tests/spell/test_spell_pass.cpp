// The spell-check pass on a stand-in window: which fields go to the component, in what order,
// how each code is answered, what is written back, which page ends up active.
#include "ScriptedSpellComponent.h"
#include "spell/SpellPass.h"

#include <QTest>

#include <array>
#include <optional>
#include <vector>

namespace {

struct Texts
{
    QString heading, description, shipping;
};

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
    void setActivePage(int pageIndex) override
    {
        m_log << QStringLiteral("page %1").arg(pageIndex);
        activePage = pageIndex;
    }
    void processPendingEvents() override { m_log << QStringLiteral("events"); }

    Texts texts() const { return {m_texts[0], m_texts[1], m_texts[2]}; }
    int activePage = 5;

private:
    static std::size_t index(SpellField field) { return static_cast<std::size_t>(field); }

    std::array<QString, 3> m_texts;
    QStringList& m_log;
};

struct Row
{
    const char* name;
    Texts before;
    std::vector<SpellComponent::Code> codes;
    QHash<QString, QString> corrections;
    QString failingCall; // empty: every call succeeds
    QStringList expectedLog;
    Texts after;
    int finalPage;
    int failingOccurrence = 1;
};

const Texts ThreeTexts{"helo", "teh item", "Pay by cheque"};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table{
        {"all three empty: component untouched, Done at once",
         {"", "", ""},
         {},
         {},
         {},
         {"page 6"},
         {"", "", ""},
         6},
        {"a heading of blanks only goes to the component",
         {"   ", "", ""},
         {0},
         {},
         {},
         {"BeginPass", "page 1", "CheckText(   )", "ResultCode -> 0", "Text", "page 6"},
         {"   ", "", ""},
         6},
        {"empty heading: the description still goes, on its page",
         {"", "teh item", ""},
         {0},
         {{"teh item", "the item"}},
         {},
         {"BeginPass", "page 3", "CheckText(teh item)", "ResultCode -> 0", "Text",
          "set Description(the item)", "page 6"},
         {"", "the item", ""},
         6},
        {"all three in order, each on its page; unchanged texts are not written",
         ThreeTexts,
         {0, 0, 0},
         {{"helo", "hello"}},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> 0", "Text", "page 4",
          "CheckText(Pay by cheque)", "ResultCode -> 0", "Text", "page 6"},
         {"hello", "teh item", "Pay by cheque"},
         6},
        {"a positive code ends the field like 0",
         {"helo", "", ""},
         {7},
         {{"helo", "hello"}},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 7", "Text", "set Heading(hello)",
          "page 6"},
         {"hello", "", ""},
         6},
        {"-3 on the heading: its text is read back, the other fields are skipped",
         ThreeTexts,
         {-3},
         {{"helo", "hello"}},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -3", "Text",
          "set Heading(hello)", "page 6"},
         {"hello", "teh item", "Pay by cheque"},
         6},
        {"-3 on the description: the heading is done, the shipping text skipped",
         ThreeTexts,
         {0, -3},
         {{"helo", "hello"}, {"teh item", "the item"}},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> -3", "Text", "set Description(the item)",
          "page 6"},
         {"hello", "the item", "Pay by cheque"},
         6},
        {"-1 then 0 after the dialog: ResumeCheck is still read once and decides",
         {"helo wrold", "", ""},
         {-1, 0, -1, -3},
         {{"helo wrold", "hello wrold"}},
         {},
         {"BeginPass", "page 1", "CheckText(helo wrold)", "ResultCode -> -1",
          "PopupWordMisspelled(1)", "ResultCode -> 0", "ResumeCheck -> -1",
          "PopupWordMisspelled(1)", "ResultCode -> -3", "Text", "set Heading(hello wrold)",
          "page 6"},
         {"hello wrold", "", ""},
         6},
        {"-1 then -1 after the dialog: resumed, no second dialog",
         {"helo", "", ""},
         {-1, -1, 0},
         {},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -1", "PopupWordMisspelled(1)",
          "ResultCode -> -1", "ResumeCheck -> 0", "Text", "page 6"},
         {"helo", "", ""},
         6},
        {"-1 then -3 after the dialog: no resume, the later fields are skipped",
         ThreeTexts,
         {-1, -3},
         {},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -1", "PopupWordMisspelled(1)",
          "ResultCode -> -3", "Text", "page 6"},
         ThreeTexts,
         6},
        {"-2, -5 and the lowest code resume at once, no dialog, no events",
         {"helo", "", ""},
         {-2, -5, -32768, 0},
         {},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -2", "ResumeCheck -> -5",
          "ResumeCheck -> -32768", "ResumeCheck -> 0", "Text", "page 6"},
         {"helo", "", ""},
         6},
        {"-4 dispatches pending events before each resume",
         {"", "", "Pay by cheque"},
         {-4, -4, 1},
         {{"Pay by cheque", "Pay by check"}},
         {},
         {"BeginPass", "page 4", "CheckText(Pay by cheque)", "ResultCode -> -4", "events",
          "ResumeCheck -> -4", "events", "ResumeCheck -> 1", "Text", "set Shipping(Pay by check)",
          "page 6"},
         {"", "", "Pay by check"},
         6},
        {"-3 from ResumeCheck ends the pass too",
         ThreeTexts,
         {-4, -3},
         {},
         {},
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -4", "events",
          "ResumeCheck -> -3", "Text", "page 6"},
         ThreeTexts,
         6},
        {"failing CheckText on the description: heading kept, description old, no Done page",
         ThreeTexts,
         {0},
         {{"helo", "hello"}, {"teh item", "the item"}},
         "CheckText(teh item)",
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3"},
         {"hello", "teh item", "Pay by cheque"},
         3},
        {"failing dialog in the description: its corrections so far are not written",
         ThreeTexts,
         {0, -1},
         {{"helo", "hello"}, {"teh item", "the item"}},
         "PopupWordMisspelled(1)",
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> -1"},
         {"hello", "teh item", "Pay by cheque"},
         3},
        {"failing Text read on the shipping text: it stays as it was",
         ThreeTexts,
         {0, 0, 0},
         {{"Pay by cheque", "Pay by check"}},
         "Text",
         {"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "page 3",
          "CheckText(teh item)", "ResultCode -> 0", "Text", "page 4", "CheckText(Pay by cheque)",
          "ResultCode -> 0"},
         {"helo", "teh item", "Pay by cheque"},
         4,
         3},
    };
    return table;
}

} // namespace

class TestSpellPass : public QObject
{
    Q_OBJECT

private slots:
    void pass_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].name) << static_cast<int>(i);
    }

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
        QCOMPARE(window.activePage, r.finalPage);
        QVERIFY2(speller.codes.empty(), "the pass stopped before the script's end");
    }

    // SpellCheckField on its own returns the code that ended the field.
    void fieldReturnsTheEndingCode_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << QList<int>{0} << 0;
        QTest::newRow("positive") << QList<int>{-1, 0, 12} << 12;
        QTest::newRow("-3 first") << QList<int>{-3} << -3;
        QTest::newRow("-3 after the dialog") << QList<int>{-1, -3} << -3;
        QTest::newRow("-3 from ResumeCheck") << QList<int>{-2, -3} << -3;
    }

    void fieldReturnsTheEndingCode()
    {
        QFETCH(QList<int>, codes);
        QFETCH(int, expected);
        ScriptedSpellComponent speller;
        for (int code : codes)
            speller.codes.push_back(static_cast<SpellComponent::Code>(code));
        FakeWindow window({"", "", "Pay by cheque"}, speller);

        QCOMPARE(SpellCheckField(speller, window, SpellField::Shipping), expected);
        QVERIFY(speller.codes.empty());
        QCOMPARE(speller.log.first(), "CheckText(Pay by cheque)"); // a field is not a pass
        QCOMPARE(speller.log.last(), "Text");
    }

    // Events dispatched during -4 may change the field (the user can type meanwhile); the
    // write-back compares with the field as it is then, not as it was handed over.
    void writeBackComparesWithTheFieldAsItIsAtTheEnd()
    {
        ScriptedSpellComponent speller;
        speller.codes = {-4, 0};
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
};

QTEST_GUILESS_MAIN(TestSpellPass)
#include "test_spell_pass.moc"
