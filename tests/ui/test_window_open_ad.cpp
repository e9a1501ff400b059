// Bringing an ad back into the real window: each way in (Paste and Open File… in Recent Ads,
// Ctrl+V on the Start page, a dropped file, a file named on the command line) fills the wizard,
// and Finish gives the same bytes back. Anything else is refused and nothing changes.
#include "core/common/AdText.h"
#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/AdFileDialog.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui/services/ClipboardExport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Matched with contains(), so the box may say more around it. Pasted text and a refused web page
// share it.
const QString notAnAd = QStringLiteral("This text is not an ad made in Plakaro's format.");

// The tests declare it ahead of the form that takes its context, so the temporary folder is still
// there while the form is destroyed.
struct Fixture : TemporaryPlaces
{
    // Writes the bytes unchanged, without text mode, so the ad on disk equals the composed one to
    // the byte. A failure ends the whole run, because every later check would be about the wrong
    // content.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
        return out.fileName();
    }
};

// Colours and a shipping text that differ from the stored defaults (black, none).
AdContent sampleEntries()
{
    AdContent c;
    // The last two bytes are one accented letter in UTF-8, which shows a conversion that takes the
    // ad for plain ASCII or Latin-1.
    c.Heading = "Blue vase \xC3\xA9";
    c.HeadColor = 0x0000FF;
    c.Picture = "https://pictures.example/a.jpg";
    // notesAreSaid searches the composed ad for "Ten <b>inches", so a change of this text has to
    // be made there as well.
    c.Description = "Hand blown.\n\nTen <b>inches</b>.";
    c.DescColor = 0x336699;
    c.Shipping = "Buyer pays shipping";
    c.CenterDescription = false;
    c.DoRubyLane = false;
    return c;
}

// Reaches the button as a user does, through Ctrl+H, and waits until the window is visible before
// the click. A failed check returns from this helper only, not from the test that called it.
void recentAdsButton(TMainForm& form, const char* name)
{
    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    RecentAdsWindow* window = form.recentAdsWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QTest::mouseClick(control<QPushButton>(*window, name), Qt::LeftButton);
}

// Plays a drop by sending the two events straight to the form, in the order Qt would: the drag has
// to be accepted on entering before a drop may follow.
void dropFile(TMainForm& form, const QString& path)
{
    // Both events only point to this object. It can live on the stack because sendEvent returns
    // after the event is handled, which also lets isAccepted() be read on the next line.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPointF where(form.width() / 2, 20);
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    QVERIFY(drop.isAccepted());
}

// The finished ad is read from the clipboard, so this replaces what a test had put there. toAdText
// undoes the fromAdText used for pasting and gives bytes to compare.
std::string finish(TMainForm& form)
{
    form.setActivePage(DonePage);
    QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
    return toAdText(QGuiApplication::clipboard()->text());
}

} // namespace

