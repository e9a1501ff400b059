// The ad being written, kept by the real window (offscreen): the question at start names the ad
// and its time and restores everything on its page, a chosen close removes the draft while any
// other end keeps it, and a draft that cannot be written is said once, never in mid-typing.
#include "core/drafts/DraftFolder.h"
#include "core/drafts/DraftFormat.h"
#include "core/drafts/OrphanDrafts.h"
#include "modules/history/AdHistory.h"
#include "tests/AnsweredBoxes.h"
#include "tests/HeldDatabase.h"
#include "tests/ui/MainFormTesting.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

MainFormContext contextWithDrafts(const QString& folder, const QString& shippingFolder)
{
    MainFormContext context;
    context.draftFolder = folder;
    context.shippingDirectory = shippingFolder;
    return context;
}

QStringList draftsIn(const QString& folder)
{
    QStringList drafts = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    drafts.removeAll(QStringLiteral("discarded.json"));
    return drafts;
}

QList<QMessageBox*> draftWarnings()
{
    QList<QMessageBox*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("DraftWarning") && widget->isVisible())
            shown << static_cast<QMessageBox*>(widget);
    }
    return shown;
}

} // namespace

class TestWindowDrafts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        // A folder of its own per test: a window a test drops leaves its draft behind.
        m_drafts = m_home.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QFile shipping(m_home.filePath(QStringLiteral("shipping.cfg")));
        QVERIFY(shipping.open(QIODevice::WriteOnly));
        shipping.write("Buyer pays shipping.");
    }

    // The question names the ad and when it last changed; Restore (the default) brings back
    // the entries, the defaults and the page, and a shipping text that differs from the stored
    // one is a change of the defaults. The draft becomes this copy's own.
    void restoreBringsTheAdBack()
    {
        const DraftFolder folder(m_drafts);
        QVERIFY(folder.prepare().ok());
        Draft kept;
        kept.heading = QStringLiteral("Blue glass vase");
        kept.picture = QStringLiteral("http://pics.example/vase.jpg");
        kept.description = QStringLiteral("Hand blown\n\u00A0Ten inches");
        kept.defaults = {{0x0000FF, 0, 0}, true, QStringLiteral("Buyer pays shipping. Cheque.")};
        kept.counter = false;
        kept.page = DescriptionPage;
        kept.changedAt = QDateTime(QDate(2026, 3, 4), QTime(10, 20), Qt::UTC);
        QFile file(folder.draftPath(QStringLiteral("ended")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(draftToJson(kept));
        file.close();

        TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
        AnsweredBoxes boxes(QMessageBox::Yes);
        window.startDrafts();

        QCOMPARE(boxes.shown.size(), 1);
        const MessageBox::Request& question = boxes.shown.first();
        QVERIFY(question.text.startsWith(
            QStringLiteral("Plakaro ended before this ad was finished. Restore it?")));
        QVERIFY2(question.text.contains(QStringLiteral("Blue glass vase")),
                 qPrintable(question.text));
        QVERIFY2(question.text.contains(
                     QLocale().toString(kept.changedAt.toLocalTime(), QLocale::ShortFormat)),
                 qPrintable(question.text));
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.buttonTexts.at(QMessageBox::Yes), QStringLiteral("&Restore"));
        QCOMPARE(question.buttonTexts.at(QMessageBox::Discard), QStringLiteral("&Discard"));

        QCOMPARE(control<QLineEdit>(window, "Heading")->text(), kept.heading);
        QCOMPARE(control<QLineEdit>(window, "Picture")->text(), kept.picture);
        QCOMPARE(control<QPlainTextEdit>(window, "Description")->toPlainText().size(),
                 kept.description.size());
        QCOMPARE(window.adContent().Description, std::string("Hand blown\n\xC2\xA0Ten inches"));
        QCOMPARE(control<QPlainTextEdit>(window, "Shipping")->toPlainText(),
                 kept.defaults.shippingText);
        QVERIFY(control<QCheckBox>(window, "CenterDescription")->isChecked());
        QVERIFY(!control<QCheckBox>(window, "DoRubyLane")->isChecked());
        QCOMPARE(window.HeadColor(), 0x0000FF);
        QCOMPARE(window.activePage(), int(DescriptionPage));
        QVERIFY(window.DefaultsChanged());
        QVERIFY(!DraftLock::claim(folder, QStringLiteral("ended")));
        QCOMPARE(draftsIn(m_drafts), QStringList{QStringLiteral("ended.json")});
    }

    // Without an orphan nothing is asked and nothing is written until the seller types.
    void startIsQuietWithoutOrphans()
    {
        TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
        AnsweredBoxes boxes;
        window.startDrafts();
        QVERIFY(boxes.shown.isEmpty());
        QTest::qWait(1500);
        QVERIFY(draftsIn(m_drafts).isEmpty());
    }

    // A chosen close removes the draft; a window that goes without one (the program ended by
    // its session, say) leaves it for the next start.
    void chosenCloseRemovesOtherEndsKeep()
    {
        {
            TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
            window.startDrafts();
            QVERIFY(showAndActivate(window));
            QTest::keyClicks(control<QLineEdit>(window, "Heading"), QStringLiteral("Kept"));
            QTRY_COMPARE_WITH_TIMEOUT(draftsIn(m_drafts).size(), 1, 5000);
            QVERIFY(window.close());
            QVERIFY(draftsIn(m_drafts).isEmpty());
            QVERIFY(QDir(m_drafts).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
        }
        {
            TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
            window.startDrafts();
            QTest::keyClicks(control<QLineEdit>(window, "Heading"), QStringLiteral("Left"));
            QTRY_COMPARE_WITH_TIMEOUT(draftsIn(m_drafts).size(), 1, 5000);
        }
        QCOMPARE(draftsIn(m_drafts).size(), 1);
        const OrphanScan scan = scanOrphans(DraftFolder(m_drafts), {{0, 0, 0}, false, {}});
        QVERIFY(scan.offer);
        QCOMPARE(scan.offer->draft.heading, QStringLiteral("Left"));
    }

    // Discard answers the question: the window starts empty and the draft is set aside.
    void discardStartsEmpty()
    {
        {
            TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
            window.startDrafts();
            QTest::keyClicks(control<QLineEdit>(window, "Heading"), QStringLiteral("Refused"));
            QTRY_COMPARE_WITH_TIMEOUT(draftsIn(m_drafts).size(), 1, 5000);
        }
        TMainForm window(contextWithDrafts(m_drafts, m_home.path()));
        AnsweredBoxes boxes(QMessageBox::Discard);
        window.startDrafts();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(control<QLineEdit>(window, "Heading")->text(), QString());
        QVERIFY(draftsIn(m_drafts).isEmpty());
        const Result<Draft> discarded = readDraft(DraftFolder(m_drafts).discardedPath());
        QVERIFY(discarded.ok());
        QCOMPARE(discarded.value().heading, QStringLiteral("Refused"));
    }

    // A draft that cannot be written: the program goes on, and the seller is told once, in a
    // box that takes no focus and comes only when the keys rest.
    void unwritableDraftIsSaidOnceWhenTypingPauses()
    {
        QFile file(m_home.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TMainForm window(
            contextWithDrafts(m_home.filePath(QStringLiteral("file/drafts")), m_home.path()));
        window.startDrafts();
        QVERIFY(showAndActivate(window));
        QLineEdit* heading = control<QLineEdit>(window, "Heading");
        heading->setFocus();
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(heading, Qt::Key_A);
            QTest::qWait(100);
            QVERIFY2(draftWarnings().isEmpty(), "warned in the middle of typing");
        }
        QTRY_COMPARE_WITH_TIMEOUT(draftWarnings().size(), 1, 5000);
        QMessageBox* warning = draftWarnings().first();
        QVERIFY2(warning->text().contains(QStringLiteral("cannot be kept safe")),
                 qPrintable(warning->text()));
        QVERIFY(!warning->isModal());
        warning->close();
        QTest::keyClicks(heading, QStringLiteral("more"));
        QTest::qWait(2500);
        QVERIFY(draftWarnings().isEmpty());
        QCOMPARE(heading->text().size(), 34);
    }

    // An ad finished while another program holds the history waits in the drafts folder, not
    // only in memory: when the program ends before the history is free, the next start records
    // it, and its file goes once it is recorded.
    void waitingAdsOutliveTheProgram()
    {
        MainFormContext context = withModules(contextWithDrafts(m_drafts, m_home.path()));
        context.historyPath = m_home.filePath(QStringLiteral("history.sqlite"));
        QVERIFY(AdHistory(context.historyPath)
                    .record(AdContent(), "<b>first</b>", QDateTime::currentDateTimeUtc()));
        const auto waitingFiles = [this] {
            return QDir(m_drafts).entryList({QStringLiteral("*.waiting.json")}, QDir::Files);
        };
        AnsweredBoxes boxes;
        {
            HeldDatabase holder(context.historyPath, m_home.filePath(QStringLiteral("holding")),
                                "UPDATE ads SET finished_at = 0;");
            QVERIFY2(holder.waitUntilHeld(), "sqlite3 is missing (scripts/install-deps)");
            TMainForm window(context);
            window.startDrafts();
            control<QLineEdit>(window, "Heading")->setText(QStringLiteral("Held vase"));
            window.setActivePage(DonePage);
            QTest::mouseClick(control<QPushButton>(window, "BitBtn28"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(waitingFiles().size(), 1, 5000);
        } // the window goes while the history is still held; then the holder lets go
        QCOMPARE(waitingFiles().size(), 1);
        QCOMPARE(AdHistory(context.historyPath).recent(10, 0).value().size(), std::size_t(1));

        TMainForm next(context);
        next.startDrafts();
        QVERIFY(waitingFiles().isEmpty());
        const std::vector<AdSummary> ads = AdHistory(context.historyPath).recent(10, 0).value();
        QCOMPARE(ads.size(), std::size_t(2));
        QCOMPARE(ads.front().heading, QStringLiteral("Held vase"));
    }

private:
    QTemporaryDir m_home;
    QString m_drafts;
};

QTEST_MAIN(TestWindowDrafts)
#include "test_window_drafts.moc"
