// The spell-check pass on the real window, driven by Next on the Spelling page with a scripted
// component: the pages it shows, the texts it writes, the error box when a call fails, and the
// events the window answers while a long check goes on.
#include "tests/AnsweredBoxes.h"
#include "tests/spell/ScriptedSpellComponent.h"
#include "tests/spell/SpellPassCases.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/MessageBox.h"

#include "modules/history/AdHistory.h"
#include "ui/history/RecentAdsWindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace spellpass_cases;

namespace {

// A main window whose spelling component is a scripted one, with every page change, every
// change of the three texts and every error box written into the component's log.
class ScriptedWindow
{
public:
    ScriptedWindow()
    {
        MainFormContext context = withModules();
        context.shippingDirectory = m_folder.path();
        context.historyPath = historyPath();
        context.createSpellComponent = [this](QWidget*) {
            ++componentsMade;
            auto component = std::make_unique<ScriptedSpellComponent>();
            speller = component.get();
            return component;
        };
        form = std::make_unique<TMainForm>(context);
        boxes.onShown = [this](const MessageBox::Request& r) {
            speller->note(QStringLiteral("box %1: %2").arg(r.title, r.text));
        };
    }

    QString historyPath() const { return m_folder.filePath(QStringLiteral("history.sqlite")); }

    void setTexts(const Texts& texts)
    {
        heading()->setText(texts.heading);
        description()->setPlainText(texts.description);
        shipping()->setPlainText(texts.shipping);
    }

    Texts texts() const
    {
        return {heading()->text(), description()->toPlainText(), shipping()->toPlainText()};
    }

    // From here on, page changes and text changes go into the log.
    void logChanges()
    {
        QStringList& log = speller->log;
        QObject::connect(pages(*form), &QTabWidget::currentChanged, form.get(),
                         [&log](int index) { log << QStringLiteral("page %1").arg(index); });
        QObject::connect(heading(), &QLineEdit::textChanged, form.get(), [&log](const QString& t) {
            log << QStringLiteral("set Heading(%1)").arg(t);
        });
        for (QPlainTextEdit* memo : {description(), shipping()}) {
            QObject::connect(memo, &QPlainTextEdit::textChanged, form.get(), [&log, memo] {
                log << QStringLiteral("set %1(%2)").arg(memo->objectName(), memo->toPlainText());
            });
        }
    }

    // Next on the Spelling page, clicked as the user does; the page must be active.
    void clickNextOnSpellingPage()
    {
        QTest::mouseClick(control<QPushButton>(*form, "BitBtn22"), Qt::LeftButton);
    }

    QLineEdit* heading() const { return control<QLineEdit>(*form, "Heading"); }
    QPlainTextEdit* description() const { return control<QPlainTextEdit>(*form, "Description"); }
    QPlainTextEdit* shipping() const { return control<QPlainTextEdit>(*form, "Shipping"); }
    QList<QWidget*> entries() const { return {heading(), description(), shipping()}; }

    ScriptedSpellComponent* speller = nullptr;
    int componentsMade = 0;
    std::unique_ptr<TMainForm> form;
    // How a message box with this button is answered; others get OK.
    // Boxes are noted in the component's log, beside its calls, and answered as `whenNoneLeft`
    // says.
    AnsweredBoxes boxes;

private:
    QTemporaryDir m_folder;
};

// Marks in the log the moment queued events run: when the pass dispatches pending events the
// mark lands right after the code that asked for it, otherwise only after the click.
void markEventsAfterEachMinusFour(ScriptedWindow& window)
{
    ScriptedSpellComponent& speller = *window.speller;
    speller.onCode = [&speller, form = window.form.get()](SpellComponent::Code code) {
        if (code == SpellCode::EventsWaiting)
            QTimer::singleShot(0, form, [&speller] { speller.note(QStringLiteral("events")); });
    };
}

// Runs `whilePaused` once, while the pass lets events run at the first -4 it is handed.
void duringTheFirstPause(ScriptedWindow& window, std::function<void()> whilePaused)
{
    ScriptedSpellComponent& speller = *window.speller;
    speller.onCode = [&speller, form = window.form.get(),
                      whilePaused = std::move(whilePaused)](SpellComponent::Code code) mutable {
        if (code != SpellCode::EventsWaiting || !whilePaused)
            return;
        QTimer::singleShot(0, form, std::move(whilePaused));
        whilePaused = nullptr;
    };
}

bool isReadOnly(const QWidget* entry)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(entry))
        return line->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(entry)->isReadOnly();
}

QColor background(const QWidget* entry)
{
    return entry->palette().color(QPalette::Active, QPalette::Base);
}

