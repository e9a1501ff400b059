/*
 * Opens the real misspelled-word dialog over a small window and answers it from within. A dialog
 * runs its own event loop inside driveCheck(), so a test cannot act on it after that call; instead
 * onEachDialog() queues steps beforehand and the m_watch timer hands them out, one per dialog.
 * Steps press keys, close the dialog or copy what it shows into local variables, and the
 * comparisons follow once driveCheck() has returned. init() builds a new window and component for
 * each run, and cleanup() stops the timer.
 */
#include "tests/spell/SpellDriver.h"

#include "core/spell/VSSpell.h"
#include "ui/dialogs/SpellDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace SpellCode;

// The misspelled-word dialog as a user meets it, answered from the keyboard.
class TestSpellDialog : public QObject
{
    Q_OBJECT

private:
    using DialogStep = std::function<void(QDialog*)>;

    QTemporaryDir m_folder;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<TVSSpell> m_component;
    QList<DialogStep> m_steps;
    QTimer m_watch;
    int m_dialogsSeen = 0;
    // Timer ticks since the current dialog got its step. Past 100 of them, at 5 ms each about half
    // a second, the dialog counts as stuck.
    int m_ticksSinceAnswer = 0;
    bool m_stuck = false;

    QString personalListPath() const { return m_folder.filePath("personal-words.txt"); }

    // Each spelling dialog that opens (in its own event loop) gets the next step.
    void onEachDialog(QList<DialogStep> steps)
    {
        // The timer has to run before the check starts, as the check does not return while a
        // dialog is open.
        m_steps = std::move(steps);
        m_watch.start();
    }

