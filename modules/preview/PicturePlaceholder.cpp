/*
 * Draws a two-line box, address above reason, sized from the font's metrics between fixed width
 * limits.
 */
#include "modules/preview/PicturePlaceholder.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int padding = 6;
constexpr int minimumWidth = 160;
constexpr int maximumWidth = 480;

} // namespace

QImage picturePlaceholder(const QString& address, const QString& reason, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int textWidth =
        std::max(metrics.horizontalAdvance(address), metrics.horizontalAdvance(reason));
    // Text 600 wide asks for 612 and gets 480, leaving 468 for each line, so both lines are elided
    // below.
    const int width = std::clamp(textWidth + 2 * padding, minimumWidth, maximumWidth);
    const int height = 2 * metrics.lineSpacing() + 2 * padding;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&image);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    // The outline reaches one pixel beyond the given size; without the less one, its right and
    // bottom edges would fall outside the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setFont(font);
    const int lineWidth = width - 2 * padding;
    // drawText takes the baseline, not the top, so the ascent keeps the first line below the
    // padding.
    const int firstBaseline = padding + metrics.ascent();
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(padding, firstBaseline,
                     metrics.elidedText(address, Qt::ElideMiddle, lineWidth));
    painter.setPen(QColor(0xa0, 0x20, 0x10));
    painter.drawText(padding, firstBaseline + metrics.lineSpacing(),
                     metrics.elidedText(reason, Qt::ElideRight, lineWidth));
    return image;
}
