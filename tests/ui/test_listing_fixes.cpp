/*
 * Drives the preview's fix buttons through the real form: entries are filled in, the preview is
 * opened, and a click on a fix must change the form's own field. The preview follows the entries
 * with a delay, so the tests wait with QTRY_VERIFY until it shows the current ad before they look
 * for buttons or count findings. Undo, the ad that Finish puts on the clipboard, the saved listing
 * profile and the refusal on a read-only field are checked the same way.
 */
#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/mainwindow/PreviewOpener.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Entries with something to fix in three of them; the picture entries have nothing to fix.
void typeEntries(TMainForm& form)
{
    control<QLineEdit>(form, "Heading")->setText(QStringLiteral("Blue <b onclick=go()>vase</b>"));
    control<QLineEdit>(form, "Picture")->setText(QStringLiteral("https://pics.example/vase.jpg"));
    control<QPlainTextEdit>(form, "Description")
        ->setPlainText(QStringLiteral("Hand blown.<script>x()</script>\nTen inches tall."));
    control<QPlainTextEdit>(form, "Shipping")->setPlainText(QStringLiteral("Paid < 5 days"));
}

QString fieldText(const TMainForm& form, const QString& field)
{
    if (auto* line = form.findChild<QLineEdit*>(field))
        return line->text();
    // The temporary byte array lives until the end of the full expression, so the pointer is valid
    // during the call but must not be stored.
    return control<QPlainTextEdit>(form, field.toLatin1().constData())->toPlainText();
}

QWidget* previewWindow(TMainForm& form)
{
    return form.previewOpener()->preview()->widget();
}

// Both halves are needed: isBehind alone does not tell which ad is on show, so the shown ad is
// also compared with one composed afresh from the entries.
bool caughtUp(TMainForm& form)
{
    PreviewSurface* preview = form.previewOpener()->preview();
    return !preview->isBehind() && preview->shownAd() == ComposeAd(form.adContent());
}

// Searches by accessible name, because the visible text has its ampersands doubled. A disabled
// button counts as absent and gives null. The tests ask again each time instead of holding the
// pointer while the preview refreshes.
QPushButton* fixButton(TMainForm& form, const QString& label)
{
    for (QPushButton* button : previewWindow(form)->findChildren<QPushButton*>("FixButton")) {
        if (button->accessibleName() == label && button->isEnabled())
            return button;
    }
    return nullptr;
}

// The findings listed about the seller's texts: those about pictures come and go as the
// fetches fail.
std::size_t textFindings(TMainForm& form)
{
    std::size_t count = 0;
    for (const QLabel* row : previewWindow(form)->findChildren<QLabel*>("FindingText")) {
        const QString line = row->text();
        if (line.contains(u"· Heading:") || line.contains(u"· Description:") ||
            line.contains(u"· Shipping And Payment Info:"))
            ++count;
    }
    return count;
}

const QString profileKey = QStringLiteral("Preview/ListingProfile");

} // namespace

