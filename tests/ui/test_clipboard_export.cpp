/*
 * Runs exportAdToClipboard and then looks at the application's clipboard and at the message boxes
 * it asked for. Handlers answer the boxes in the tests of the placed ad, the repeated export and
 * the failure, while the last test lets the real box open and closes it by key. The clipboard is
 * shared and outlives each test, so what one test leaves there is still present when the next
 * begins.
 */
#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

AdContent sampleContent()
{
    AdContent c;
    // The bytes C3 84, C3 96 and E2 80 93 are U+00C4, U+00D6 and U+2013, so a wrong 8-bit decoding
    // shows up; the tag and the bare ampersand show up any escaping.
    c.Heading =
        "Blaue Vase \xC3\x84\xC3\x96 \xE2\x80\x93 <b>&</b>"; // UTF-8, the locale's 8-bit form
    c.HeadColor = 0x0000FF;
    c.Picture = "http://pics.example/vase.jpg";
    c.Description = "Hand blown glass\n\nTen inches tall";
    c.Shipping = "Buyer pays shipping";
    c.DoRubyLane = true;
    return c;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TestClipboardExport : public QObject
{
    Q_OBJECT

private slots:
    void placesTheAdAndReports()
    {
        AnsweredBoxes boxes;
        // A reference, not a copy: the list is still empty here and fills when the export asks for
        // its box.
        const QList<MessageBox::Request>& shown = boxes.shown;
        const AdContent content = sampleContent();
        exportAdToClipboard(content, nullptr);

        QCOMPARE(clipboardText(), QString::fromStdString(ComposeAd(content)));
        // Compared with literal code points too, because the line above would still pass if
        // ComposeAd itself altered the heading.
        QVERIFY(clipboardText().contains(u"Blaue Vase \u00C4\u00D6 \u2013 <b>&</b>"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Information"));
        QCOMPARE(shown[0].icon, QMessageBox::Information);
        QCOMPARE(shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown[0].text,
                 QStringLiteral("Your new ad is now in the clipboard. Go to the description item "
                                "on the web page to post this item and press CTRL-V."));
    }

    void secondRunReplacesEverything()
    {
        AnsweredBoxes boxes;
        auto* previous = new QMimeData;
        // An image beside the text: an export that replaced only the text would leave it behind.
        // The clipboard takes ownership of the mime data, so nothing is deleted here.
        previous->setImageData(QImage(4, 4, QImage::Format_RGB32));
        previous->setText(QStringLiteral("another program's text"));
        QGuiApplication::clipboard()->setMimeData(previous);

        AdContent content;
        exportAdToClipboard(content, nullptr);
        exportAdToClipboard(content, nullptr);

        QCOMPARE(clipboardText(), QString::fromStdString(ComposeAd(content)));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    void failingStepShowsOnlyTheErrorMessage()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QStringList shown;
        MessageBox::ScopedHandler answer([&](const MessageBox::Request& r) {
            // Throwing makes the success box itself the failing step. The throw comes before the
            // append, so the list ends up with the error box alone.
            if (r.text.startsWith(u"Your new ad"))
                throw std::runtime_error("the box could not be shown");
            shown << r.title + u'|' + r.text;
            return QMessageBox::Ok;
        });
        exportAdToClipboard(sampleContent(), nullptr);
        QCOMPARE(shown, QStringList{QStringLiteral("Information|There was an error creating your "
                                                   "ad. Check your entries and try again.")});
    }

    void realBoxClosesWithEnterAndEscape()
    {
        for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
            // Queued before the export, because that call returns only after the box is closed;
            // the timer fires inside the box's own event loop.
            QTimer::singleShot(0, [key] {
                QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
                QTest::keyClick(box, static_cast<Qt::Key>(key));
            });
            exportAdToClipboard(AdContent{}, nullptr);
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
    }
};

QTEST_MAIN(TestClipboardExport)
#include "test_clipboard_export.moc"