class TestWindowOpenAd : public QObject
{
    Q_OBJECT

private slots:
    void eachWayInOpensTheAd_data()
    {
        QTest::addColumn<QString>("way");
        // The row's name is also its value, and the test branches on that text. A name without a
        // branch of its own runs as "command line", the last else.
        for (const char* way : {"Recent Ads Paste", "Recent Ads Paste as HTML",
                                "Recent Ads Open File", "Ctrl+V on Start", "drop", "command line"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void eachWayInOpensTheAd()
    {
        QFETCH(QString, way);
        Fixture fixture;
        const std::string ad = ComposeAd(sampleEntries());
        const QString path = fixture.file("old ad.html", QByteArray::fromStdString(ad));
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        control<QLineEdit>(form, "Heading")->setText(QStringLiteral("Old heading"));
        // Shows that a changed heading alone does not count as changed defaults, so the opposite
        // result further down comes from the opened ad.
        QVERIFY(!form.DefaultsChanged());
        // Answers the request for a file with this path as long as the handler is in scope.
        AdFileChoice::ScopedHandler chosen([&] { return std::optional<QString>(path); });

        if (way == "Recent Ads Paste") {
            QGuiApplication::clipboard()->setText(fromAdText(ad));
            recentAdsButton(form, "pasteButton");
        } else if (way == "Recent Ads Paste as HTML") {
            // Only HTML is set, with no plain text beside it. The clipboard takes ownership of the
            // object, so it is not deleted here.
            auto* data = new QMimeData;
            data->setHtml(fromAdText(ad));
            QGuiApplication::clipboard()->setMimeData(data);
            recentAdsButton(form, "pasteButton");
        } else if (way == "Recent Ads Open File") {
            recentAdsButton(form, "openFileButton");
        } else if (way == "Ctrl+V on Start") {
            QGuiApplication::clipboard()->setText(fromAdText(ad));
            form.setActivePage(StartPage);
            QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "drop") {
            dropFile(form, path);
        } else {
            form.openAdFile(path);
        }

        // Retried for a while, so a way in that finishes only after some events are handled passes
        // too. The checks below can then look at once.
        QTRY_COMPARE(control<QLineEdit>(form, "Heading")->text(),
                     QString::fromUtf8("Blue vase \xC3\xA9"));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(form.activePage(), int(HeadingPage));
        QCOMPARE(form.HeadColor(), 0x0000FF);
        QCOMPARE(form.DescColor(), 0x336699);
        QVERIFY(!control<QCheckBox>(form, "CenterDescription")->isChecked());
        QVERIFY(form.DefaultsChanged()); // colours and shipping text differ from the stored ones

        // Ctrl+Z in a field gives its old text back; Ctrl+Shift+Z (redo) the opened one again.
        QLineEdit* heading = control<QLineEdit>(form, "Heading");
        heading->setFocus();
        QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier);
        // QLineEdit::setText clears the undo history, so the old heading comes back only if the ad
        // was put into the field as an edit that can be undone.
        QCOMPARE(heading->text(), QStringLiteral("Old heading"));
        QTest::keyClick(heading, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

        // Needs the redo above: with "Old heading" still in the field the ad would differ.
        QCOMPARE(QString::fromStdString(finish(form)), QString::fromStdString(ad));
    }

    // The colours and the centring the ad shows are no change where they equal the defaults.
    void defaultsUnchangedWhenTheAdShowsThem()
    {
        Fixture fixture;
        AdContent entries;
        entries.Heading = "Blue vase";
        entries.Description = "Hand blown.";
        // The colours and the shipping text stay as AdContent starts them; only the centring is
        // set, to match the stored default.
        entries.CenterDescription = false;
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        form.openAdFile(fixture.file("ad.txt", QByteArray::fromStdString(ComposeAd(entries))));
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("Blue vase"));
        QVERIFY(!form.DefaultsChanged());
        QCOMPARE(messages.texts(), QStringList());
    }

    // Refusals: a message, and the window as it was.
    void refusedChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("fileBytes"); // empty: paste "Blue vase" instead
        QTest::addColumn<QString>("message");
        QTest::newRow("text on the clipboard") << QByteArray() << notAnAd;
        QTest::newRow("a web page as a file")
            << QByteArray("<html><body><p>Blue vase</p></body></html>") << notAnAd;
        // One byte over the limit: 20 * 1024 * 1024 is 20,971,520, and the file has 20,971,521.
        // Blanks are no ad either, so the expected message shows that the size is what was
        // refused.
        QTest::newRow("file beyond 20 MB")
            << QByteArray(20 * 1024 * 1024 + 1, ' ') << QStringLiteral("larger than 20 MB");
    }

    void refusedChangesNothing()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(QString, message);
        Fixture fixture;
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        control<QLineEdit>(form, "Heading")->setText(QStringLiteral("Kept heading"));
        // An opened ad moves the wizard to the heading page, so starting elsewhere makes an
        // unwanted move visible.
        form.setActivePage(StartPage);
        if (fileBytes.isEmpty()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Blue vase"));
            QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        } else {
            form.openAdFile(fixture.file("page.html", fileBytes));
        }
        // Comes before constFirst(), which needs at least one text in the list.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.texts().constFirst().contains(message),
                 qPrintable(messages.texts().constFirst()));
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("Kept heading"));
        QCOMPARE(form.activePage(), int(StartPage));
        QVERIFY(!form.DefaultsChanged());
    }

    // An ad of another version, and a rewritten one: opened, with a word on what changed.
    void notesAreSaid()
    {
        Fixture fixture;
        AdContent entries = sampleEntries();
        std::string ad = ComposeAd(entries);
        // Each number is the length of the text searched for: 11, 13 and 12. If ComposeAd stops
        // writing one of them, find gives npos and replace throws, so the test cannot go on with
        // an unedited ad.
        ad.replace(ad.find("Plakaro 3.0"), 11, "Plakaro 2.0");
        ad.replace(ad.find("Ten <b>inches"), 13, "Ten <B>inches");
        ad.replace(ad.find("<blockquote>"), 12, "<BLOCKQUOTE>\n");
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        form.openAdFile(fixture.file("ad.htm", QByteArray::fromStdString(ad)));
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(),
                 QString::fromUtf8("Blue vase \xC3\xA9"));
        // Both notes, on the version and on the formatting, have to come in a single box.
        QCOMPARE(messages.shown.size(), 1);
        const QString said = messages.texts().constFirst();
        QVERIFY2(said.contains(QStringLiteral("another version of Plakaro")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("The description's formatting was changed by the "
                                              "site: check it in the preview.")),
                 qPrintable(said));
        // The heading was not touched, so no note may name it.
        QVERIFY2(!said.contains(QStringLiteral("heading")), qPrintable(said));
    }
};

QTEST_MAIN(TestWindowOpenAd)
#include "test_window_open_ad.moc"