// What the user does to a field: puts the cursor in it, selects everything, types over it,
// deletes a character and pastes.
void typeInto(QWidget* entry)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, QStringLiteral("typed"));
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

// A tab, Next, Back and Cancel, noting the page each leaves active, then Finish.
QList<int> clickThroughThePages(TMainForm& form)
{
    QList<int> pages;
    QTest::mouseClick(tabStrip(form), Qt::LeftButton, {},
                      tabStrip(form)->tabRect(ImagePage).center());
    pages << form.activePage();
    QTest::mouseClick(control<QPushButton>(form, "BitBtn10"), Qt::LeftButton); // Next
    pages << form.activePage();
    QTest::mouseClick(control<QPushButton>(form, "BitBtn13"), Qt::LeftButton); // Back
    pages << form.activePage();
    QTest::mouseClick(control<QPushButton>(form, "BitBtn11"), Qt::LeftButton); // Cancel
    pages << form.activePage();
    form.setActivePage(DonePage);
    QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton); // Finish
    return pages;
}

QString textOf(const QWidget* entry)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(entry))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(entry)->toPlainText();
}

} // namespace

class TestSpellPassWindow : public QObject
{
    Q_OBJECT

private slots:
    void pass_data() { addRowsAsTestData(); }

    void pass()
    {
        QFETCH(int, row);
        const Row& r = rows()[static_cast<std::size_t>(row)];
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts(r.before);
        window.form->LoadDefaults(); // clean again, as if the shipping text had just been loaded
        window.form->setActivePage(SpellingPage);
        ScriptedSpellComponent& speller = *window.speller;
        speller.codes.assign(r.codes.begin(), r.codes.end());
        speller.corrections = r.corrections;
        speller.failingCall = r.failingCall;
        speller.failingOccurrence = r.failingOccurrence;
        markEventsAfterEachMinusFour(window);
        window.logChanges();

        window.clickNextOnSpellingPage();

        QStringList expected = r.expectedLog;
        if (!r.failingCall.isEmpty())
            expected << QStringLiteral("box Plakaro: The dictionary could not be read.");
        QCOMPARE(speller.log, expected);
        QCOMPARE(window.texts().heading, r.after.heading);
        QCOMPARE(window.texts().description, r.after.description);
        QCOMPARE(window.texts().shipping, r.after.shipping);
        QCOMPARE(window.form->activePage(), int(r.finalPage));
        // Only a real change of the shipping text changes the defaults.
        QCOMPARE(window.form->DefaultsChanged(), r.after.shipping != r.before.shipping);
        QVERIFY2(speller.codes.empty(), "the pass stopped before the script's end");
    }

