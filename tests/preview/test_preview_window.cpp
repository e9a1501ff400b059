/*
 * Drives the preview window as a seller editing an ad would and checks what reaches the screen:
 * the document's text, colours and pixels, the pictures, the scroll position and the rows of
 * findings. Most tests fill in the entries, show the window and poll with caughtUp() before
 * looking, because the ad is laid out on another thread and the result arrives through the event
 * loop. Expected values are worked out separately, by composing the same entries or by running
 * Qt's own text engine on them. Pictures come from a local web server that can hold an answer
 * back, so the loading and timed-out states can be brought about at will. The renderer is also
 * tested by itself, without a window.
 */
#include "core/compose/AdComposer.h"
#include "core/listing/RichTextColors.h"
#include "modules/preview/AdDocument.h"
#include "modules/preview/AdRenderer.h"
#include "modules/preview/AdView.h"
#include "modules/preview/PictureFetcher.h"
#include "modules/preview/PicturePlaceholder.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/preview/LocalWebServer.h"
#include "tests/preview/PreviewTesting.h"
#include "tests/preview/TestPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using R = LocalWebServer::Response;
using Change = std::function<void(AdContent&)>;
// addColumn and QFETCH carry their values through QVariant, so a type used as a test column has to
// be known to Qt's meta-type system. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(std::string)

namespace {

// Finds the view by type and object name, so renaming the object breaks the tests. The result is
// null when there is no such child, and callers use it unchecked.
AdView* adView(const PreviewWindow& window)
{
    return window.findChild<AdView*>(QStringLiteral("AdView"));
}

// The cast is static, so it relies on the view being given nothing but an AdDocument. A closed
// preview's view has no document and the result is then null, so wait for caughtUp() before
// dereferencing it.
AdDocument* shownDocument(const PreviewWindow& window)
{
    return static_cast<AdDocument*>(adView(window)->document());
}

// Both halves are needed: the window must say it is up to date, and the ad it shows must equal one
// composed here from the entries as they are now. Composing here does not go through the window's
// own content callback, so polling does not disturb a test that counts those calls.
bool caughtUp(const PreviewWindow& window, const AdContent& content)
{
    return !window.isBehind() && window.shownAd() == ComposeAd(content);
}

// The text Qt's engine makes of AD: what the shown document must hold.
QString engineText(const std::string& ad)
{
    // Takes the same steps as the reference in paintsAsTheEngineDoes(): add the hashes, decode the
    // bytes in the local 8-bit encoding, then parse. Skipping one would make the texts or colours
    // differ for reasons that have nothing to do with the preview.
    QTextDocument document;
    const std::string html = withColorHashes(ad);
    document.setHtml(QString::fromLocal8Bit(html.data(), static_cast<qsizetype>(html.size())));
    return document.toPlainText();
}

// The colour the document draws TEXT in, or an invalid colour when TEXT is not in it.
QColor colorOf(const QTextDocument& document, const QString& text)
{
    // A fragment is a run of characters in one format, so TEXT is found only if it lies within a
    // single block and a single format. For text with no colour set, Qt's default brush gives
    // black, which is a valid colour, so the tests look for colours other than black.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().text().contains(text))
                return fragment.fragment().charFormat().foreground().color();
        }
    }
    return {};
}

