/*
 * Drives a real PreviewWindow with key presses and mouse clicks and checks what its fix buttons
 * and profile choice do to the ad's entries. FixingPreview plays the wizard: it owns the entries,
 * hands the window one function to read them and one to edit them, and reports each edit it makes
 * through entriesChanged(). The window checks the ad a little after a change, so the tests wait
 * for caughtUp() or for the expected buttons before they act on findings. The https cases load
 * their pictures from a LocalWebServer that serves both schemes, which works only after
 * initTestCase() has made its certificate trusted.
 */
#include "core/compose/AdComposer.h"
#include "modules/preview/FindingsPanel.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/preview/LocalWebServer.h"
#include "tests/preview/PreviewTesting.h"
#include "tests/preview/TestPictures.h"
#include "tests/preview/TestTls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using R = LocalWebServer::Response;
// Lets a Response be a column of a data table, since addColumn and QFETCH find values by their
// metatype. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(R)

namespace {

// Put in front of a description, this counts as its mobile summary, so that finding stays away and
// a test is left with the one finding it is about.
const std::string Summary = R"(<div vocab="https://schema.org/" typeof="Product">)"
                            R"(<span property="description">Blue vase.</span></div>)";

// A preview whose fixes are made in its own entries, as the wizard would make them, and which
// keeps its profile in memory.
struct FixingPreview
{
    // The functions given to the window hold `this`, so a FixingPreview has to stay where it was
    // built.
    explicit FixingPreview(const QString& profile = {})
    {
        PreviewOptions options;
        options.browserFolder = folder.path();
        options.pictureLimits.timeout = 2000ms;
        options.typingPause = 50ms;
        options.listingProfile = profile;
        options.keepListingProfile = [this](const QString& id) {
            kept << id;
            return Result<>::success();
        };
        window = std::make_unique<PreviewWindow>([this] { return content; }, runGuarded, options,
                                                 [this](const EntryEdit& edit) -> Result<> {
                                                     // Recorded before it is known whether the edit can
                                                     // be made, so an empty `edits` proves that the
                                                     // window never asked for one.
                                                     edits.push_back(edit);
                                                     const auto edited = editedText(
                                                         *entryText(content, edit.entry), edit);
                                                     // The entry stays untouched, and the message goes
                                                     // back to the window, which shows it as the fix
                                                     // status.
                                                     if (!edited)
                                                         return Failure{"changed since"};
                                                     *entryText(content, edit.entry) = *edited;
                                                     // Comes after the new text is stored, because the
                                                     // window reads the entries back through its own
                                                     // function.
                                                     window->entriesChanged();
                                                     return Result<>::success();
                                                 });
    }

    // Compares with the ad composed from the entries as they are now, so a window that has
    // finished with older entries does not count. The tests set `content` directly, without
    // telling the window.
    bool caughtUp() const { return !window->isBehind() && window->shownAd() == ComposeAd(content); }

    QStringList lines() const
    {
        QStringList found;
        for (const ListingFinding& finding : window->findings())
            found << adEntryName(finding.entry) + QStringLiteral(": ") + finding.message;
        return found;
    }

    // Looked up anew on each call, because a fix makes buttons go. Do not keep a list across a
    // fix.
    QList<QPushButton*> fixButtons() const
    {
        return window->findChildren<QPushButton*>(QStringLiteral("FixButton"));
    }

    QString fixStatus() const
    {
        return window->findChild<QLabel*>(QStringLiteral("FixStatus"))->text();
    }

