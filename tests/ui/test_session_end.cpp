// The end of the desktop session as the window answers it: a stand-in for the session manager
// records what the window tells it, in order; the question is answered through the message-box
// seam. Then the session manager ends the program as Qt passes it on: the application's Quit
// event, after which every window is closed.
#include "tests/AnsweredBoxes.h"
#include "tests/TestFiles.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/mainwindow/SessionEndRequest.h"
#include "ui/services/MessageBox.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString question = QStringLiteral("Save changes to defaults?");
const QByteArray storedShipping = "Buyer pays shipping.";
const QString changedShipping = QStringLiteral("Buyer pays shipping. Pay by cheque.");
const char* const notSavedNote = "without a chance to ask; the changed defaults were not saved";

// The session manager's side, recorded.
struct RecordedSessionEnd : SessionEndRequest
{
    explicit RecordedSessionEnd(bool interaction = true) : interaction(interaction) {}

    bool allowsInteraction() override
    {
        calls << QStringLiteral("allowsInteraction");
        return interaction;
    }
    void release() override { calls << QStringLiteral("release"); }
    void cancel() override { calls << QStringLiteral("cancel"); }

    bool interaction;
    QStringList calls;
};

// Questions are answered from a list; one beyond the list is answered Cancel. Only the close
// question may be asked: asked() counts it, and is -1 when any other box was shown.
struct Questions : AnsweredBoxes
{
    Questions() : AnsweredBoxes(QMessageBox::Cancel) {}

    int asked() const { return count(question) == shown.size() ? count(question) : -1; }
};

// What the program logs while it lives (on standard error, outside the test).
class LoggedMessages
{
public:
    LoggedMessages() : m_previous(qInstallMessageHandler(record)) { s_text.clear(); }
    ~LoggedMessages() { qInstallMessageHandler(m_previous); }

    QByteArray text() const { return s_text; }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_text += message.toUtf8() + '\n';
    }

    static inline QByteArray s_text;
    QtMessageHandler m_previous;
};

// Takes the application's Quit event after the window has seen it, so that the test process
// goes on; the test then closes the window, as the application does on Quit.
struct QuitStopper : QObject
{
    QuitStopper() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Quit; }
};

// The session manager ends the program: Quit, then every window is asked to close.
void sessionEndsTheProgram(TMainForm& form)
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    form.close();
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_app; // the program's folder, where "shipping.cfg" lives
    // Installed before any window, so every window's own Quit filter runs before it.
    QuitStopper m_quitStopper;

    QString shippingPath() const { return m_app.filePath(QStringLiteral("shipping.cfg")); }

    std::unique_ptr<TMainForm> startWithShipping(bool changeIt)
    {
        MainFormContext context;
        context.shippingDirectory = m_app.path();
        auto form = std::make_unique<TMainForm>(context);
        if (!showAndActivate(*form))
            qFatal("the window did not show");
        if (changeIt)
            control<QPlainTextEdit>(*form, "Shipping")->setPlainText(changedShipping);
        return form;
    }

private slots:
    // Settings go to Qt's test folders even when this runs outside CTest.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             QStringLiteral("/Kestrum"))
            .removeRecursively();
        writeBytes(shippingPath(), storedShipping);
    }

    // Asked once, with what the session manager is told in order. After Yes or No the program
    // ends without another question when the session ends it; after Cancel the session goes on
    // (and the window stays open).
    void answers_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("interaction");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("sessionEnds");
        QTest::addColumn<QByteArray>("shippingAfter");
        QTest::addColumn<bool>("noteLogged");
        const QStringList askAndRelease{"allowsInteraction", "release"};
        const QByteArray saved = changedShipping.toUtf8();
        QTest::newRow("nothing changed: nothing to ask")
            << false << true << int(QMessageBox::NoButton) << QStringList() << 0 << true
            << storedShipping << false;
        QTest::newRow("Yes: saved") << true << true << int(QMessageBox::Yes) << askAndRelease << 1
                                    << true << saved << false;
        QTest::newRow("No: not saved") << true << true << int(QMessageBox::No) << askAndRelease << 1
                                       << true << storedShipping << false;
        QTest::newRow("Cancel: cancelled before released")
            << true << true << int(QMessageBox::Cancel)
            << QStringList{"allowsInteraction", "cancel", "release"} << 1 << false << storedShipping
            << false;
        QTest::newRow("no chance to ask: not saved, said so")
            << true << false << int(QMessageBox::NoButton) << QStringList{"allowsInteraction"} << 0
            << true << storedShipping << true;
    }

    void answers()
    {
        QFETCH(bool, changed);
        QFETCH(bool, interaction);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        QFETCH(int, asked);
        QFETCH(bool, sessionEnds);
        QFETCH(QByteArray, shippingAfter);
        QFETCH(bool, noteLogged);
        Questions questions;
        questions.answers = {QMessageBox::StandardButton(answer)};
        const auto form = startWithShipping(changed);
        RecordedSessionEnd request(interaction);

        LoggedMessages logged;
        form->answerSessionEnd(request);
        if (sessionEnds)
            sessionEndsTheProgram(*form);
        const QByteArray note = logged.text();

        QCOMPARE(request.calls, calls);
        QCOMPARE(questions.asked(), asked);
        QCOMPARE(form->isVisible(), !sessionEnds);
        QCOMPARE(fileBytes(shippingPath()), shippingAfter);
        QCOMPARE(note.contains(notSavedNote), noteLogged);
    }

    // The session manager may ask again in the same session end: the answer stands. Should the
    // session go on after all (another program cancelled it) and a default change again, that
    // change was never asked about: the next request asks.
    void answerStandsUntilADefaultChanges()
    {
        Questions questions;
        questions.answers = {QMessageBox::No, QMessageBox::Cancel};
        const auto form = startWithShipping(true);
        RecordedSessionEnd first;
        form->answerSessionEnd(first);
        RecordedSessionEnd second;
        form->answerSessionEnd(second);
        QCOMPARE(questions.asked(), 1);
        QCOMPARE(second.calls, QStringList());

        control<QPlainTextEdit>(*form, "Shipping")->appendPlainText(QStringLiteral("More."));
        RecordedSessionEnd third;
        form->answerSessionEnd(third);
        QCOMPARE(questions.asked(), 2);
        QCOMPARE(third.calls, (QStringList{"allowsInteraction", "cancel", "release"}));
        QVERIFY(form->isVisible());
        QCOMPARE(fileBytes(shippingPath()), storedShipping);
    }

    // The session manager ends the program without asking it anything first: no question (no
    // one would see it), nothing saved, a note on standard error.
    void sessionEndsWithoutARequest()
    {
        Questions questions;
        const auto form = startWithShipping(true);
        LoggedMessages logged;
        sessionEndsTheProgram(*form);
        QVERIFY(logged.text().contains(notSavedNote));
        QCOMPARE(questions.asked(), 0);
        QVERIFY(!form->isVisible());
        QCOMPARE(fileBytes(shippingPath()), storedShipping);
    }
};

QTEST_MAIN(TestSessionEnd)
#include "test_session_end.moc"
