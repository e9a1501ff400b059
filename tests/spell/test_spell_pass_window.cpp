// The spell-check pass on the real window, driven by Next on the Spelling page with a scripted
// component: the pages it shows, the texts it writes, the error box when a call fails, and the
// events the window answers while a long check goes on.
#include "../ui/MainFormTesting.h"
#include "ScriptedSpellComponent.h"
#include "SpellPassCases.h"
#include "ui/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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
        MainFormContext context;
        context.shippingDirectory = m_folder.path();
        context.createSpellComponent = [this](QWidget*) {
            ++componentsMade;
            auto component = std::make_unique<ScriptedSpellComponent>();
            speller = component.get();
            return component;
        };
        form = std::make_unique<TMainForm>(context);
        m_boxes = std::make_unique<MessageBox::ScopedHandler>([this](const MessageBox::Request& r) {
            speller->note(QStringLiteral("box %1: %2").arg(r.title, r.text));
            return QMessageBox::Ok;
        });
    }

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

    ScriptedSpellComponent* speller = nullptr;
    int componentsMade = 0;
    std::unique_ptr<TMainForm> form;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<MessageBox::ScopedHandler> m_boxes;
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
        QCOMPARE(window.speller->log.count("BeginPass"), 2);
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
                 (QStringList{"BeginPass", "page 1", "CheckText(helo)", "ResultCode -> -4",
                              "page 5", "ResumeCheck -> 0", "Text", "set Heading(hello)", "page 4",
                              "CheckText(Pay by cheque)", "ResultCode -> 0", "Text", "page 6"}));
        QCOMPARE(window.texts().heading, "hello");
        QCOMPARE(window.texts().shipping, "Pay by cheque");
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
