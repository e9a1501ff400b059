#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "tests/ui/Languages.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/ColorDialog.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

// Running out of memory, on demand: while a limit is set, every allocation through operator new
// of at least that many bytes fails as it does when memory runs out. All forms are replaced, so
// each allocation is freed by the same allocator that made it.
namespace {
std::atomic<std::size_t> failAllocationsFrom{0}; // 0: none fails

void* allocate(std::size_t size) noexcept
{
    const std::size_t limit = failAllocationsFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit)
        return nullptr;
    return std::malloc(size != 0 ? size : 1);
}

void* allocateOrThrow(std::size_t size)
{
    if (void* memory = allocate(size))
        return memory;
    throw std::bad_alloc();
}

// Allocations of at least `bytes` fail while it lives.
struct FailingAllocations
{
    explicit FailingAllocations(std::size_t bytes) { failAllocationsFrom = bytes; }
    ~FailingAllocations() { failAllocationsFrom = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};
} // namespace

void* operator new(std::size_t size)
{
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace {

// What the user typed, as the composer is expected to receive it.
AdContent typedAd()
{
    AdContent ad;
    ad.Heading = "Blaue Vase \xC3\x84\xC3\x96 <b>&</b>"; // the locale's 8-bit form (UTF-8)
    ad.HeadColor = 0x0000FF;
    ad.Picture = "http://pics.example/vase.jpg";
    ad.Description = "Hand blown glass\n\nTen\xC2\xA0inches tall"; // a non-breaking space
    ad.DescColor = 0x00FF00;
    ad.CenterDescription = true;
    ad.Picture2 = "http://pics.example/base.jpg";
    ad.Shipping = "Buyer pays shipping\nBank transfer";
    ad.ShipColor = 0x123456;
    ad.DoRubyLane = true;
    return ad;
}

void typeInto(TMainForm& form, const AdContent& ad)
{
    control<QLineEdit>(form, "Heading")->setText(QString::fromStdString(ad.Heading));
    control<QLineEdit>(form, "Picture")->setText(QString::fromStdString(ad.Picture));
    control<QLineEdit>(form, "Picture2")->setText(QString::fromStdString(ad.Picture2));
    control<QPlainTextEdit>(form, "Description")
        ->setPlainText(QString::fromStdString(ad.Description));
    control<QPlainTextEdit>(form, "Shipping")->setPlainText(QString::fromStdString(ad.Shipping));
    control<QCheckBox>(form, "CenterDescription")->setChecked(ad.CenterDescription);
    control<QCheckBox>(form, "DoRubyLane")->setChecked(ad.DoRubyLane);
    // The colours as the colour commands set them, answered through the colour seam.
    const std::pair<ColorValue, void (TMainForm::*)(QObject*)> colors[]{
        {ad.HeadColor, &TMainForm::SpeedButton1Click},
        {ad.DescColor, &TMainForm::SpeedButton2Click},
        {ad.ShipColor, &TMainForm::SpeedButton3Click}};
    for (const auto& [color, command] : colors) {
        const ColorChoice::ScopedHandler choose([color](ColorValue) { return color; });
        (form.*command)(nullptr);
    }
}

QStringList entriesOf(const TMainForm& form)
{
    return {control<QLineEdit>(form, "Heading")->text(),
            control<QLineEdit>(form, "Picture")->text(),
            control<QLineEdit>(form, "Picture2")->text(),
            control<QPlainTextEdit>(form, "Description")->toPlainText(),
            control<QPlainTextEdit>(form, "Shipping")->toPlainText(),
            QString::number(control<QCheckBox>(form, "CenterDescription")->isChecked()),
            QString::number(control<QCheckBox>(form, "DoRubyLane")->isChecked()),
            QString::number(form.HeadColor()),
            QString::number(form.DescColor()),
            QString::number(form.ShipColor())};
}

} // namespace

class TestWindowFinish : public QObject
{
    Q_OBJECT

private slots:
    void finishPutsTheAdOnTheClipboard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("Shipping") << int(ShippingPage) << "BitBtn20";
        QTest::newRow("Spelling") << int(SpellingPage) << "BitBtn24";
        QTest::newRow("Done") << int(DonePage) << "BitBtn28";
    }

    // The ad of the entries replaces the clipboard; page, entries and colours stay; a second
    // Finish gives the same ad once, not twice.
    void finishPutsTheAdOnTheClipboard()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        const AdContent ad = typedAd();
        typeInto(form, ad);
        form.setActivePage(page);
        const QStringList before = entriesOf(form);
        QGuiApplication::clipboard()->setText("something else");
        AnsweredBoxes boxes;

        const QString expected = QString::fromLocal8Bit(ComposeAd(ad));
        QVERIFY(expected.contains(u"Blaue Vase \u00C4\u00D6 <b>&</b>"));
        for (int run = 1; run <= 2; ++run) {
            QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), expected);
            QCOMPARE(boxes.shown.size(), run);
            QCOMPARE(boxes.shown.last().text, adReadyMessage);
            QCOMPARE(form.activePage(), page);
            QCOMPARE(entriesOf(form), before);
        }
    }

    void theAdIsTheSameInEveryLanguage_data() { addLanguageRows(); }

    // The ad is never translated: the same entries give the same bytes in every language the
    // program speaks, while the message about it is in that language.
    void theAdIsTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        const AdContent ad = typedAd();
        const QByteArray composed = QByteArray::fromStdString(ComposeAd(ad));
        const SpokenLanguage spoken(language);
        QVERIFY(spoken.isSpoken(language));
        TMainForm form;
        QVERIFY(showAndActivate(form));
        typeInto(form, ad);
        form.setActivePage(DonePage);
        AnsweredBoxes boxes;
        QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text().toLocal8Bit(), composed);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text == adReadyMessage, language == QStringLiteral("en"));
    }

    // With every entry empty the smallest ad goes out, the counter in it once ticked.
    void finishWithNothingTyped()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        AnsweredBoxes boxes;
        form.setActivePage(DonePage);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromLocal8Bit(ComposeAd(AdContent{})));
        QCOMPARE(boxes.shown.size(), 1);
    }

    // A single-line entry takes text of any length: a pasted 100,000-character text (longer
    // than a line edit holds unless told otherwise) reaches the ad whole.
    void longPastedEntryReachesTheAdWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("page");
        QTest::newRow("Heading") << "Heading" << int(HeadingPage);
        QTest::newRow("Picture") << "Picture" << int(ImagePage);
        QTest::newRow("Picture2") << "Picture2" << int(ImagePage);
    }

    void longPastedEntryReachesTheAdWhole()
    {
        QFETCH(QString, field);
        QFETCH(int, page);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        AnsweredBoxes boxes;
        const QString pasted = QStringLiteral("0123456789").repeated(10'000);
        QGuiApplication::clipboard()->setText(pasted);
        form.setActivePage(page);
        auto* edit = control<QLineEdit>(form, qPrintable(field));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), pasted.size());

        form.setActivePage(DonePage);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
        AdContent ad;
        ad.DoRubyLane = control<QCheckBox>(form, "DoRubyLane")->isChecked();
        (field == "Heading"   ? ad.Heading
         : field == "Picture" ? ad.Picture
                              : ad.Picture2) = pasted.toStdString();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLocal8Bit(ComposeAd(ad)));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, adReadyMessage);
    }

    // Memory runs out while Finish reads a long entry: the failure is Finish's own message in
    // the "Information" box, like any other failure of Finish, not the standard error box; the
    // clipboard and the window stay as they were.
    void failureWhileReadingTheEntries_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Heading") << "Heading";
        QTest::newRow("Description") << "Description";
    }

    void failureWhileReadingTheEntries()
    {
        QFETCH(QString, field);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        const QString longText = QStringLiteral("0123456789").repeated(20'000);
        if (field == "Heading")
            control<QLineEdit>(form, "Heading")->setText(longText);
        else
            control<QPlainTextEdit>(form, "Description")->setPlainText(longText);
        form.setActivePage(DonePage);
        const QStringList before = entriesOf(form);
        QGuiApplication::clipboard()->setText("before");
        AnsweredBoxes boxes;
        {
            // The entry's 8-bit copy cannot be made; the window's own small allocations can.
            const FailingAllocations outOfMemory(100'000);
            QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
        }
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Information"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.shown[0].text, adFailedMessage);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(form.activePage(), int(DonePage));
        QCOMPARE(entriesOf(form), before);
        QVERIFY(!form.DefaultsChanged());
    }

    // An error a command raises is shown in the standard error box, with a full stop added
    // only after a character above the full stop; the window goes on as it was.
    void errorsOfACommand_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("appError");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Invalid data type for 'Heading' x" << true
                                << "Invalid data type for 'Heading' x.";
        QTest::newRow("quote mark")
            << "Invalid data type for 'Heading'" << true << "Invalid data type for 'Heading'";
        QTest::newRow("full stop")
            << "The dictionary is missing." << false << "The dictionary is missing.";
        QTest::newRow("double quote")
            << "Cannot read \"shipping.cfg\"" << false << "Cannot read \"shipping.cfg\"";
        QTest::newRow("digit") << "Error 5" << false << "Error 5.";
    }

    void errorsOfACommand()
    {
        QFETCH(QString, message);
        QFETCH(bool, appError);
        QFETCH(QString, shown);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(ImagePage);
        AnsweredBoxes boxes;
        runGuarded(&form, [&] {
            if (appError)
                throw AppError(message);
            throw std::runtime_error(message.toStdString());
        });
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, shown);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Plakaro"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(form.activePage(), int(ImagePage));
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(TestWindowFinish)
#include "test_window_finish.moc"
