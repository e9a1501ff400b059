/*
 * Draws a framed box holding a picture's address and, in red beneath it, a reason, sized to the
 * text within fixed limits.
 */
#include "ui/preview/PicturePlaceholder.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Padding = 6;
constexpr int MinimumWidth = 160;
constexpr int MaximumWidth = 480;

} // namespace

QImage picturePlaceholder(const QString& address, const QString& reason, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int textWidth =
        std::max(metrics.horizontalAdvance(address), metrics.horizontalAdvance(reason));
    // A 600 pixel address asks for 612 and gets 480, which leaves 468 for each line; short texts
    // still get 160.
    const int width = std::clamp(textWidth + 2 * Padding, MinimumWidth, MaximumWidth);
    const int height = 2 * metrics.lineSpacing() + 2 * Padding;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter painter(&image);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    // The one pixel pen draws its right and bottom edges at x + width and y + height, so without
    // the -1 they would fall outside the image.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setFont(font);
    const int lineWidth = width - 2 * Padding;
    const int firstBaseline = Padding + metrics.ascent();
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(Padding, firstBaseline,
                     metrics.elidedText(address, Qt::ElideMiddle, lineWidth));
    painter.setPen(QColor(0xa0, 0x20, 0x10));
    painter.drawText(Padding, firstBaseline + metrics.lineSpacing(),
                     metrics.elidedText(reason, Qt::ElideRight, lineWidth));
    return image;
}