class TestListingFixes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LocalNetworkOnly::install(); }

    void init()
    {
        QSettings settings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
        // profileKept saves another profile; left in the settings, it would carry over into later
        // tests and into the next run, where eBay is expected as the starting choice.
        settings.remove(profileKey);
    }

    // Each fix edits its own field and nothing else; Finish gives exactly the entries' ad; Ctrl+Z
    // in the field takes the fix back, and the finding returns.
    void fixIsAnEditOfItsField_data()
    {
        // The label is the button's accessible name, the field is the entry's object name, and the
        // fixed text is the entire field after the click, including the " now" typed beforehand.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("event attribute in the heading") << "Remove onclick"
                                                        << "Heading"
                                                        << "Blue <b>vase</b> now";
        QTest::newRow("script in the description") << "Remove <script>"
                                                   << "Description"
                                                   << "Hand blown.\nTen inches tall. now";
        // This fix adds text instead of removing it. The summary in front is the description
        // without the script and with the line break turned into a blank; the description after it
        // stays as typed, script included.
        QTest::newRow("mobile summary")
            << "Add a mobile summary"
            << "Description"
            << R"(<div vocab="https://schema.org/" typeof="Product"><span property="description">)"
               "Hand blown. Ten inches tall. now</span></div>"
               "Hand blown.<script>x()</script>\nTen inches tall. now";
        QTest::newRow("less-than sign in the shipping text") << "Write &lt;"
                                                             << "Shipping"
                                                             << "Paid &lt; 5 days now";
    }

    void fixIsAnEditOfItsField()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        QFETCH(QString, fixed);
        // Declared before the form and so removed after it: the directory has to outlive the form
        // that was given a path inside it. Each row gets its own history.
        QTemporaryDir history;
        MainFormContext context = withModules();
        context.historyPath = history.filePath(QStringLiteral("history.sqlite"));
        TMainForm form(context);
        QVERIFY(showAndActivate(form));
        typeEntries(form);
        // Typed by the seller: an undo step of its own before the fix.
        QWidget* entry = control<QWidget>(form, field.toLatin1().constData());
        entry->setFocus();
        // Ctrl+End reaches the end of the whole text, also in a field of several lines.
        QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(entry, " now");
        const QString typed = fieldText(form, field);
        const AdContent before = form.adContent();

        form.previewOpener()->openPreview();
        QTRY_VERIFY(caughtUp(form));
        QTRY_VERIFY(fixButton(form, label));
        // Counted before the click, as the base for the check that exactly one finding goes away.
        const std::size_t findings = textFindings(form);
        QTest::mouseClick(fixButton(form, label), Qt::LeftButton);

        QCOMPARE(fieldText(form, field), fixed);
        QTRY_VERIFY(caughtUp(form));
        QTRY_COMPARE(textFindings(form), findings - 1);
        QVERIFY(!fixButton(form, label));
        // Every other entry as it was; Finish gives the ad of the entries, byte for byte.
        AdContent expected = before;
        // The ad's content holds its texts in the locale's 8-bit form, so the expected text is
        // converted the same way.
        const std::string fixedText = fixed.toLocal8Bit().toStdString();
        if (field == u"Heading")
            expected.Heading = fixedText;
        else if (field == u"Description")
            expected.Description = fixedText;
        else
            expected.Shipping = fixedText;
        QCOMPARE(ComposeAd(form.adContent()), ComposeAd(expected));
        // Finish shows a message box, which is answered here so that the test does not stop at it.
        AnsweredBoxes boxes;
        form.setActivePage(DonePage);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLocal8Bit(ComposeAd(expected)));

        // Ctrl+Z in the field: one step back, to the text as typed.
        entry->setFocus();
        // Works only if the fix went in as a single undoable edit: setText or setPlainText would
        // have cleared the field's undo history.
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fieldText(form, field), typed);
        QCOMPARE(ComposeAd(form.adContent()), ComposeAd(before));
        QTRY_VERIFY(caughtUp(form));
        QTRY_VERIFY(fixButton(form, label));
    }

    // The choice of profile is kept in Plakaro.conf and comes back in the next run's preview.
    void profileKept()
    {
        {
            // This form is gone before the second one is made, so the choice can reach the second
            // only through the settings.
            TMainForm form(withModules());
            QVERIFY(showAndActivate(form));
            typeEntries(form);
            form.previewOpener()->openPreview();
            QTRY_VERIFY(caughtUp(form));
            const std::size_t underEbay = textFindings(form);
            auto* choice = previewWindow(form)->findChild<QComboBox*>("ListingProfile");
            QCOMPARE(choice->currentText(), QStringLiteral("eBay"));
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Down);
            // Read at once through a new QSettings object, so the choice must be saved when it is
            // made, not when the form closes. The stored value is an identifier, not the name
            // shown in the list.
            QCOMPARE(
                QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro")).value(profileKey),
                QVariant(QStringLiteral("other-html")));
            QTRY_VERIFY(caughtUp(form));
            QTRY_VERIFY(textFindings(form) < underEbay);
        }
        TMainForm again(withModules());
        again.previewOpener()->openPreview();
        QCOMPARE(previewWindow(again)->findChild<QComboBox*>("ListingProfile")->currentText(),
                 QStringLiteral("Other HTML site"));
    }

    // While the spelling is checked the texts are read-only, and so they are to the fixes.
    void noFixWhileReadOnly()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        typeEntries(form);
        form.previewOpener()->openPreview();
        QTRY_VERIFY(caughtUp(form));
        QTRY_VERIFY(fixButton(form, "Write &lt;"));
        // Shown as written, "&lt;" and all, with no shortcut letter taken from it.
        QCOMPARE(fixButton(form, "Write &lt;")->text(), QStringLiteral("Write &&lt;"));
        QVERIFY(QKeySequence::mnemonic(fixButton(form, "Write &lt;")->text()).isEmpty());
        // No spelling check runs here; the flag is set by hand, so the fix has to go by the
        // field's own state.
        control<QPlainTextEdit>(form, "Shipping")->setReadOnly(true);
        // fixButton returns enabled buttons only, so the click does arrive: the refusal shows in
        // the unchanged text and the status line, not in a greyed button.
        QTest::mouseClick(fixButton(form, "Write &lt;"), Qt::LeftButton);
        QCOMPARE(fieldText(form, "Shipping"), QStringLiteral("Paid < 5 days"));
        QCOMPARE(previewWindow(form)->findChild<QLabel*>("FixStatus")->text(),
                 QStringLiteral("“Shipping And Payment Info” cannot be changed while its spelling "
                                "is checked."));
    }
};

QTEST_MAIN(TestListingFixes)
#include "test_listing_fixes.moc"
