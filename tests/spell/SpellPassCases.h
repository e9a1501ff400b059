/*
 * Builds a constant table of scripted passes on first use and offers it to data-driven tests by
 * index. A test function registers the rows with addRowsAsTestData, fetches its index and looks
 * the row up in rows(), so the table itself never passes through the test data. Codes and
 * corrections are the input of a pass; the log, the texts and the final page are what it must
 * leave behind. The log entries are worded exactly as ScriptedSpellComponent writes them, so a
 * change of wording there must be made here too.
 */
#pragma once

// The spell-check pass's cases, one table for the pass on a stand-in window and on the real
// one. Each row gives the texts, the codes the component hands out and the texts it hands back,
// and expects one log of everything in order: the component's calls with the codes they gave,
// "page N" for each page made active, "set Field(text)" for each text written into a field and
// "events" where pending events ran.

#include "core/common/WizardPage.h"
#include "core/spell/SpellComponent.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace spellpass_cases {

using namespace SpellCode;

// The same three fields serve as input and as expected result. In the logs the heading belongs to
// page 1, the description to page 3 and the shipping text to page 4; page 6 is the Done page.
struct Texts
{
    QString heading, description, shipping;
};

// The rows fill this aggregate by position, so a member added or moved here shifts the meaning of
// the values in the table. failingOccurrence stands last because it has a default and nearly every
// row leaves it out.
struct Row
{
    const char* name;
    Texts before;
    // One queue for the whole pass, shared by ResultCode and ResumeCheck and not restarted for the
    // next field. With {Misspelled, 0, 1}, ResultCode gives -1, the dialog runs, ResultCode gives
    // 0, and ResumeCheck gives 1, which ends the field. A script that is too short makes the
    // component throw.
    std::vector<SpellComponent::Code> codes;
    // Keyed by the whole text of a field, not by a word. A text without an entry comes back
    // unchanged, and then no "set" entry is expected in the log.
    QHash<QString, QString> corrections;
    QString failingCall; // empty: every call succeeds
    // A failing call is missing from this list, because the component throws before it logs.
    // "beginPass" comes once at the front, and not at all when the three texts are empty.
    QStringList expectedLog;
    Texts after;
    // DonePage when the pass ends normally or is cancelled; after a failure, the page of the field
    // that was being checked.
    WizardPage finalPage;
    // Counts down on calls that match failingCall. With "Text" and 3, the reads for heading and
    // description succeed and the one for the shipping text throws.
    int failingOccurrence = 1;
};

// Used both as input and as expected result where a cancelled pass changes nothing. The table
// copies it on the first call of rows(), so that call must come after this object is initialised,
// as it does inside a test function.
inline const Texts ThreeTexts{"helo", "teh item", "Pay by cheque"};