    // Keys reach a dialog only once it is the active window with its focus set.
    void answerOpenDialog()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || QApplication::activeWindow() != dialog || !QApplication::focusWidget())
            return;
        if (dialog->property("answered").toBool()) {
            // The keys did not close it: end it here so the test fails instead of hanging.
            if (++m_ticksSinceAnswer > 100) {
                m_stuck = true;
                dialog->reject();
            }
            return;
        }
        ++m_dialogsSeen;
        m_ticksSinceAnswer = 0;
        // Marked before the step runs, so that a tick arriving in the middle of it cannot hand out
        // a second step. The mark sits on the dialog itself, so a newly created dialog starts
        // without one.
        dialog->setProperty("answered", true);
        // An unplanned dialog is cancelled so that the run ends. It has been counted by then,
        // which lets a test notice it through m_dialogsSeen.
        if (m_steps.isEmpty()) {
            dialog->reject();
            return;
        }
        m_steps.takeFirst()(dialog);
    }

    // Looks up the focus anew for each key, since an earlier one such as Tab or Alt+S may have
    // moved it. Falls back to the dialog when nothing has the focus.
    static QWidget* focusIn(QDialog* dialog)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : dialog;
    }

    // Keys as QKeySequence writes them ("Return", "Alt+I", "Ctrl+A"); "type:text" types text.
    static DialogStep keys(const QStringList& script)
    {
        // The script is captured by copy because the step runs later, when the caller's list may
        // be gone.
        return [script](QDialog* dialog) {
            for (const QString& step : script) {
                if (step.startsWith("type:")) {
                    QTest::keyClicks(focusIn(dialog), step.sliced(5));
                    continue;
                }
                // A step holds one key combination, so the first of the sequence is enough:
                // "Ctrl+A" becomes the A key with the Ctrl modifier.
                const QKeyCombination key = QKeySequence::fromString(step)[0];
                QTest::keyClick(focusIn(dialog), key.key(), key.keyboardModifiers());
            }
        };
    }

    // Finds a control by type and object name. The result is null if no child matches, so the
    // names used here must stay equal to those the dialog sets.
    template <typename T> static T* control(QDialog* dialog, const char* name)
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("DICPATH", TEST_DICTIONARY_DIR);
        m_watch.setInterval(5);
        connect(&m_watch, &QTimer::timeout, this, &TestSpellDialog::answerOpenDialog);
    }

    void init()
    {
        QFile::remove(personalListPath());
        m_window = std::make_unique<QWidget>();
        m_window->setWindowTitle("Plakaro");
        m_window->setGeometry(120, 90, 542, 346);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_component =
            std::make_unique<TVSSpell>(spellDialogPrompt(m_window.get()), personalListPath());
        m_dialogsSeen = 0;
        m_stuck = false;
    }

    void cleanup()
    {
        QVERIFY2(!m_stuck, "a dialog stayed open after its keys");
        m_watch.stop();
        // The component goes first, because its prompt was made with a pointer to the window.
        m_component.reset();
        m_window.reset();
    }

    void keysAnswerTheDialog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("Enter changes to the first suggestion")
            << "a sellr item" << QStringList{"Return"} << "a seller item"
            << QList<int>{Misspelled, ReadyToResume, 1};
        // These keys act on the replacement field without moving to it first, so it must have the
        // focus when the dialog opens.
        QTest::newRow("typed replacement")
            << "a sellr item" << QStringList{"Ctrl+A", "type:vendor", "Return"} << "a vendor item"
            << QList<int>{Misspelled, ReadyToResume, 1};
        // Two dialogs open: "an" is ignored, then "itemz" is changed to the list entry reached
        // with Down. That makes two pairs of codes but one change.
        QTest::newRow("another suggestion from the list")
            << "an itemz" << QStringList{"Alt+S", "Down", "Return"} << "an items"
            << QList<int>{Misspelled, ReadyToResume, Misspelled, ReadyToResume, 1};
        QTest::newRow("Enter ignores with the field emptied")
            << "a sellr item" << QStringList{"Ctrl+A", "Backspace", "Return"} << "a sellr item"
            << QList<int>{Misspelled, ReadyToResume, 0};
        QTest::newRow("Alt+C changes") << "sellr" << QStringList{"Alt+C"} << "seller"
                                       << QList<int>{Misspelled, ReadyToResume, 1};
        QTest::newRow("Alt+A changes all")
            << "sellr, sellr" << QStringList{"Alt+A"} << "seller, seller"
            << QList<int>{Misspelled, ReadyToResume, 2};
        QTest::newRow("Alt+I ignores") << "sellr" << QStringList{"Alt+I"} << "sellr"
                                       << QList<int>{Misspelled, ReadyToResume, 0};
        QTest::newRow("Alt+G ignores all") << "sellr sellr" << QStringList{"Alt+G"} << "sellr sellr"
                                           << QList<int>{Misspelled, ReadyToResume, 0};
        QTest::newRow("Escape cancels") << "sellr itm" << QStringList{"Escape"} << "sellr itm"
                                        << QList<int>{Misspelled, Cancelled};
        // Going back one step from the first focus must land on the Cancel button; Space then
        // presses it.
        QTest::newRow("Cancel button from the keyboard")
            << "sellr itm" << QStringList{"Shift+Tab", "Space"} << "sellr itm"
            << QList<int>{Misspelled, Cancelled};
    }

    void keysAnswerTheDialog()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, script);
        QFETCH(QString, result);
        QFETCH(QList<int>, codes);
        // "an" is not in the test dictionary: the list row ignores it first.
        QList<DialogStep> steps;
        if (text.startsWith("an "))
            steps << keys({"Alt+I"});
        steps << keys(script);
        onEachDialog(steps);
        const DrivenCheck run = driveCheck(*m_component, text);
        QCOMPARE(run.text, result);
        QCOMPARE(run.codes, codes);
        QCOMPARE(m_dialogsSeen, codes.count(Misspelled));
    }

    void theCloseButtonCancels()
    {
        onEachDialog({[](QDialog* dialog) { dialog->close(); }});
        const DrivenCheck run = driveCheck(*m_component, "sellr");
        QCOMPARE(run.codes, (QList<int>{Misspelled, Cancelled}));
    }

    void addToDictionaryFromTheKeyboard()
    {
        // One step for two words: once "zork" is added, its second place must not open a dialog.
        onEachDialog({keys({"Alt+D"})});
        QCOMPARE(driveCheck(*m_component, "zork zork").codes,
                 (QList<int>{Misspelled, ReadyToResume, 0}));
        QFile file(personalListPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("zork\n"));
    }

    void showsTheWordInItsSentenceWithSuggestions()
    {
        QString sentence;
        QString changeTo;
        QStringList suggestions;
        QString title;
        QString announced;
        bool changeEnabled = false;
        // The step just collects values. A failing QCOMPARE in here would leave only the lambda,
        // with the dialog still open.
        onEachDialog({[&](QDialog* dialog) {
            title = dialog->windowTitle();
            if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog))
                announced = accessible->text(QAccessible::Description);
            sentence = control<QLabel>(dialog, "SentenceLabel")->text();
            changeTo = control<QLineEdit>(dialog, "ChangeToEdit")->text();
            auto* list = control<QListWidget>(dialog, "SuggestionsList");
            for (int row = 0; row < list->count(); ++row)
                suggestions << list->item(row)->text();
            changeEnabled = control<QPushButton>(dialog, "ChangeButton")->isEnabled();
            dialog->reject();
        }});
        // "co", "Next" and "one" are not in the test dictionary either, but the rejection at
        // "sellr" ends the check before them. The label shows the middle sentence without its
        // neighbours, and as it holds HTML, the "&" has to be escaped.
        driveCheck(*m_component, "Good item.\r\nThe sellr & co. Next one.");
        QCOMPARE(title, QStringLiteral("Spelling"));
        QCOMPARE(sentence,
                 QStringLiteral("The <b><font color=\"#c00000\">sellr</font></b> &amp; co."));
        QCOMPARE(changeTo, QStringLiteral("seller"));
        QCOMPARE(suggestions.value(0), QStringLiteral("seller"));
        QVERIFY(changeEnabled);
        // A screen reader announces the word and its sentence as plain text.
        QCOMPARE(announced,
                 QStringLiteral("Not in dictionary: “sellr”. Sentence: The sellr & co."));
    }

    void withoutSuggestionsChangeIsOff()
    {
        // Both flags start with the value that fails the test, so a dialog that never opens is
        // noticed.
        bool changeEnabled = true;
        bool ignoreIsDefault = false;
        onEachDialog({[&](QDialog* dialog) {
            changeEnabled = control<QPushButton>(dialog, "ChangeButton")->isEnabled() ||
                            control<QPushButton>(dialog, "ChangeAllButton")->isEnabled();
            ignoreIsDefault = control<QPushButton>(dialog, "IgnoreButton")->isDefault();
            keys({"Return"})(dialog);
        }});
        const DrivenCheck run = driveCheck(*m_component, "xqzjvwk");
        QVERIFY(!changeEnabled);
        QVERIFY(ignoreIsDefault);
        QCOMPARE(run.codes, (QList<int>{Misspelled, ReadyToResume, 0}));
    }

    // Every control has a name, Tab reaches each of them, and the dialog sits over the window.
    void isCentredAndFullyReachableByTab()
    {
        QPoint dialogCentre;
        QSet<QString> reached;
        QStringList unnamed;
        onEachDialog({[&](QDialog* dialog) {
            dialogCentre = dialog->frameGeometry().center();
            // Looks at the dialog's own children and not at the widgets nested inside them.
            for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->objectName().isEmpty())
                    unnamed << child->metaObject()->className();
            }
            // Twelve presses for eight controls, enough to pass them all even with a few further
            // stops on the way.
            for (int i = 0; i < 12; ++i) {
                reached << focusIn(dialog)->objectName();
                QTest::keyClick(focusIn(dialog), Qt::Key_Tab);
            }
            dialog->reject();
        }});
        driveCheck(*m_component, "sellr");
        const QPoint windowCentre = m_window->frameGeometry().center();
        // The distances in x and y are added: 2 off in each still passes, 3 and 2 do not.
        QVERIFY2((dialogCentre - windowCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(dialogCentre.x())
                                .arg(dialogCentre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
        const QSet<QString> controls{"ChangeToEdit",          "SuggestionsList", "ChangeButton",
                                     "ChangeAllButton",       "IgnoreButton",    "IgnoreAllButton",
                                     "AddToDictionaryButton", "CancelButton"};
        QVERIFY2(reached.contains(controls), qPrintable(QStringList(reached.values()).join(", ")));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates here and the guiless variant would not.
QTEST_MAIN(TestSpellDialog)
#include "test_spell_dialog.moc"
