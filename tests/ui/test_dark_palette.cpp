#include "tests/ui/MainFormTesting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace {

// A dark desktop theme as Fusion draws one.
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    const QColor text(0xe8, 0xe8, 0xe8);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Active, role, text);
        dark.setColor(QPalette::Inactive, role, text);
    }
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return dark;
}

double luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The contrast ratio of two colours as the web's accessibility guidelines measure it: 4.5 and
// more reads as body text.
double contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

// Under a dark desktop theme every page stays readable: texts light on dark, the help texts on
// the theme's own button face.
class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }

    void everyPageReadable()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        const QColor face = darkPalette().color(QPalette::Button);
        int memos = 0;
        for (int page = 0; page < pages(form)->count(); ++page) {
            form.setActivePage(page);
            QWidget* shown = pages(form)->widget(page);
            for (QWidget* widget : shown->findChildren<QWidget*>()) {
                // A control that cannot be used may be dimmer, as everywhere on the desktop.
                if (!widget->isEnabled())
                    continue;
                const QPalette& colours = widget->palette();
                QColor ink;
                QColor paper;
                if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                    ink = colours.color(QPalette::Text);
                    paper = colours.color(QPalette::Base);
                    if (memo->isReadOnly()) {
                        ++memos;
                        QCOMPARE(paper, face);
                        // What is drawn, not only what is set: the memo's corner is the face.
                        const QImage drawn = memo->viewport()->grab().toImage();
                        QCOMPARE(QColor(drawn.pixel(drawn.width() - 2, drawn.height() - 2)), face);
                    }
                } else if (qobject_cast<QLineEdit*>(widget)) {
                    ink = colours.color(QPalette::Text);
                    paper = colours.color(QPalette::Base);
                } else if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget)) {
                    ink = colours.color(QPalette::WindowText);
                    paper = colours.color(QPalette::Window);
                } else if (qobject_cast<QAbstractButton*>(widget)) {
                    ink = colours.color(QPalette::ButtonText);
                    paper = colours.color(QPalette::Button);
                } else {
                    continue;
                }
                QVERIFY2(contrast(ink, paper) >= 4.5,
                         qPrintable(QStringLiteral("%1: %2 on %3")
                                        .arg(widget->objectName(), ink.name(), paper.name())));
            }
        }
        QCOMPARE(memos, 8);
    }
};

QTEST_MAIN(TestDarkPalette)
#include "test_dark_palette.moc"
