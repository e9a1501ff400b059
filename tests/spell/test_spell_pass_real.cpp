// Next on the Spelling page with the real spelling component, its dictionary (the small one
// beside these tests) and its dialog answered from the keyboard: corrections reach the fields,
// choices for the whole pass end with it, and a long text never stops the window answering.
#include "core/spell/VSSpell.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/SpellDialog.h"
#include "ui/services/MessageBox.h"

#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

// Answers each spelling dialog that opens with the next list of keys ("type:text" types text);
// a dialog beyond the list is cancelled, one that stays open after its keys is closed and
// counted, so a test fails rather than hangs.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(QList<QStringList> scripts) : m_scripts(std::move(scripts))
    {
        connect(&m_watch, &QTimer::timeout, this, &DialogAnswerer::answerOpenDialog);
        m_watch.start(5);
    }

    int dialogsSeen = 0;
    int dialogsStuck = 0;
    QStringList sentences; // the sentence each dialog showed, its word marked

private:
    void answerOpenDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QWidget* focus = QApplication::focusWidget();
        if (!dialog || QApplication::activeWindow() != dialog || !focus)
            return;
        if (dialog->property("answered").toBool()) {
            if (++m_ticksSinceAnswer > 200) {
                ++dialogsStuck;
                dialog->reject();
            }
            return;
        }
        dialog->setProperty("answered", true);
        m_ticksSinceAnswer = 0;
        ++dialogsSeen;
        if (auto* sentence = dialog->findChild<QLabel*>("SentenceLabel"))
            sentences << sentence->text();
        if (m_scripts.isEmpty()) {
            dialog->reject();
            return;
        }
        for (const QString& step : m_scripts.takeFirst()) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            if (step.startsWith("type:")) {
                QTest::keyClicks(target, step.sliced(5));
            } else {
                const QKeyCombination key = QKeySequence::fromString(step)[0];
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
            }
        }
    }

    QList<QStringList> m_scripts;
    QTimer m_watch;
    int m_ticksSinceAnswer = 0;
};

} // namespace

class TestSpellPassReal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TMainForm> m_form;
    TVSSpell* m_speller = nullptr;

    QLineEdit* heading() const { return control<QLineEdit>(*m_form, "Heading"); }
    QPlainTextEdit* description() const { return control<QPlainTextEdit>(*m_form, "Description"); }
    QPlainTextEdit* shipping() const { return control<QPlainTextEdit>(*m_form, "Shipping"); }

    void setTexts(const QString& h, const QString& d, const QString& s)
    {
        heading()->setText(h);
        description()->setPlainText(d);
        shipping()->setPlainText(s);
        m_form->LoadDefaults(); // clean again, as if the shipping text had just been loaded
    }

    void clickNextOnSpellingPage()
    {
        m_form->setActivePage(SpellingPage);
        QTest::mouseClick(control<QPushButton>(*m_form, "BitBtn22"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("DICPATH", TEST_DICTIONARY_DIR);
    }

    void init()
    {
        MainFormContext context;
        context.shippingDirectory = m_folder.path();
        context.createSpellComponent = [this](QWidget* window) {
            auto speller = std::make_unique<TVSSpell>(spellDialogPrompt(window),
                                                      m_folder.filePath("personal-words.txt"));
            m_speller = speller.get();
            return speller;
        };
        m_form = std::make_unique<TMainForm>(context);
        QVERIFY(showAndActivate(*m_form));
    }

    void cleanup() { m_form.reset(); }

    void correctionsReachTheFields()
    {
        setTexts("A good sellr", "This item is new\nVery good itme", "Ships free to the buyr");
        DialogAnswerer answers(
            {{"Return"}, {"Ctrl+A", "type:item", "Return"}, {"Ctrl+A", "type:buyer", "Return"}});

        clickNextOnSpellingPage();

        QCOMPARE(answers.dialogsSeen, 3);
        QCOMPARE(answers.dialogsStuck, 0);
        QVERIFY(answers.sentences[0].contains(">sellr<"));
        QVERIFY(answers.sentences[1].contains(">itme<"));
        QVERIFY(answers.sentences[2].contains(">buyr<"));
        QCOMPARE(heading()->text(), "A good seller");
        QCOMPARE(description()->toPlainText(), "This item is new\nVery good item");
        QCOMPARE(shipping()->toPlainText(), "Ships free to the buyer");
        QCOMPARE(m_form->activePage(), int(DonePage));
        QVERIFY(m_form->DefaultsChanged());
    }

    void escapeEndsThePass()
    {
        setTexts("A good sellr", "itme", "Ships free to the buyr");
        DialogAnswerer answers({{"Escape"}});

        clickNextOnSpellingPage();

        QCOMPARE(answers.dialogsSeen, 1);
        QCOMPARE(heading()->text(), "A good sellr");
        QCOMPARE(description()->toPlainText(), "itme");
        QCOMPARE(shipping()->toPlainText(), "Ships free to the buyr");
        QCOMPARE(m_form->activePage(), int(DonePage));
        QVERIFY(!m_form->DefaultsChanged());
    }

    // Change All on the heading holds for the description of the same pass, and for no later
    // pass.
    void changeAllHoldsForOnePass()
    {
        setTexts("sellr", "the sellr", "");
        DialogAnswerer answers({{"Alt+A"}, {"Escape"}});

        clickNextOnSpellingPage();
        QCOMPARE(answers.dialogsSeen, 1);
        QCOMPARE(heading()->text(), "seller");
        QCOMPARE(description()->toPlainText(), "the seller");

        description()->setPlainText("the sellr");
        clickNextOnSpellingPage();
        QCOMPARE(answers.dialogsSeen, 2);
        QCOMPARE(description()->toPlainText(), "the sellr");
    }

    // A long description is checked in time slices; between them the window handles its events.
    void longTextKeepsTheWindowAnswering()
    {
        m_speller->setTimeSlice(std::chrono::nanoseconds(0));
        QString text;
        for (int line = 0; line < 200; ++line)
            text += QStringLiteral("This is a very good item with a great price\n");
        setTexts("", text, "");
        QList<int> pagesSeen;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { pagesSeen << m_form->activePage(); });
        ticker.start(0);

        clickNextOnSpellingPage();
        ticker.stop();

        QVERIFY2(pagesSeen.contains(DescriptionPage),
                 "no event was handled while the description was being checked");
        QCOMPARE(description()->toPlainText(), text);
        QCOMPARE(m_form->activePage(), int(DonePage));
    }
};

QTEST_MAIN(TestSpellPassReal)
#include "test_spell_pass_real.moc"