    // One component, made with the window, serves every pass; each pass tells it so.
    void oneComponentForEveryPass()
    {
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"helo", "", ""});
        window.speller->codes = {0, 0};
        for (int pass = 0; pass < 2; ++pass) {
            window.form->setActivePage(SpellingPage);
            window.clickNextOnSpellingPage();
        }
        QCOMPARE(window.componentsMade, 1);
        QCOMPARE(window.speller->log.count("beginPass"), 2);
        QCOMPARE(window.speller->log.count("CheckText(helo)"), 2);
    }

    // While a long check lets the window answer events, the user can reach the Spelling page
    // and press Next again: that must not start a second pass on the component in use.
    void nextDuringAPassStartsNoSecondPass()
    {
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"helo", "", "Pay by cheque"});
        window.form->setActivePage(SpellingPage);
        ScriptedSpellComponent& speller = *window.speller;
        speller.codes = {SpellCode::EventsWaiting, 0, 0};
        speller.corrections = {{"helo", "hello"}};
        bool clicked = false;
        speller.onCode = [&](SpellComponent::Code code) {
            if (code != SpellCode::EventsWaiting)
                return;
            QTimer::singleShot(0, window.form.get(), [&] {
                window.form->setActivePage(SpellingPage);
                window.clickNextOnSpellingPage();
                clicked = true;
            });
        };
        window.logChanges();

        window.clickNextOnSpellingPage();

        QVERIFY(clicked);
        QCOMPARE(speller.log,
                 (QStringList{"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -4",
                              "page 5", "ResumeCheck -> 0", "Text", "set Heading(hello)", "page 4",
                              "CheckText(Pay by cheque)", "ResultCode -> 0", "Text", "page 6"}));
        QCOMPARE(window.texts().heading, "hello");
        QCOMPARE(window.texts().shipping, "Pay by cheque");
    }

    // Open in the Recent Ads window while the pass lets events run between slices: the texts
    // belong to the pass, so the entries stay as they are and the window only beeps.
    void openFromRecentAdsDuringAPassChangesNothing()
    {
        ScriptedWindow window;
        AdContent recorded;
        recorded.Heading = "Recorded vase";
        recorded.Picture = "https://pictures.example/a.jpg";
        recorded.Description = "Recorded description";
        QVERIFY(AdHistory(window.historyPath())
                    .record(recorded, "<b>recorded</b>", QDateTime::currentDateTimeUtc()));
        QVERIFY(showAndActivate(*window.form));
        QTest::keyClick(window.form.get(), Qt::Key_H, Qt::ControlModifier);
        RecentAdsWindow* recentAds = window.form->recentAdsWindow();
        QVERIFY(recentAds);
        QTRY_COMPARE(
            recentAds->findChild<QListView*>(QStringLiteral("adList"))->model()->rowCount(), 1);
        window.setTexts({"helo", "", "Pay by cheque"});
        window.form->setActivePage(SpellingPage);
        ScriptedSpellComponent& speller = *window.speller;
        speller.codes = {SpellCode::EventsWaiting, 0, 0};
        speller.corrections = {{"helo", "hello"}};
        bool opened = false;
        duringTheFirstPause(window, [&] {
            QTest::keyClick(recentAds->findChild<QWidget*>(QStringLiteral("searchField")),
                            Qt::Key_Return);
            opened = true;
        });
        window.logChanges();

        window.clickNextOnSpellingPage();

        QVERIFY(opened);
        QCOMPARE(speller.log,
                 (QStringList{"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -4",
                              "ResumeCheck -> 0", "Text", "set Heading(hello)", "page 4",
                              "CheckText(Pay by cheque)", "ResultCode -> 0", "Text", "page 6"}));
        QCOMPARE(window.texts().heading, "hello");
        QCOMPARE(window.texts().description, "");
        QCOMPARE(control<QLineEdit>(*window.form, "Picture")->text(), QString());
    }

    // While the pass lets events run, the three texts take no typing: what the user types then
    // would be overwritten when the checked text is written back. They look read-only and keep
    // their focus, and the buttons and tabs do what they always do; after the pass each text
    // holds exactly its checked text and takes typing again.
    void textsTakeNoTypingWhileAPassRuns_data()
    {
        QTest::addColumn<std::vector<SpellComponent::Code>>("codes");
        QTest::newRow("pause in the heading") << std::vector<SpellComponent::Code>{-4, 0, 0, 0};
        QTest::newRow("pause in the description") << std::vector<SpellComponent::Code>{0, -4, 0, 0};
        QTest::newRow("pause in the shipping text")
            << std::vector<SpellComponent::Code>{0, 0, -4, 0};
    }

    void textsTakeNoTypingWhileAPassRuns()
    {
        QFETCH(std::vector<SpellComponent::Code>, codes);
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"helo", "teh item", "Pay by cheque"});
        window.form->setActivePage(SpellingPage);
        window.speller->codes.assign(codes.begin(), codes.end());
        window.speller->corrections = {{"helo", "hello"}, {"teh item", "the item"}};
        QList<QColor> usualLook;
        for (QWidget* entry : window.entries())
            usualLook << background(entry);

        QStringList whilePaused;
        QList<int> pages;
        duringTheFirstPause(window, [&] {
            for (QWidget* entry : window.entries()) {
                typeInto(entry);
                whilePaused << QStringLiteral("%1 read-only %2, focus %3, looks read-only %4")
                                   .arg(entry->objectName())
                                   .arg(isReadOnly(entry))
                                   .arg(entry->hasFocus())
                                   .arg(background(entry) != usualLook[whilePaused.size()]);
            }
            pages = clickThroughThePages(*window.form);
        });
        window.clickNextOnSpellingPage();

        QCOMPARE(whilePaused, (QStringList{"Heading read-only 1, focus 1, looks read-only 1",
                                           "Description read-only 1, focus 1, looks read-only 1",
                                           "Shipping read-only 1, focus 1, looks read-only 1"}));
        QCOMPARE(pages, (QList<int>{ImagePage, DescriptionPage, ImagePage, StartPage}));
        QVERIFY(window.speller->log.contains(QStringLiteral("box Information: ") + adReadyMessage));
        QCOMPARE(window.texts().heading, "hello");
        QCOMPARE(window.texts().description, "the item");
        QCOMPARE(window.texts().shipping, "Pay by cheque");
        for (int i = 0; i < window.entries().size(); ++i) {
            QWidget* entry = window.entries()[i];
            QVERIFY2(!isReadOnly(entry), qPrintable(entry->objectName()));
            QCOMPARE(background(entry), usualLook[i]);
            entry->setFocus();
            QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(entry, QStringLiteral("!"));
            QVERIFY2(textOf(entry).endsWith(u'!'), qPrintable(entry->objectName()));
        }
    }

    // However the pass ends, the texts take typing again afterwards.
    void textsEditableAgainHoweverThePassEnds_data()
    {
        QTest::addColumn<std::vector<SpellComponent::Code>>("codes");
        QTest::addColumn<QString>("failingCall");
        QTest::newRow("to its end") << std::vector<SpellComponent::Code>{0, 0, 0} << QString();
        QTest::newRow("cancelled in the dialog")
            << std::vector<SpellComponent::Code>{Misspelled, Cancelled} << QString();
        QTest::newRow("a failed component call")
            << std::vector<SpellComponent::Code>{Misspelled} << "PopupWordMisspelled(1)";
    }

    void textsEditableAgainHoweverThePassEnds()
    {
        QFETCH(std::vector<SpellComponent::Code>, codes);
        QFETCH(QString, failingCall);
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"helo", "teh item", "Pay by cheque"});
        window.form->setActivePage(SpellingPage);
        window.speller->codes.assign(codes.begin(), codes.end());
        window.speller->failingCall = failingCall;
        QList<bool> readOnlyWhileChecking;
        window.speller->onCode = [&](SpellComponent::Code) {
            readOnlyWhileChecking << isReadOnly(window.heading());
        };

        window.clickNextOnSpellingPage();

        QVERIFY(!readOnlyWhileChecking.isEmpty());
        QVERIFY(!readOnlyWhileChecking.contains(false));
        for (QWidget* entry : window.entries())
            QVERIFY2(!isReadOnly(entry), qPrintable(entry->objectName()));
    }

    // Closing the window while the pass lets events run ends the pass as Cancel would: the
    // corrections so far stay, no later text is checked, the Done page shows. Only then is the
    // closing question asked, as usual.
    void closingDuringAPassEndsItFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("No") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void closingDuringAPassEndsItFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"helo", "teh item", "Pay by cheque"}); // a changed shipping text
        window.form->setActivePage(SpellingPage);
        window.boxes.whenNoneLeft = QMessageBox::StandardButton(answer);
        window.speller->codes = {EventsWaiting, 0, 0, 0};
        window.speller->corrections = {{"helo", "hello"}};
        duringTheFirstPause(window, [&] {
            window.speller->note(QStringLiteral("close"));
            window.form->close(); // what the title bar's close button does
            window.speller->note(QStringLiteral("visible %1").arg(window.form->isVisible()));
        });
        window.logChanges();

        window.clickNextOnSpellingPage();

        QCOMPARE(window.speller->log,
                 (QStringList{"beginPass", "page 1", "CheckText(helo)", "ResultCode -> -4", "close",
                              "visible 1", "Text", "set Heading(hello)", "page 6",
                              "box Confirm: Save changes to defaults?"}));
        QCOMPARE(window.form->isVisible(), !closed);
        QCOMPARE(window.texts().heading, "hello");
        QCOMPARE(window.form->activePage(), int(DonePage));
        QVERIFY(!isReadOnly(window.heading()));
    }

    // A correction is written back as an edit of the field: Ctrl+Z there gives back the text
    // from before the correction, and then what was typed before the check.
    void correctionCanBeUndone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("page");
        QTest::newRow("Heading") << "Heading" << int(HeadingPage);
        QTest::newRow("Description") << "Description" << int(DescriptionPage);
        QTest::newRow("Shipping") << "Shipping" << int(ShippingPage);
    }

    void correctionCanBeUndone()
    {
        QFETCH(QString, field);
        QFETCH(int, page);
        ScriptedWindow window;
        QVERIFY(showAndActivate(*window.form));
        window.setTexts({"", "", ""});
        window.form->setActivePage(page);
        auto* entry = control<QWidget>(*window.form, qPrintable(field));
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("Blue"));
        QTest::keyClick(entry, Qt::Key_Home);
        QTest::keyClicks(entry, QStringLiteral("vsae "));
        QCOMPARE(textOf(entry), QStringLiteral("vsae Blue"));
        window.speller->codes = {0};
        window.speller->corrections = {{"vsae Blue", "vase Blue"}};
        window.form->setActivePage(SpellingPage);

        window.clickNextOnSpellingPage();

        QCOMPARE(textOf(entry), QStringLiteral("vase Blue"));
        window.form->setActivePage(page);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(entry), QStringLiteral("vsae Blue"));
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(entry), QStringLiteral("Blue"));
    }
};

QTEST_MAIN(TestSpellPassWindow)
#include "test_spell_pass_window.moc"
