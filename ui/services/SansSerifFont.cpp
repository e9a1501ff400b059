/*
 * Takes the system's general font and sizes it in pixels, not points, so the font resolution does
 * not scale it.
 */
#include "ui/services/SansSerifFont.h"

#include <QFontDatabase>

QFont sansSerifFont(int pixelHeight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}
