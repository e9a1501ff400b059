#include "tests/ui/Languages.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/About.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Each control's place as the window's designer file gives it.
QHash<QString, QRect> designedPlaces(const QString& uiFile)
{
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(uiFile));
    QHash<QString, QRect> places;
    QXmlStreamReader xml(&file);
    QStringList open;
    QString property;
    QRect rect;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"widget")
                open << xml.attributes().value(QLatin1String("name")).toString();
            else if (name == u"property")
                property = xml.attributes().value(QLatin1String("name")).toString();
            else if (property == u"geometry" && name == u"x")
                rect.moveLeft(xml.readElementText().toInt());
            else if (property == u"geometry" && name == u"y")
                rect.moveTop(xml.readElementText().toInt());
            else if (property == u"geometry" && name == u"width")
                rect.setWidth(xml.readElementText().toInt());
            else if (property == u"geometry" && name == u"height")
                rect.setHeight(xml.readElementText().toInt());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"widget")
                open.removeLast();
            else if (xml.name() == u"property" && property == u"geometry" && !open.isEmpty()) {
                places.insert(open.last(), rect);
                property.clear();
            }
        }
    }
    return places;
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

bool followsItsText(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget);
}

// The width a caption takes inside its button, picture included, and the width the button's
// style leaves for it. (A button's size hint is no measure: the style gives every button with
// a text at least 80 pixels.)
int neededInButton(const QAbstractButton& button)
{
    QString shown = button.text();
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int needed = button.fontMetrics().horizontalAdvance(shown);
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    return needed;
}

int roomInButton(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return contents.width();
}

// What each control with a caption needs in WINDOW, by object name.
QHash<QString, int> neededWidths(const QWidget& window)
{
    QHash<QString, int> needed;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (textOf(widget).isEmpty())
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        needed.insert(widget->objectName(), button && !followsItsText(widget)
                                                ? neededInButton(*button)
                                                : widget->sizeHint().width());
    }
    return needed;
}

// Every control with a caption in WINDOW keeps its designed place and size, and its caption
// fits: a button's inside the button, a label's or check box's in its designed width. Labels and
// check boxes take the width of their text, so where the English caption already needs a few
// pixels more (the designed widths were measured with another font), a translation may need as
// many, and no more.
void checkCaptionsFit(const QWidget& window, const QString& uiFile,
                      const QHash<QString, int>& neededInEnglish)
{
    const QHash<QString, QRect> designed = designedPlaces(uiFile);
    const QHash<QString, int> needed = neededWidths(window);
    int measured = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString text = textOf(widget);
        if (text.isEmpty() || !designed.contains(widget->objectName()))
            continue;
        const QRect place = designed.value(widget->objectName());
        const QString what = widget->objectName() + QStringLiteral(" \"") + text + u'"';
        QVERIFY2(widget->pos() == place.topLeft(), qPrintable(what + " moved"));
        int room = place.width();
        if (followsItsText(widget))
            room = std::max(room, neededInEnglish.value(widget->objectName()));
        else {
            QVERIFY2(widget->size() == place.size(), qPrintable(what + " resized"));
            room = roomInButton(*qobject_cast<const QAbstractButton*>(widget));
        }
        const int width = needed.value(widget->objectName());
        QVERIFY2(width <= room,
                 qPrintable(
                     QStringLiteral("%1 needs %2 pixels, has %3").arg(what).arg(width).arg(room)));
        ++measured;
    }
    QVERIFY2(measured > 0, "no caption measured");
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void captionsFitTheirControls_data() { addLanguageRows(); }

    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        QHash<QString, int> neededInEnglish;
        {
            TMainForm form;
            TAboutBox about;
            neededInEnglish = neededWidths(form);
            neededInEnglish.insert(neededWidths(about));
        }
        const SpokenLanguage spoken(language);
        QVERIFY(spoken.isSpoken(language));
        TMainForm form;
        QVERIFY(showAndActivate(form));
        for (int page = 0; page < pages(form)->count(); ++page) {
            form.setActivePage(page);
            checkCaptionsFit(*pages(form)->widget(page), QStringLiteral(TEST_MAIN_FORM_UI),
                             neededInEnglish);
        }
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        checkCaptionsFit(about, QStringLiteral(TEST_ABOUT_BOX_UI), neededInEnglish);
    }

    void tabsFitBesideThePreviewButton_data() { addLanguageRows(); }

    // All seven tabs show at once: with scroll arrows, Tab from the strip would land on an arrow
    // instead of the page's first field.
    void tabsFitBesideThePreviewButton()
    {
        QFETCH(QString, language);
        const SpokenLanguage spoken(language);
        QVERIFY(spoken.isSpoken(language));
        TMainForm form;
        QVERIFY(showAndActivate(form));
        QTabBar* strip = tabStrip(form);
        for (const QToolButton* arrow : strip->findChildren<QToolButton*>())
            QVERIFY2(!arrow->isVisible(), "the tab strip shows scroll arrows");
        QWidget* corner = pages(form)->cornerWidget(Qt::BottomRightCorner);
        QVERIFY(corner);
        const int cornerLeft = corner->mapTo(&form, QPoint(0, 0)).x();
        for (int tab = 0; tab < strip->count(); ++tab) {
            const QRect place = strip->tabRect(tab);
            const int right = strip->mapTo(&form, place.topRight()).x();
            QVERIFY2(right < cornerLeft, qPrintable(QStringLiteral("tab \"%1\" ends at %2, the "
                                                                   "preview button starts at %3")
                                                        .arg(strip->tabText(tab))
                                                        .arg(right)
                                                        .arg(cornerLeft)));
            QCOMPARE(strip->tabText(tab), pages(form)->tabText(tab));
            QVERIFY(!strip->tabText(tab).isEmpty());
        }
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
