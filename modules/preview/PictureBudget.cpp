/*
 * Keeps a running count of the pixels handed out, under one lock, and shrinks a request that
 * exceeds what is left. A caller whose decoding fails returns the size it was given, not the one
 * it asked for.
 */
#include "modules/preview/PictureBudget.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 pixelsOf(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height();
}

} // namespace

// Call with m_mutex held; this takes no lock itself.
qint64 PictureBudget::pixelsLeft() const
{
    return std::max<qint64>(0, std::min(m_maxPixels, m_maxBytes / bytesPerPixel) - m_taken);
}

QSize PictureBudget::take(QSize size)
{
    if (size.isEmpty())
        return {};
    const std::lock_guard lock(m_mutex);
    const qint64 left = pixelsLeft();
    const qint64 wanted = pixelsOf(size);
    if (wanted <= left) {
        m_taken += wanted;
        return size;
    }
    // Area goes with the square of the side, hence the root: 4000 × 1000 with 1,000,000 pixels
    // left gives 0.5, so 2000 × 500.
    const double scale = std::sqrt(static_cast<double>(left) / static_cast<double>(wanted));
    const QSize scaled(static_cast<int>(size.width() * scale),
                       static_cast<int>(size.height() * scale));
    if (scaled.width() < smallestSide || scaled.height() < smallestSide)
        return {};
    m_taken += pixelsOf(scaled);
    return scaled;
}

void PictureBudget::giveBack(QSize size)
{
    const std::lock_guard lock(m_mutex);
    m_taken = std::max<qint64>(0, m_taken - pixelsOf(size));
}

qint64 PictureBudget::pixelsTaken() const
{
    const std::lock_guard lock(m_mutex);
    return m_taken;
}
