#pragma once

#include <QSize>
#include <QtGlobal>

#include <mutex>

// The room the decoded pictures of one preview share: a number of pixels and of bytes, where
// every pixel is held twice (the image, and the pixmap painting makes of it) at four bytes each.
// Pictures take their room as they are decoded; it is all given back at once, when the preview
// lets its pictures go. Safe to use from the decoding thread and the window's.
class PictureBudget
{
public:
    static constexpr qint64 bytesPerPixel = 4 * 2;
    // A picture scaled below this on either side says nothing; it is not shown at all.
    static constexpr int smallestSide = 32;

    PictureBudget(qint64 maxPixels, qint64 maxBytes) : m_maxPixels(maxPixels), m_maxBytes(maxBytes)
    {
    }

    // Takes room for a picture of SIZE: the size to decode it at, which is SIZE itself when it
    // fits, else SIZE scaled down to the room left; an empty size (and nothing taken) when too
    // little room is left.
    QSize take(QSize size);
    // Gives back what take() gave for a picture that then could not be decoded.
    void giveBack(QSize size);

    qint64 pixelsTaken() const;
    qint64 maxPixels() const { return m_maxPixels; }
    qint64 maxBytes() const { return m_maxBytes; }

private:
    qint64 pixelsLeft() const;

    const qint64 m_maxPixels;
    const qint64 m_maxBytes;
    mutable std::mutex m_mutex;
    qint64 m_taken = 0;
};