    QTemporaryDir folder;
    AdContent content;
    std::vector<EntryEdit> edits;
    QStringList kept;
    // Last, so the window goes first, while the entries and lists its functions use still exist.
    std::unique_ptr<PreviewWindow> window;
};

// An ad with a lot to find: a script, an onclick, an http link, a table 900 pixels wide and no
// mobile summary.
AdContent busyAd()
{
    AdContent c = plainAd();
    c.Description = "Blue vase.<script>go()</script> <b onclick=go()>Look</b> "
                    "<a href=http://shop.example/>shop</a> "
                    "<table width=900><tr><td>x</td></tr></table>";
    return c;
}

// The control Tab goes to from WIDGET.
QWidget* nextTabStop(const QWidget* widget)
{
    // The focus chain is a ring that also holds widgets Tab passes over: hidden, disabled or
    // without Tab focus. When no other widget qualifies, the walk comes round and returns WIDGET
    // itself. The window must be shown, or nothing in it counts as visible.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget &&
           !((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class TestPreviewFixes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalNetworkOnly::install();
        // Changes the default TLS configuration, so it must come before the first https request.
        // Without it the https picture would fail for its certificate, whatever the server
        // answered.
        trustTestCertificate();
    }

    // Five findings under eBay, two under "Other HTML site"; the choice is made with the keyboard
    // and kept.
    void profileChosenByKeyboard()
    {
        FixingPreview preview;
        preview.content = busyAd();
        preview.window->show();
        QTRY_VERIFY(preview.caughtUp());
        QCOMPARE(preview.window->listingProfile().id, ebayProfileId);
        QCOMPARE(preview.window->findings().size(), std::size_t(5));
        QCOMPARE(preview.window->findings().back().severity, ListingFinding::Severity::Note);
        const auto rows = preview.window->findChildren<QLabel*>(QStringLiteral("FindingText"));
        QCOMPARE(rows.size(), 5);
        QVERIFY2(rows.front()->text().startsWith("Fault · Description: <script> is active content"),
                 qPrintable(rows.front()->text()));
        QVERIFY2(rows.front()->text().contains("\nNear “Blue vase.<script>go()</script> <b"),
                 qPrintable(rows.front()->text()));
        QVERIFY(rows.back()->text().startsWith("Note · Description: There is no mobile summary"));

        auto* choice = preview.window->findChild<QComboBox*>(QStringLiteral("ListingProfile"));
        QVERIFY(choice->focusPolicy() & Qt::TabFocus);
        QCOMPARE(choice->currentText(), QStringLiteral("eBay"));
        // Tab from "View in Browser" reaches the choice.
        auto* viewInBrowser = preview.window->findChild<QPushButton*>("ViewInBrowser");
        QCOMPARE(nextTabStop(viewInBrowser), choice);
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("Other HTML site"));
        // Exactly one entry: starting with eBay kept nothing, only the choice did.
        QCOMPARE(preview.kept, QStringList{"other-html"});
        QTRY_VERIFY(preview.caughtUp());
        // The choice leaves the ad's text as it was, so the shown ad cannot tell whether the
        // findings are new; the comparison itself waits for them. The http link, the wide table
        // and the missing summary are no longer reported.
        QTRY_COMPARE(preview.lines(),
                     (QStringList{"Description: <script> is active content (scripts, plug-ins, "
                                  "frames, forms), which marketplaces refuse.",
                                  "Description: The attribute onclick runs a script, which "
                                  "marketplaces refuse."}));
    }

    void profileGivenAtStart()
    {
        FixingPreview preview(QStringLiteral("other-html"));
        QCOMPARE(preview.window->listingProfile().id, otherSiteProfileId);
        QCOMPARE(preview.window->findChild<QComboBox*>("ListingProfile")->currentText(),
                 QStringLiteral("Other HTML site"));
        // An unknown id falls back to eBay, and the fallback is not written over the kept profile.
        FixingPreview unknown(QStringLiteral("auction-house"));
        QCOMPARE(unknown.window->listingProfile().id, ebayProfileId);
        QVERIFY(unknown.kept.isEmpty());
    }

    // Tab from the ad reaches each fix button in the order of the findings; Space makes the fix,
    // the finding goes, and the focus stays among the fixes.
    void fixesByKeyboard()
    {
        FixingPreview preview;
        preview.content = busyAd();
        preview.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.window.get()));
        QTRY_VERIFY(preview.caughtUp());
        // Three of the five findings have a fix; the http link and the table width do not.
        QCOMPARE(preview.fixButtons().size(), 3);
        QWidget* ad = preview.window->findChild<QWidget*>(QStringLiteral("AdView"));
        QWidget* list = preview.window->findChild<QWidget*>(QStringLiteral("Findings"));
        QCOMPARE(nextTabStop(ad), list);
        QCOMPARE(nextTabStop(list), preview.fixButtons()[0]);
        QVERIFY(list->accessibleDescription().startsWith(
            "Fault · Description: <script> is active content"));
        QCOMPARE(preview.fixButtons()[0]->text(), QStringLiteral("Remove <script>"));
        QCOMPARE(preview.fixButtons()[1]->text(), QStringLiteral("Remove onclick"));
        QCOMPARE(preview.fixButtons()[2]->text(), QStringLiteral("Add a mobile summary"));
        QCOMPARE(nextTabStop(preview.fixButtons()[0]), preview.fixButtons()[1]);
        QCOMPARE(nextTabStop(preview.fixButtons()[2]),
                 preview.window->findChild<QWidget*>(QStringLiteral("ViewInBrowser")));

