/*
 * Checks the form's read-only help texts: their exact wording and line breaks, that no line wraps,
 * and that no text runs past the bottom of its memo. The wording is compared with the rows of
 * linesAsWritten_data on a form that is never shown. The two layout tests build a new form for
 * each row, show it and turn to a memo's page before measuring there. The read-only flag is what
 * tells a help text from a field the user types into.
 */
#include "tests/ui/Languages.h"
#include "tests/ui/MainFormTesting.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

namespace {

// Where the text's last line ends, in the memo's visible area.
int bottomOfText(const QPlainTextEdit& memo)
{
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    // The rectangle is in viewport coordinates, so it compares directly with the viewport's height
    // as long as the memo is not scrolled.
    return memo.cursorRect(end).bottom();
}

// Walks the pages in order and keeps the read-only memos, so editable fields are left out. The
// form owns the widgets; the pointers are good only while it lives.
QList<QPlainTextEdit*> helpMemos(const TMainForm& form)
{
    QList<QPlainTextEdit*> memos;
    for (int page = 0; page < pages(form)->count(); ++page) {
        for (auto* memo : pages(form)->widget(page)->findChildren<QPlainTextEdit*>()) {
            if (memo->isReadOnly())
                memos << memo;
        }
    }
    return memos;
}

// The room a line has in a memo: its visible width less the document's margin on either side.
qreal roomForALine(const QPlainTextEdit& memo)
{
    // With a viewport 300 pixels wide and a margin of 4, a line has 300 - 2 * 4 = 292 pixels.
    return memo.viewport()->width() - 2 * memo.document()->documentMargin();
}

} // namespace

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a memo's object name and the lines its text must split into. An empty string
    // is a blank line, and a blank at a line's end belongs to the text: dropping one makes the
    // comparison fail.
    void linesAsWritten_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Memo1") << "Memo1"
                               << QStringList{"Welcome to Plakaro",
                                              "",
                                              "This program was designed to allow you to create ",
                                              "attractive advertisements with minimal effort. ",
                                              "These ads can be posted on most auctions, ",
                                              "message boards and classifieds sites that allow ",
                                              "HTML.",
                                              "",
                                              "Click the next button, or hit ENTER to start your ",
                                              "new ad.",
                                              "",
                                              "If you are editing a previous ad simply go to the ",
                                              "page you need to edit."};
        // Neighbouring literals without a comma between them are one entry: the part ending in
        // "Set " and "Heading Color " make a single line, so this list has six lines, not seven. A
        // comma lost or added here changes the expected line breaks.
        QTest::newRow("Memo4")
            << "Memo4"
            << QStringList{"Enter the heading of your ad in the box above. ",
                           "",
                           "The heading appears in a larger font at the top of your ad. ",
                           "",
                           "You may also select a color for your heading by pressing the Set "
                           "Heading Color ",
                           "button."};
        // Line 6 is our own example address; its form is checked below.
        QTest::newRow("Memo5")
            << "Memo5"
            << QStringList{
                   "Enter the URL of an image to display under your title.",
                   "",
                   "The URL must include the full path to the file.",
                   "",
                   "For example:",
                   "(example)",
                   "",
                   "If you do not know how to save images to your server, contact your ISP. Most ",
                   "internet providers allow you some personal storage space and can help you get ",
                   "started."};
        // Four lines: the two literals around "so that a " and "space will be" join into the
        // third.
        QTest::newRow("Memo6") << "Memo6"
                               << QStringList{"Enter the description of your item or service.", "",
                                              "Enter a blank line between paragraphs so that a "
                                              "space will be inserted between ",
                                              "them."};
        QTest::newRow("Memo7")
            << "Memo7"
            << QStringList{
                   "Enter your shipping and payment policies. This information will be stored and ",
                   "added to the bottom of all your future ads."};
        QTest::newRow("Memo8")
            << "Memo8"
            << QStringList{"A Ruby Lane counter will tell you how many people viewed your item."};
        QTest::newRow("Memo2") << "Memo2"
                               << QStringList{"Pressing Next, or hitting ENTER will start the ",
                                              "spell checker. ",
                                              "",
                                              "The text in your heading, description and ",
                                              "shipping information will be checked.",
                                              "",
                                              "To skip this feature, click on the Done tab or ",
                                              "press the Finish button."};
        QTest::newRow("Memo3") << "Memo3"
                               << QStringList{"Press the Finish button to place your ad on the ",
                                              "Windows Clipboard!",
                                              "",
                                              "To place your ad go to the add a new item page ",
                                              "on the auction, classified ad or message board. ",
                                              "Fill in the required fields.",
                                              "",
                                              "When you are in the description field, the box ",
                                              "where you enter your ad text, you can do 1 of 2 ",
                                              "things to paste your ad, These are:",
                                              "1. Select \"Edit - Paste\" in your browser's menu.",
                                              "or",
                                              "2. Press and hold the CTRL key then the 'V' key. ",
                                              "Then release both.",
                                              "",
                                              "You will see some unrecognizable text. This is ",
                                              "normal."};
    }

    // Splitting at newlines gives the lines as written, however the memo wraps them on screen;
    // wrapping is left to everyLineFitsItsMemo. Blank lines survive the split as empty strings.
    void linesAsWritten()
    {
        QFETCH(QString, memo);
        QFETCH(QStringList, lines);
        TMainForm form;
        auto* edit = form.findChild<QPlainTextEdit*>(memo);
        QVERIFY(edit);
        // The layout tests find help texts by this flag, so a memo that lost it would drop out of
        // them unnoticed. Here it is looked up by name and fails.
        QVERIFY(edit->isReadOnly());
        QStringList actual = edit->toPlainText().split(u'\n');
        if (memo == "Memo5") {
            // Six blanks, then a full address of a picture on a host that can belong to nobody.
            static const QRegularExpression address(
                R"(^ {6}http://[a-z0-9.-]+\.example(/[A-Za-z0-9._-]+)+\.jpg$)");
            QVERIFY2(address.match(actual.value(5)).hasMatch(), qPrintable(actual.value(5)));
            // The checked address gives way to the row's placeholder, so the whole list can be
            // compared at once.
            actual[5] = "(example)";
        }
        QCOMPARE(actual, lines);
    }

    // The window's fonts: the one every Debian desktop has, and the desktop's own font both at
    // the size the window gives it and at the size the desktop gives it; in every language the
    // program speaks.
    void everyLineFitsItsMemo_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("language");
        QFont dejaVu(QStringLiteral("DejaVu Sans"));
        dejaVu.setPixelSize(13);
        // QFont takes any family name and falls back silently to another font; QFontInfo tells
        // which one is really used. Without this check, a machine lacking the font would measure a
        // different one under this label.
        QCOMPARE(QFontInfo(dejaVu).family(), QStringLiteral("DejaVu Sans"));
        QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        // A copy, so that the pixel size set on it leaves the desktop's own size in the other font
        // untouched.
        QFont systemAtWindowSize = system;
        systemAtWindowSize.setPixelSize(13);
        // Three rows for each language, one per font: two languages would give six rows. The
        // language is part of the label, which keeps the row names distinct.
        for (const QString& language : spokenLanguages()) {
            QTest::addRow("DejaVu Sans, %s", qPrintable(language)) << dejaVu << language;
            QTest::addRow("system font, desktop size, %s", qPrintable(language))
                << system << language;
            QTest::addRow("system font, window size, %s", qPrintable(language))
                << systemAtWindowSize << language;
        }
    }

    // Each line of a help text stays on one line, as written: no word wraps onto a line of its
    // own. Blanks at a line's end take no room (they never push a word over).
    void everyLineFitsItsMemo()
    {
        QFETCH(QFont, font);
        QFETCH(QString, language);
        // Made before the form so that the form is built under the row's language. Being declared
        // first, it is also destroyed last and stays in force for the form's whole life.
        const SpokenLanguage spoken(language);
        QVERIFY(spoken.isSpoken(language));
        TMainForm form;
        // Set before the form is shown, so the layout measured below is made with the row's font.
        // The metrics are then taken from the memo's own font, the one it really ended up with.
        form.setFont(font);
        QVERIFY(showAndActivate(form));
        for (QPlainTextEdit* memo : helpMemos(form)) {
            // Relies on each help memo being a direct child of its page: for a widget that is not
            // itself a page, indexOf finds no index.
            form.setActivePage(pages(form)->indexOf(memo->parentWidget()));
            const QFontMetricsF metrics(memo->font());
            const qreal room = roomForALine(*memo);
            // One text block is one written line, whatever number of rows it takes on screen.
            // Blank lines are measured too, with a width of 0.
            for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
                static const QRegularExpression trailingBlanks(QStringLiteral(" +$"));
                const QString shown = line.text().remove(trailingBlanks);
                const qreal width = metrics.horizontalAdvance(shown);
                QVERIFY2(width <= room,
                         qPrintable(QStringLiteral("%1, \"%2\": %3 pixels wide, room for %4")
                                        .arg(memo->objectName(), shown)
                                        .arg(width)
                                        .arg(room)));
                // The width above is calculated and says by how much a line misses; this asks the
                // layout whether it really wrapped. Both are needed, since the layout may break a
                // line that the calculation lets through.
                QVERIFY2(line.layout()->lineCount() == 1, qPrintable(shown));
            }
        }
    }

    // There is no font column here: the test measures with the font the form has by itself.
    void helpTextsFitTheirPlace_data() { addLanguageRows(); }

    // Every help text is shown whole in its place: nothing is cut off at the bottom.
    void helpTextsFitTheirPlace()
    {
        QFETCH(QString, language);
        const SpokenLanguage spoken(language);
        QVERIFY(spoken.isSpoken(language));
        TMainForm form;
        QVERIFY(showAndActivate(form));
        for (int page = 0; page < pages(form)->count(); ++page) {
            form.setActivePage(page);
            for (auto* memo : pages(form)->widget(page)->findChildren<QPlainTextEdit*>()) {
                // Fields the user types into are skipped, as their text may scroll.
                if (!memo->isReadOnly())
                    continue;
                const int needed = bottomOfText(*memo);
                // Text ending at 180 in a viewport 200 pixels high fits, and so does text ending
                // at exactly 200; at 201 the last line would be cut.
                QVERIFY2(needed <= memo->viewport()->height(),
                         qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                        .arg(memo->objectName())
                                        .arg(needed)
                                        .arg(memo->viewport()->height())));
            }
        }
    }
};

QTEST_MAIN(TestHelpTexts)
#include "test_help_texts.moc"