inline const std::vector<Row>& rows()
{
    // Built once and kept until the program ends, so references to rows stay valid between test
    // functions. To follow a row, take the codes from the left: {0, Cancelled} on three texts
    // gives 0 to the heading, which is read back and written, then -3 to the description, which is
    // also read back and written; the shipping text is never checked and page 6 follows.
    static const std::vector<Row> table{
        {"all three empty: component untouched, Done at once",
         {"", "", ""},
         {},
         {},
         {},
         {"page 6"},
         {"", "", ""},
         DonePage},
        {"a heading of blanks only goes to the component",
         {"   ", "", ""},
         {0},
         {},
         {},
         {"beginPass", "page 1", "CheckText(   )", "ResultCode -> 0", "Text", "page 6"},
         {"   ", "", ""},
         DonePage},
        {"empty heading: the description still goes, on its page",
         {"", "teh item", ""},
         {0},
         {{"teh item", "the item"}},
         {},
         {"beginPass", "page 3", "CheckText(teh item)", "ResultCode -> 0", "Text",
          "set Description(the item)", "page 6"},
         {"", "the item", ""},
         DonePage},
        {"all three in order, each on its page; unchanged texts are not written",
         ThreeTexts,
         {0, 0, 0},
         {{"helo", "hello"}},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> 0", "Text", "page 4",
          "CheckText(Pay by cheque)", "ResultCode -> 0", "Text", "page 6"},
         {"hello", "teh item", "Pay by cheque"},
         DonePage},
        {"a memo's whole text, all its lines, goes over and is replaced",
         {"", "Hand blown\nTen inches tal\n", ""},
         {Misspelled, 0, 1},
         {{"Hand blown\nTen inches tal\n", "Hand blown\nTen inches tall\n"}},
         {},
         {"beginPass", "page 3", "CheckText(Hand blown\nTen inches tal\n)", "ResultCode -> -1",
          "PopupWordMisspelled(1)", "ResultCode -> 0", "ResumeCheck -> 1", "Text",
          "set Description(Hand blown\nTen inches tall\n)", "page 6"},
         {"", "Hand blown\nTen inches tall\n", ""},
         DonePage},
        {"a positive code ends the field like 0",
         {"helo", "", ""},
         {7},
         {{"helo", "hello"}},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 7", "Text", "set Heading(hello)",
          "page 6"},
         {"hello", "", ""},
         DonePage},
        {"-3 on the heading: its text is read back, the other fields are skipped",
         ThreeTexts,
         {Cancelled},
         {{"helo", "hello"}},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -3", "Text",
          "set Heading(hello)", "page 6"},
         {"hello", "teh item", "Pay by cheque"},
         DonePage},
        {"-3 on the description: the heading is done, the shipping text skipped",
         ThreeTexts,
         {0, Cancelled},
         {{"helo", "hello"}, {"teh item", "the item"}},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> -3", "Text", "set Description(the item)",
          "page 6"},
         {"hello", "the item", "Pay by cheque"},
         DonePage},
        {"-1 then 0 after the dialog: ResumeCheck is still read once and decides",
         {"helo wrold", "", ""},
         {Misspelled, 0, Misspelled, Cancelled},
         {{"helo wrold", "hello wrold"}},
         {},
         {"beginPass", "page 1", "CheckText(helo wrold)", "ResultCode -> -1",
          "PopupWordMisspelled(1)", "ResultCode -> 0", "ResumeCheck -> -1",
          "PopupWordMisspelled(1)", "ResultCode -> -3", "Text", "set Heading(hello wrold)",
          "page 6"},
         {"hello wrold", "", ""},
         DonePage},
        {"-1 then -1 after the dialog: resumed, no second dialog",
         {"helo", "", ""},
         {Misspelled, Misspelled, 0},
         {},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -1", "PopupWordMisspelled(1)",
          "ResultCode -> -1", "ResumeCheck -> 0", "Text", "page 6"},
         {"helo", "", ""},
         DonePage},
        {"-1 then -3 after the dialog: no resume, the later fields are skipped",
         ThreeTexts,
         {Misspelled, Cancelled},
         {},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -1", "PopupWordMisspelled(1)",
          "ResultCode -> -3", "Text", "page 6"},
         ThreeTexts,
         DonePage},
        {"-2, -5 and the lowest code resume at once, no dialog, no events",
         {"helo", "", ""},
         {ReadyToResume, -5, -32768, 0},
         {},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -2", "ResumeCheck -> -5",
          "ResumeCheck -> -32768", "ResumeCheck -> 0", "Text", "page 6"},
         {"helo", "", ""},
         DonePage},
        {"-4 dispatches pending events before each resume",
         {"", "", "Pay by cheque"},
         {EventsWaiting, EventsWaiting, 1},
         {{"Pay by cheque", "Pay by check"}},
         {},
         {"beginPass", "page 4", "CheckText(Pay by cheque)", "ResultCode -> -4", "events",
          "ResumeCheck -> -4", "events", "ResumeCheck -> 1", "Text", "set Shipping(Pay by check)",
          "page 6"},
         {"", "", "Pay by check"},
         DonePage},
        {"-3 from ResumeCheck ends the pass too",
         ThreeTexts,
         {EventsWaiting, Cancelled},
         {},
         {},
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -4", "events",
          "ResumeCheck -> -3", "Text", "page 6"},
         ThreeTexts,
         DonePage},
        {"failing CheckText on the description: heading kept, description old, no Done page",
         ThreeTexts,
         {0},
         {{"helo", "hello"}, {"teh item", "the item"}},
         "CheckText(teh item)",
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3"},
         {"hello", "teh item", "Pay by cheque"},
         DescriptionPage},
        {"failing dialog in the description: its corrections so far are not written",
         ThreeTexts,
         {0, Misspelled},
         {{"helo", "hello"}, {"teh item", "the item"}},
         "PopupWordMisspelled(1)",
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "set Heading(hello)",
          "page 3", "CheckText(teh item)", "ResultCode -> -1"},
         {"hello", "teh item", "Pay by cheque"},
         DescriptionPage},
        {"failing Text read on the shipping text: it stays as it was",
         ThreeTexts,
         {0, 0, 0},
         {{"Pay by cheque", "Pay by check"}},
         "Text",
         {"beginPass", "page 1", "CheckText(helo)", "ResultCode -> 0", "Text", "page 3",
          "CheckText(teh item)", "ResultCode -> 0", "Text", "page 4", "CheckText(Pay by cheque)",
          "ResultCode -> 0"},
         {"helo", "teh item", "Pay by cheque"},
         ShippingPage,
         3},
    };
    return table;
}

// The rows as a test function's data: one column, "row", the row's index.
inline void addRowsAsTestData()
{
    // The column's name and type must match what the test function fetches: an int called "row".
    QTest::addColumn<int>("row");
    // The row's name becomes the data tag shown in test output and usable to run a single case.
    // The cast is needed because the streamed value must have exactly the column's type, and the
    // index is a std::size_t.
    for (std::size_t i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << static_cast<int>(i);
}

} // namespace spellpass_cases