        // Only an active window has a focus widget, and the key presses below go to whatever has
        // the focus.
        preview.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(preview.window.get()));
        preview.fixButtons()[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(preview.caughtUp());
        QCOMPARE(preview.edits.size(), std::size_t(1));
        QVERIFY(preview.content.Description.find("<script>") == std::string::npos);
        QTRY_COMPARE(preview.fixButtons().size(), 2);
        // The first button is now "Remove onclick", which was second before. The next key press
        // relies on the focus having moved there.
        QTRY_COMPARE(QApplication::focusWidget(), preview.fixButtons()[0]);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(preview.fixButtons().size(), 1);
        QTRY_VERIFY(preview.caughtUp());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(preview.fixButtons().size(), 0);
        QTRY_VERIFY(preview.caughtUp());
        // The summary is the description's text without its tags. The script was removed first, so
        // "go()" is not in it.
        QCOMPARE(
            preview.content.Description,
            R"(<div vocab="https://schema.org/" typeof="Product"><span property="description">)"
            "Blue vase. Look shop x</span></div>Blue vase. <b>Look</b> "
            "<a href=http://shop.example/>shop</a> <table width=900><tr><td>x</td></tr></table>");
        QCOMPARE(preview.lines().size(), 2);
        // The other entries were never touched.
        AdContent others = busyAd();
        others.Description = preview.content.Description;
        QCOMPARE(ComposeAd(preview.content), ComposeAd(others));
    }

    // http becomes https only once the https address shows the same picture.
    void httpsOnlyForTheSamePicture_data()
    {
        QTest::addColumn<R>("secure");
        QTest::addColumn<QString>("said");
        // An empty `said` means the fix is made; otherwise it is how the refusal must end.
        QTest::newRow("same picture") << R::ok("image/png", pngBytes(40, 30)) << QString();
        // Same size, other colour: comparing sizes alone would let this one through.
        QTest::newRow("another picture")
            << R::ok("image/png", pngBytes(40, 30, Qt::red)) << "shows another picture.";
        QTest::newRow("another size")
            << R::ok("image/png", pngBytes(41, 30)) << "shows another picture.";
        QTest::newRow("not there") << R::notFound() << "could not be loaded: not found (404).";
    }

    void httpsOnlyForTheSamePicture()
    {
        QFETCH(R, secure);
        QFETCH(QString, said);
        const QSslConfiguration tls = testServerTls();
        LocalWebServer server(tls, LocalWebServer::BothSchemes{});
        server.answer("/vase.png", R::ok("image/png", pngBytes(40, 30)));
        server.answerSecure("/vase.png", secure);
        FixingPreview preview;
        preview.content = plainAd();
        // With the summary in place, the http picture address is the only finding, hence one
        // button.
        preview.content.Description = Summary + preview.content.Description;
        preview.content.Picture = server.url("/vase.png").toString().toStdString();
        preview.window->show();
        QTRY_VERIFY(preview.caughtUp());
        QTRY_COMPARE(preview.fixButtons().size(), 1);
        QCOMPARE(preview.fixButtons()[0]->text(), QStringLiteral("Use https"));

        QTest::mouseClick(preview.fixButtons()[0], Qt::LeftButton);
        // The click returns before the https picture has come; until then the status begins with
        // "Fetching".
        QTRY_VERIFY(!preview.fixStatus().startsWith("Fetching"));
        QTRY_VERIFY(preview.caughtUp());
        if (said.isEmpty()) {
            QCOMPARE(preview.content.Picture,
                     server.secureUrl("/vase.png").toString().toStdString());
            // One request over http for the preview and one over https for the comparison. The
            // changed ad does not fetch the picture again.
            QCOMPARE(server.requestCount("/vase.png"), 2);
            QTRY_VERIFY(preview.window->findings().empty());
        } else {
            // The window refuses by itself, before it asks for an edit.
            QVERIFY(preview.edits.empty());
            QCOMPARE(preview.content.Picture, server.url("/vase.png").toString().toStdString());
            QVERIFY2(preview.fixStatus().startsWith("The address stays as it is: “" +
                                                    server.secureUrl("/vase.png").toString()),
                     qPrintable(preview.fixStatus()));
            QVERIFY2(preview.fixStatus().endsWith(said), qPrintable(preview.fixStatus()));
            QCOMPARE(preview.window->findings().size(), std::size_t(1));
        }
    }

    // A fix whose entry changed in the meantime is not made, and the seller learns why.
    void staleFixIsRefused()
    {
        FixingPreview preview;
        preview.content = plainAd();
        preview.content.Description = Summary + "<script>go()</script>";
        preview.window->show();
        QTRY_VERIFY(preview.caughtUp());
        QTRY_COMPARE(preview.fixButtons().size(), 1);
        // Typed, and the check has not caught up yet.
        preview.content.Description = Summary + "Blue <script>go()</script>";
        // The added "Blue " moved the script five characters along, so the fix made for the old
        // text no longer fits. The edit is tried during the click, so the status can be read
        // without waiting.
        QTest::mouseClick(preview.fixButtons()[0], Qt::LeftButton);
        QCOMPARE(preview.fixStatus(), QStringLiteral("changed since"));
        QCOMPARE(preview.content.Description, Summary + "Blue <script>go()</script>");
    }
};

QTEST_MAIN(TestPreviewFixes)
#include "test_preview_fixes.moc"
