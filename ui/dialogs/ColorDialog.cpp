#include "ui/dialogs/ColorDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QSettings>

#include <array>
#include <functional>

namespace {

// Where QSettings keeps user-scope files of this format now: "<path>/<organization>/<app>.conf".
QString userSettingsPath(QSettings::Format format)
{
    const QSettings probe(format, QSettings::UserScope, QStringLiteral("plakaro-probe"),
                          QStringLiteral("probe"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

// Qt's colour dialog (Qt 6.4) reads its custom colours from the user-scope settings
// "QtProject.conf" when the first dialog is made, and writes them back there whenever a colour
// dialog is destroyed after a custom colour was set. Qt has no switch for either, so `step` runs
// with the user-scope settings folder moved below a regular file (this program), where nothing
// can be read and nothing created, and the folders found before are put back afterwards.
void withoutUserSettings(const std::function<void()>& step)
{
    struct Restore
    {
        QString native = userSettingsPath(QSettings::NativeFormat);
        QString ini = userSettingsPath(QSettings::IniFormat);
        ~Restore()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, native);
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ini);
        }
    } restore;
    const QString nowhere = QCoreApplication::applicationFilePath() + QStringLiteral("/none");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
    step();
}

// Lets Qt's pending write of the custom colours happen now, where it cannot land.
void dropPendingCustomColorWrite()
{
    withoutUserSettings([] { QColorDialog goingAway; });
}

using CustomColors = std::array<QColor, 16>;

CustomColors customColors()
{
    CustomColors colors;
    for (int i = 0; i < QColorDialog::customCount() && i < int(colors.size()); ++i)
        colors[std::size_t(i)] = QColorDialog::customColor(i);
    return colors;
}

void setCustomColors(const CustomColors& colors)
{
    for (int i = 0; i < QColorDialog::customCount() && i < int(colors.size()); ++i)
        QColorDialog::setCustomColor(i, colors[std::size_t(i)]);
}

} // namespace

QColor toQColor(ColorValue value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

ColorValue toColorValue(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return ColorValue(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QColorDialog* createColorDialog(QWidget* parent)
{
    QColorDialog* dialog = nullptr;
    withoutUserSettings([&] { dialog = new QColorDialog(parent); });
    dialog->setObjectName(QStringLiteral("ColorDlg"));
    // Qt's own dialog on every desktop: a desktop's native one keeps its custom colours itself.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    return dialog;
}

std::optional<ColorValue> chooseColor(QColorDialog& dialog, ColorValue current)
{
    if (const ColorChoice::Handler& handler = DialogSeam<ColorChoice::Handler>::handler())
        return handler(current);
    const CustomColors before = customColors();
    dialog.setCurrentColor(toQColor(current));
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (!chosen && customColors() != before)
        setCustomColors(before);
    dropPendingCustomColorWrite();
    if (!chosen)
        return std::nullopt;
    return toColorValue(dialog.selectedColor());
}

void paintSwatch(QFrame* swatch, ColorValue value)
{
    QPalette palette = swatch->palette();
    const QColor color = toQColor(value);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, color);
    swatch->setPalette(palette);
    swatch->setAutoFillBackground(true);
}