// The findings as the rows under the ad list them.
QStringList findingLines(const PreviewWindow& window)
{
    // findChildren goes through the child lists in order, so the lines come out as the rows stand
    // under their parent. picturesAndTheirPlaceholders() compares them by index and depends on
    // that.
    QStringList lines;
    for (const QLabel* row : window.findChildren<QLabel*>(QStringLiteral("FindingText")))
        lines << row->text();
    return lines;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows, and its namesake then runs once for each row.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LocalNetworkOnly::install(); }

    void aWindowOfItsOwn()
    {
        PreviewFixture preview;
        QCOMPARE(preview.window->windowTitle(), QStringLiteral("Preview"));
        QVERIFY(preview.window->isWindow());
        QVERIFY(!preview.window->isModal());
        // Equal limits would mean a window of fixed width, so this checks that the seller can make
        // it wider or narrower.
        QVERIFY(preview.window->minimumWidth() < preview.window->maximumWidth());
        QVERIFY(preview.window->findChild<QWidget*>(QStringLiteral("ViewInBrowser")));
    }

    // After every kind of change, the preview shows exactly the ad Finish would make of the
    // entries, and its document is what the rich-text engine makes of that ad.
    void followsTheEntries_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("heading") << Change([](AdContent& c) { c.Heading = "Green bowl"; });
        QTest::newRow("heading colour") << Change([](AdContent& c) { c.HeadColor = 0x00FF00; });
        QTest::newRow("description") << Change([](AdContent& c) {
            c.Description = "Two lines\r\nof text\r\n\r\nand <b>bold</b> words.";
        });
        QTest::newRow("description colour") << Change([](AdContent& c) { c.DescColor = 0x336699; });
        // Toggled rather than set, so the entry really changes whichever way plainAd() has it.
        QTest::newRow("centring") << Change(
            [](AdContent& c) { c.CenterDescription = !c.CenterDescription; });
        QTest::newRow("shipping") << Change([](AdContent& c) { c.Shipping = "Free shipping."; });
        QTest::newRow("shipping colour") << Change([](AdContent& c) { c.ShipColor = 0x0000AA; });
        QTest::newRow("counter") << Change([](AdContent& c) { c.DoRubyLane = true; });
        QTest::newRow("non-ASCII text")
            << Change([](AdContent& c) { c.Heading = "Vase – bleu \xC3\xA9t\xC3\xA9"; });
        // A default-constructed AdContent covers the change from a filled ad to an empty one.
        QTest::newRow("everything cleared") << Change([](AdContent& c) { c = AdContent(); });
    }

    void followsTheEntries()
    {
        QFETCH(Change, change);
        PreviewFixture preview;
        preview.content = plainAd();
        preview.window->show();
        // The first refresh has to be over before the change. Otherwise isBehind() below could be
        // true just because the window had not yet shown anything.
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));

        preview.change(change);
        // Checked before the event loop turns again, so the window has to report that it is behind
        // as soon as the change is made, not when a refresh starts.
        QVERIFY(preview.window->isBehind());
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        QCOMPARE(shownDocument(*preview.window)->toPlainText(),
                 engineText(ComposeAd(preview.content)));
    }

    // The ad's colours are bare hex digits, which the engine reads only with a '#': the preview
    // gives it one, so the colours show.
    void coloursShow()
    {
        PreviewFixture preview;
        preview.content = plainAd();
        // The entries keep red in the lowest byte, the reverse of an HTML colour. 0x0000FF is
        // therefore pure red, and 0x336699 is red 0x99, green 0x66 and blue 0x33, which is what
        // the comparisons below expect.
        preview.content.HeadColor = 0x0000FF;
        preview.content.DescColor = 0x336699;
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        const QTextDocument& document = *shownDocument(*preview.window);
        QCOMPARE(colorOf(document, "Blue vase"), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(colorOf(document, "Hand blown glass."), QColor(0x99, 0x66, 0x33));
    }

    // The ad is laid out on the renderer's thread and painted on the window's: the pixels are the
    // ones the engine paints for the same ad laid out on the window's thread, at the top and in
    // the middle of a paragraph long enough to keep its layout data.
    void paintsAsTheEngineDoes()
    {
        PreviewFixture preview;
        preview.content = plainAd();
        std::string paragraph;
        // Each pass adds 69 bytes, so the loop ends after 870 passes with 60,030 bytes and no line
        // break, which makes one single paragraph. The bold and coloured words split it into many
        // formats.
        while (paragraph.size() < 60000)
            paragraph += "Hand blown <b>glass</b>, <font color=#0000ff>ten</font> inches tall. ";
        preview.content.Description = paragraph;
        preview.window->resize(500, 400);
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        AdView* view = adView(*preview.window);
        // Makes sure that the middle position used below really is scrolled well down; on a short
        // page both rounds would paint much the same part.
        QVERIFY(view->verticalScrollBar()->maximum() > 1000);

        // The font and the text width must match the view's. With either one different, lines
        // would break elsewhere and the pixels would differ although the painting was right.
        QTextDocument reference;
        reference.setDefaultFont(preview.window->font());
        const std::string html = withColorHashes(ComposeAd(preview.content));
        reference.setHtml(QString::fromLocal8Bit(html.data(), qsizetype(html.size())));
        reference.setTextWidth(view->layoutWidth());
        for (const int position : {0, view->verticalScrollBar()->maximum() / 2}) {
            // The document is drawn in its own coordinates, so the painter is moved up by the
            // scroll position and the clip is given in document coordinates. With position 5000
            // and a viewport 400 high, the part from 5000 to 5400 lands at 0 to 400 in the image.
            view->verticalScrollBar()->setValue(position);
            const QImage shown = view->viewport()->grab().toImage();
            // Takes the size and format of the grabbed image, so that the comparison of the two
            // images comes down to their pixels.
            QImage expected(shown.size(), shown.format());
            expected.fill(view->palette().color(QPalette::Base));
            QPainter painter(&expected);
            painter.translate(0, -position);
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette = view->palette();
            context.clip = QRectF(0, position, shown.width(), shown.height());
            reference.documentLayout()->draw(&painter, context);
            // Ends the drawing before the image is compared.
            painter.end();
            QVERIFY2(shown == expected, qPrintable(QString::number(position)));
        }
    }

    // Under a dark desktop theme the ad stays on white, as buyers see it, and its text with no
    // colour of its own (the footer) black.
    void theAdStaysOnWhiteUnderADarkPalette()
    {
        // The palette belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QPalette before = QApplication::palette();
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        {
            // The window lives in an inner block so that it is gone before the old palette
            // returns.
            PreviewFixture preview;
            preview.content = plainAd();
            preview.window->show();
            QTRY_VERIFY(caughtUp(*preview.window, preview.content));
            AdView* view = adView(*preview.window);
            QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::black));
            const QImage shown = view->viewport()->grab().toImage();
            // The bottom right corner, two pixels in, stands for the bare page: no text is
            // expected there.
            QCOMPARE(QColor(shown.pixel(shown.width() - 2, shown.height() - 2)), QColor(Qt::white));
            // Looks for one dark pixel and stops at the first. The threshold tells the two
            // palettes apart: black text has a grey value of 0, while the dark theme's text, 0xee
            // on each channel, has 238 and would not count.
            bool darkInk = false;
            for (int y = 0; y < shown.height() && !darkInk; ++y) {
                for (int x = 0; x < shown.width() && !darkInk; ++x)
                    darkInk = qGray(shown.pixel(x, y)) < 64;
            }
            QVERIFY2(darkInk, "no dark text on the white page");
        }
        QApplication::setPalette(before);
    }

    // Typing refreshes nothing until it pauses; then one refresh shows the latest entries, and
    // until then the preview says it is behind.
    void waitsForAPauseInTyping()
    {
        // One second is far longer than the four changes below take, so they all fall within a
        // single pause.
        PreviewFixture preview(1s);
        preview.content = plainAd();
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        // Created only after the first refresh, so that refresh is not counted.
        QSignalSpy refreshes(preview.window.get(), &PreviewWindow::refreshed);
        auto* status = preview.window->findChild<QLabel*>(QStringLiteral("PreviewStatus"));
        QVERIFY(status->text().isEmpty());
        for (const char* heading : {"B", "Bo", "Bow", "Bowl"}) {
            preview.change([heading](AdContent& c) { c.Heading = heading; });
            // Lets pending events run after each letter. A refresh started too early would then
            // get its chance to show up in the count below; without this the count would be 0
            // whatever the window did.
            QCoreApplication::processEvents();
        }
        QVERIFY(preview.window->isBehind());
        QCOMPARE(refreshes.size(), 0);
        QVERIFY(!status->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(caughtUp(*preview.window, preview.content), 5000);
        // Four changes and one refresh: the earlier headings "B", "Bo" and "Bow" are never shown.
        QCOMPARE(refreshes.size(), 1);
        QVERIFY(status->text().isEmpty());
    }

    // Closed, the preview does nothing: it composes and fetches nothing, and catches up when
    // shown again.
    void restsWhileClosed()
    {
        LocalWebServer server;
        server.answer("/picture.png", R::ok("image/png", pngBytes(10, 10)));
        // The counter and the entries are captured by reference and declared before the window, so
        // they outlive it and a later edit to the entries is seen by the next call.
        int composed = 0;
        AdContent content = plainAd();
        content.Picture = server.url("/picture.png").toString().toStdString();
        PreviewWindow window(
            [&] {
                ++composed;
                return content;
            },
            runGuarded);
        // The window has not been shown yet, so these two notices must lead to neither a
        // composition nor a request, even after the wait that follows.
        window.entriesChanged();
        window.entriesChanged();
        QTest::qWait(300);
        QCOMPARE(composed, 0);
        QCOMPARE(server.totalRequests(), 0);

        window.show();
        QTRY_VERIFY(caughtUp(window, content));
        QTRY_COMPARE(server.requestCount("/picture.png"), 1);
        window.close();
        // How many times the ad was composed while the window was open is not fixed, so the test
        // only requires that the number stays the same from here on.
        const int composedWhenClosed = composed;
        // The edit is made while the window is closed and is shown only by opening it again, which
        // proves that the notice was not lost.
        content.Heading = "Green bowl";
        window.entriesChanged();
        QTest::qWait(300);
        QCOMPARE(composed, composedWhenClosed);
        window.show();
        QTRY_VERIFY(caughtUp(window, content));
    }

    // A refresh keeps the place the seller scrolled to, down and across.
    void keepsTheScrollPosition()
    {
        PreviewFixture preview;
        std::string description;
        for (int line = 0; line < 400; ++line)
            description += "Line " + std::to_string(line) + " of the description.\r\n\r\n";
        // A picture wider than the window, as sellers' pictures often are.
        description += "<img src=wide.jpg width=1500 height=40>";
        preview.content = plainAd();
        preview.content.Description = description;
        preview.window->resize(400, 300);
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        QScrollBar* down = adView(*preview.window)->verticalScrollBar();
        QScrollBar* across = adView(*preview.window)->horizontalScrollBar();
        // Both ranges must be long enough for a position in their middle to mean something.
        QVERIFY(down->maximum() > 1000);
        QVERIFY(across->maximum() > 100);
        // Places away from both ends, and different for the two bars: a refresh that jumped to the
        // start, went to the end or mixed the bars up would be noticed.
        down->setValue(down->maximum() / 2);
        across->setValue(across->maximum() / 3);
        // Read back from the bar instead of computed again, as the comparison is with the place
        // the bar really took.
        const int downValue = down->value();
        const int acrossValue = across->value();

        preview.change([](AdContent& c) { c.Heading = "Green bowl"; });
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        QCOMPARE(down->value(), downValue);
        QCOMPARE(across->value(), acrossValue);
    }

    // The ad scrolls from the keyboard too: it takes the focus, and the page keys, Home and End
    // move through it.
    void scrollsFromTheKeyboard()
    {
        PreviewFixture preview;
        preview.content = plainAd();
        for (int line = 0; line < 200; ++line)
            preview.content.Description += "\r\n\r\nMore text.";
        preview.window->resize(400, 300);
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        AdView* view = adView(*preview.window);
        QScrollBar* down = view->verticalScrollBar();
        view->setFocus();
        QVERIFY(view->hasFocus());
        // Each key starts from where the one before left the bar, so the order matters: one page
        // down from 0, then the end, one step up from the end, and back to 0.
        QTest::keyClick(view, Qt::Key_PageDown);
        // Holds only if the page is at least one step longer than the window, which the 200 added
        // paragraphs and the small window ensure.
        QCOMPARE(down->value(), down->pageStep());
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(down->value(), down->maximum());
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(down->value(), down->maximum() - down->singleStep());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(down->value(), 0);
    }

    // Pictures come from the web server; one that cannot be shown is drawn as a framed box with
    // its address and the reason, and the listing check under the ad names the reason too.
    void picturesAndTheirPlaceholders()
    {
        LocalWebServer server;
        // Held back so that the loading placeholder can be looked at for certain. It is released
        // further down, once its request has arrived.
        server.answer("/vase.png", R::ok("image/png", pngBytes(40, 30)).heldBack());
        server.answer("/wide.png", R::ok("image/png", pngBytes(800, 10)));
        server.answer("/page", R::ok("text/html", "<html>Sold</html>"));
        // Held back and never released, so this picture runs into the time limit and ends as "took
        // longer than 400 ms".
        server.answer("/slow.png", R::ok("image/png", pngBytes(5, 5)).heldBack());
        PreviewFixture preview;
        const QString vase = server.url("/vase.png").toString();
        // The server was given no answer for this path, and the expected result is a 404.
        const QString missing = server.url("/missing.png").toString();
        const QString page = server.url("/page").toString();
        const QString slow = server.url("/slow.png").toString();
        const QString wide = server.url("/wide.png").toString();
        preview.content = plainAd();
        preview.content.Picture = vase.toStdString();
        preview.content.Picture2 = missing.toStdString();
        // Three sorts of picture in one description: a page that is not an image, one that times
        // out and one that loads but is 800 pixels wide. The addresses are written both with and
        // without quotes.
        preview.content.Description = "Back: <img src=" + page.toStdString() +
                                      "> Side: <img src=\"" + slow.toStdString() +
                                      "\"> Top: <img src=" + wide.toStdString() + ">";
        preview.content.Shipping = "Label: <img src=C:\\label.png>";
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));

        const AdDocument& loading = *shownDocument(*preview.window);
        // The placeholder is drawn again here with the same address, reason and font, so the
        // comparison covers the whole box and not only its size.
        QCOMPARE(loading.picture(QUrl(vase)),
                 picturePlaceholder(vase, "loading…", loading.defaultFont()));
        // The release waits for the request, so the loading state has been real. A picture kept
        // back beyond the time limit would end up like the slow one.
        QTRY_COMPARE(server.requestCount("/vase.png"), 1);
        server.release("/vase.png");

        // The beginnings of the lines, in the order the rows must have: the faults, with the
        // description's ahead of the second picture's, and then the note. The vase loads and is 40
        // pixels wide, so it has only the line about its address, whereas the page, the slow, the
        // wide and the missing picture have two each.
        const QStringList expected = {
            "Fault · Title Picture: “" + vase + "” starts with http://",
            "Fault · Description: “" + page + "” starts with http://",
            "Fault · Description: “" + page + "” could not be loaded: not an image.",
            "Fault · Description: “" + slow + "” starts with http://",
            "Fault · Description: “" + slow + "” could not be loaded: took longer than 400 ms.",
            "Fault · Description: “" + wide + "” starts with http://",
            "Fault · Description: “" + wide + "” is 800 pixels wide",
            "Fault · Second Picture: “" + missing + "” starts with http://",
            "Fault · Second Picture: “" + missing + "” could not be loaded: not found (404).",
            "Fault · Shipping And Payment Info: “C:\\label.png” is not a web address",
            "Note · Description: There is no mobile summary",
        };
        // Some lines depend on how a fetch ended, so the list grows as the pictures settle. It
        // reaches 11 lines only after the slow one has timed out.
        QTRY_VERIFY2_WITH_TIMEOUT(findingLines(*preview.window).size() == expected.size(),
                                  qPrintable(findingLines(*preview.window).join('\n')), 5000);
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        const QStringList lines = findingLines(*preview.window);
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(lines[i].startsWith(expected[i]), qPrintable(lines[i]));

        // Asked for again instead of using the reference taken while loading, since a refresh in
        // between may have put another document into the view.
        const AdDocument& shown = *shownDocument(*preview.window);
        const QFont font = shown.defaultFont();
        QCOMPARE(shown.picture(QUrl(vase)).size(), QSize(40, 30));
        QCOMPARE(shown.picture(QUrl(wide)).size(), QSize(800, 10));
        QCOMPARE(shown.picture(QUrl(missing)),
                 picturePlaceholder(missing, "not found (404)", font));
        QCOMPARE(shown.picture(QUrl(page)), picturePlaceholder(page, "not an image", font));
        QCOMPARE(shown.picture(QUrl(slow)),
                 picturePlaceholder(slow, "took longer than 400 ms", font));
        QCOMPARE(shown.picture(QUrl("C:\\label.png")),
                 picturePlaceholder("C:\\label.png", "not a web address", font));
        // Guards against a lookup that gives the same image for every address.
        QVERIFY(shown.picture(QUrl(vase)) != shown.picture(QUrl(missing)));
    }

    // Pictures past the preview's room show as a placeholder saying why; closing the preview
    // lets every decoded picture go, and opening it again fetches them again.
    void picturesGoWhenClosed()
    {
        LocalWebServer server;
        server.answer("/front.png", R::ok("image/png", pngBytes(80, 80)));
        server.answer("/back.png", R::ok("image/png", pngBytes(80, 80)));
        PreviewOptions options;
        options.pictureLimits.timeout = 5s;
        // With one fetch at a time, the first picture's pixels are already counted when the second
        // one's turn comes.
        options.pictureLimits.maxParallel = 1;
        // Room for one of the two, and too little left to scale the other into.
        options.pictureLimits.maxDecodedPixels = 7000;
        AdContent content = plainAd();
        const QUrl front = server.url("/front.png");
        const QUrl back = server.url("/back.png");
        content.Picture = front.toString().toStdString();
        content.Picture2 = back.toString().toStdString();
        PreviewWindow window([&] { return content; }, runGuarded, options);
        auto* fetcher = window.findChild<PictureFetcher*>();
        QVERIFY(fetcher);
        window.show();
        // True once neither picture is loading, whether it ended up shown or refused.
        const auto bothSettled = [&] {
            return fetcher->picture(front).status.state != PictureStatus::State::Loading &&
                   fetcher->picture(back).status.state != PictureStatus::State::Loading;
        };
        QTRY_VERIFY_WITH_TIMEOUT(bothSettled(), 5000);
        QTRY_VERIFY(caughtUp(window, content));
        // Which of the two gets the room is left open, so the test finds out and names them by
        // result: the one with an image is whole, the other is left over.
        const bool frontFirst = !fetcher->picture(front).image.isNull();
        const QUrl whole = frontFirst ? front : back;
        const QUrl left = frontFirst ? back : front;
        const AdDocument& shown = *shownDocument(window);
        QCOMPARE(shown.picture(whole).size(), QSize(80, 80));
        const QString reason = fetcher->picture(left).notShown;
        QVERIFY2(reason.startsWith(QStringLiteral("not shown: 80 × 80 pixels")),
                 qPrintable(reason));
        QCOMPARE(shown.picture(left),
                 picturePlaceholder(left.toString(), reason, shown.defaultFont()));
        // 80 × 80 is 6400 pixels, so one picture fits into 7000 and leaves 600, far too few for
        // another 6400. The refused picture counts for nothing.
        QCOMPARE(fetcher->decodedPixels(), 6400);

        window.close();
        QCOMPARE(fetcher->decodedPixels(), 0);
        // The view has let its document go, so the reference taken above must not be used after
        // the close.
        QCOMPARE(adView(window)->document(), nullptr);
        QVERIFY(fetcher->pictures().isEmpty());

        window.show();
        // Two requests for each picture, one per opening: nothing from the first round was kept,
        // and the picture that had no room is asked for again too.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/front.png"), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/back.png"), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(bothSettled(), 5000);
        // Exactly one picture fits again, which shows that closing gave the room back.
        QCOMPARE(fetcher->decodedPixels(), 6400);
    }

    // A clean ad lists nothing under it.
    void nothingListedWhenAllIsWell()
    {
        PreviewFixture preview;
        preview.content = plainAd();
        preview.content.Heading = "<b>Blue vase";
        // The product markup supplies the mobile summary. Without it the list would also hold the
        // note about a missing one, and could not become empty.
        preview.content.Description = R"(<div vocab="https://schema.org/" typeof="Product">)"
                                      R"(<span property="description">Blue vase.</span></div>)" +
                                      preview.content.Description;
        preview.window->show();
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        auto* list = preview.window->findChild<QWidget*>(QStringLiteral("Findings"));
        QVERIFY(list->isVisible());
        // The list is first seen with one entry and visible, so that its disappearance below is a
        // result of the change.
        QCOMPARE(findingLines(*preview.window),
                 QStringList{"Fault · Heading: <b> is opened and not closed: the rest of the ad "
                             "changes its look.\nNear “<b>Blue vase”"});

        // Closing the tag removes the only finding, and the list is then hidden, not merely left
        // empty.
        preview.change([](AdContent& c) { c.Heading = "<b>Blue</b> vase"; });
        QTRY_VERIFY(caughtUp(*preview.window, preview.content));
        QVERIFY(preview.window->findings().empty());
        QVERIFY(!list->isVisible());
    }

    // Stopped (the preview closed), the renderer drops the ad at work and the one waiting, and
    // the next request is rendered afresh.
    void stoppedRendererDropsItsWork()
    {
        AdRenderer renderer;
        QSignalSpy rendered(&renderer, &AdRenderer::rendered);
        const auto request = [](const std::string& description) {
            RenderRequest made;
            made.content = plainAd();
            made.content.Description = description;
            made.ad = ComposeAd(made.content);
            made.font = fontOfItsOwn(QApplication::font());
            made.width = 600;
            return made;
        };
        // 100,000 lines of 28 bytes make 2.8 MB, enough to keep the renderer at work while the
        // next two calls are made.
        std::string large;
        for (int i = 0; i < 100000; ++i)
            large += "A line of the description.\r\n";
        renderer.render(request(large));
        // Follows at once, with no turn of the event loop, so this request has to wait behind the
        // large one when stop() comes.
        renderer.render(request("waiting"));
        renderer.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!renderer.isBusy(), 30000);
        // The renderer's thread reports through the event loop. A result sent in spite of the stop
        // would be delivered here and counted below.
        QCoreApplication::processEvents();
        QCOMPARE(rendered.count(), 0);

        // Stopping is not final: the same object must take a new request and deliver exactly one
        // result.
        renderer.render(request("afresh"));
        QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
        const auto ad = rendered.front().front().value<std::shared_ptr<RenderedAd>>();
        QVERIFY(ad->document->toPlainText().contains("afresh"));
    }

    // An ad whose elements nest deeper than the engine is asked to draw: the preview says it
    // cannot draw it, and the check still reports on it.
    void tooDeepToDrawIsStillChecked_data()
    {
        QTest::addColumn<std::string>("nested");
        QTest::addColumn<QString>("why");
        // 200,000 opening tags and none closed give 1 MB of markup, each element inside the one
        // before.
        std::string divs;
        for (int i = 0; i < 200000; ++i)
            divs += "<div>";
        // Only 40 tables, with three elements each, so 120 levels. This row reaches the limit on
        // tables, which has a reason text of its own.
        std::string tables;
        for (int i = 0; i < 40; ++i)
            tables += "<table><tr><td>";
        QTest::newRow("200,000 div") << divs << QStringLiteral("elements are nested");
        QTest::newRow("40 tables") << tables << QStringLiteral("tables nested");
    }

    void tooDeepToDrawIsStillChecked()
    {
        QFETCH(std::string, nested);
        QFETCH(QString, why);
        PreviewFixture preview;
        preview.content = plainAd();
        // The script comes after all the nesting, so the check reports it only if it reads through
        // to the end.
        preview.content.Description = nested + "x<script>go()</script>";
        preview.window->show();
        // The window counts as caught up although its document holds a message in place of the ad:
        // shownAd() still gives the composed ad.
        QTRY_VERIFY_WITH_TIMEOUT(caughtUp(*preview.window, preview.content), 30000);
        const QString shown = shownDocument(*preview.window)->toPlainText();
        QVERIFY2(shown.startsWith("The preview cannot draw this ad") && shown.contains(why),
                 qPrintable(shown.left(200)));
        QVERIFY(findingLines(*preview.window)
                    .filter(QStringLiteral("<script> is active content"))
                    .size() == 1);
    }

    // However many findings there are, their rows lie one under the other, each as tall as its
    // wrapped text, and the first four show whole without scrolling.
    void findingsRowsNeitherOverlapNorCut_data()
    {
        QTest::addColumn<std::string>("description");
        // One tag with 100,000 attributes of 10 bytes each, about 1 MB inside a single element.
        std::string events = "<b";
        for (int i = 0; i < 100000; ++i)
            events += " onclick=x";
        QTest::newRow("100,000 event attributes") << events + ">b</b>";
        // 1 << 20 is 1,048,576 characters, none of which ever completes a tag.
        QTest::newRow("1 MB of <") << std::string(1 << 20, '<');
        // Host names of 300 letters offer no space to break at, which makes wrapping and row
        // height hardest to get right.
        QTest::newRow("long findings") << "<a href=http://" + std::string(300, 'w') +
                                              ".example/>a</a>"
                                              "<a href=http://" +
                                              std::string(300, 'v') +
                                              ".example/>a</a>"
                                              "<img src=C:/" +
                                              std::string(200, 'p') + ".jpg><b><i><u>";
    }

    void findingsRowsNeitherOverlapNorCut()
    {
        QFETCH(std::string, description);
        PreviewFixture preview;
        preview.content = plainAd();
        preview.content.Description = description;
        preview.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(caughtUp(*preview.window, preview.content), 30000);
        auto* list = preview.window->findChild<QScrollArea*>(QStringLiteral("Findings"));
        QVERIFY(list->isVisible());
        const QList<QWidget*> rows = list->widget()->findChildren<QWidget*>(
            QStringLiteral("Finding"), Qt::FindDirectChildrenOnly);
        // The last loop reads the first four rows by index and needs them to exist.
        QVERIFY(rows.size() >= 4);
        // bottom() is the last pixel row inside a rectangle. A row at 0 with height 40 has its
        // bottom at 39, so the next may start at 40 but not at 39. Starting from -1 lets the first
        // row lie at 0.
        int bottom = -1;
        for (QWidget* row : rows) {
            QVERIFY2(row->y() > bottom, qPrintable(QString::number(row->y())));
            bottom = row->geometry().bottom();
            auto* text = row->findChild<QLabel*>(QStringLiteral("FindingText"));
            // heightForWidth() tells how tall the wrapped text is at the width the label really
            // has; a lower label would cut off its last lines.
            QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                     qPrintable(QStringLiteral("%1 < %2 at %3: %4")
                                    .arg(text->height())
                                    .arg(text->heightForWidth(text->width()))
                                    .arg(text->width())
                                    .arg(text->text())));
        }
        const QRect seen = list->viewport()->rect();
        for (int i = 0; i < 4; ++i) {
            // Row positions are relative to the scrolled content, so they are mapped to the
            // viewport before asking whether the whole row is visible.
            const QRect row(rows[i]->mapTo(list->viewport(), QPoint()), rows[i]->size());
            QVERIFY2(seen.contains(row), qPrintable(QStringLiteral("row %1").arg(i)));
        }
        // Only with this variable set is a picture of the window saved, one per row of data, for
        // looking at by eye; it decides nothing about the result.
        if (qEnvironmentVariableIsSet("PLAKARO_SCREENSHOTS"))
            preview.window->grab().save(QString::fromLocal8Bit(qgetenv("PLAKARO_SCREENSHOTS")) +
                                        "/findings-" + QTest::currentDataTag() + ".png");
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPreviewWindow)
#include "test_preview_window.moc"
