/*
 * Walks a JPEG's marker segments from the front until it meets a frame header, then takes the
 * picture's size and kind from it and adds up what its coefficients need. No picture data is
 * decoded. Reads go through byteAt, so a header cut off early gives no frame instead of a read
 * past the end.
 */
#include "modules/upload/JpegFrame.h"

#include <algorithm>

namespace {

int byteAt(const QByteArray& bytes, qsizetype at)
{
    return at < bytes.size() ? uchar(bytes[at]) : -1;
}

// Big-endian, as JPEG stores it: 0F A0 gives 4000. Negative when the first byte lies past the end.
int wordAt(const QByteArray& bytes, qsizetype at)
{
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

bool isFrameMarker(int marker)
{
    // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool isProgressive(int marker)
{
    return marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
}

// AT is where the frame's marker starts: FF, the marker, length (2), precision, height (2),
// width (2), the number of components, and three bytes for each (id, sampling, table).
std::optional<JpegFrame> readFrame(const QByteArray& bytes, qsizetype at, int marker)
{
    const int components = byteAt(bytes, at + 9);
    // Three components need 19 bytes from the marker on. Past this check every sampling byte read
    // below exists, so none of them is -1.
    if (components <= 0 || at + 10 + 3 * components > bytes.size())
        return std::nullopt;
    JpegFrame frame;
    frame.height = wordAt(bytes, at + 5);
    frame.width = wordAt(bytes, at + 7);
    frame.progressive = isProgressive(marker);
    int mostAcross = 1;
    int mostDown = 1;
    for (int c = 0; c < components; ++c) {
        const int sampling = byteAt(bytes, at + 11 + 3 * c);
        mostAcross = std::max(mostAcross, sampling >> 4);
        mostDown = std::max(mostDown, sampling & 15);
    }
    for (int c = 0; c < components; ++c) {
        const int sampling = byteAt(bytes, at + 11 + 3 * c);
        // A component's share of the full size, rounded up. With samplings 22, 11, 11 (hex) and a
        // width of 1001, the first is 1001 across and the others (1001 + 1) / 2 = 501.
        const qint64 across =
            (qint64(frame.width) * std::max(1, sampling >> 4) + mostAcross - 1) / mostAcross;
        const qint64 down =
            (qint64(frame.height) * std::max(1, sampling & 15) + mostDown - 1) / mostDown;
        frame.coefficientBytes += across * down * 2;
    }
    return frame;
}

} // namespace

std::optional<JpegFrame> jpegFrame(const QByteArray& bytes)
{
    if (byteAt(bytes, 0) != 0xff || byteAt(bytes, 1) != 0xd8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xff)
            return std::nullopt;
        const int marker = byteAt(bytes, at + 1);
        // FF may be repeated as padding before a marker; one step forward lets the last FF start
        // it.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9)
            return std::nullopt;
        if (isFrameMarker(marker))
            return readFrame(bytes, at, marker);
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + wordAt(bytes, at + 2);
    }
    return std::nullopt;
}
