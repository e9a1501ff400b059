/*
 * Turns a colour into words: an exact match in a small table gives its name, anything else its
 * three parts. The table only marks the names for translation; they are translated at each lookup,
 * in the language then in force.
 */
#include "ui/services/ColorName.h"

#include <QCoreApplication>

namespace {

struct NamedColor
{
    // 0xRRGGBB without alpha, the reverse byte order of ColorValue.
    QRgb rgb;
    const char* name;
};

// The colours of the colour dialog's first rows and the web's basic colours, by the names people
// use for them.
constexpr NamedColor namedColors[] = {
    {0x000000, QT_TRANSLATE_NOOP("ColorName", "black")},
    {0xffffff, QT_TRANSLATE_NOOP("ColorName", "white")},
    {0x808080, QT_TRANSLATE_NOOP("ColorName", "grey")},
    {0xc0c0c0, QT_TRANSLATE_NOOP("ColorName", "silver")},
    {0xff0000, QT_TRANSLATE_NOOP("ColorName", "red")},
    {0x800000, QT_TRANSLATE_NOOP("ColorName", "dark red")},
    {0xffff00, QT_TRANSLATE_NOOP("ColorName", "yellow")},
    {0x808000, QT_TRANSLATE_NOOP("ColorName", "olive")},
    {0x00ff00, QT_TRANSLATE_NOOP("ColorName", "bright green")},
    {0x008000, QT_TRANSLATE_NOOP("ColorName", "green")},
    {0x00ffff, QT_TRANSLATE_NOOP("ColorName", "cyan")},
    {0x008080, QT_TRANSLATE_NOOP("ColorName", "teal")},
    {0x0000ff, QT_TRANSLATE_NOOP("ColorName", "blue")},
    {0x000080, QT_TRANSLATE_NOOP("ColorName", "dark blue")},
    {0xff00ff, QT_TRANSLATE_NOOP("ColorName", "magenta")},
    {0x800080, QT_TRANSLATE_NOOP("ColorName", "purple")},
    {0xffa500, QT_TRANSLATE_NOOP("ColorName", "orange")},
};

} // namespace

QString colorName(const QColor& color)
{
    // rgb() fills the alpha byte with 0xff, which the table leaves out: dark blue arrives as
    // 0xff000080 and must become 0x000080 to match.
    const QRgb rgb = color.rgb() & RGB_MASK;
    for (const NamedColor& named : namedColors) {
        if (named.rgb == rgb)
            return QCoreApplication::translate("ColorName", named.name);
    }
    // One step off a named colour ends here: 255, 165, 1 is not orange but "red 255, green 165,
    // blue 1".
    return QCoreApplication::translate("ColorName", "red %1, green %2, blue %3")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}
