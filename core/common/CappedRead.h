#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

// Adds what SOURCE (a network reply) has ready to INTO, but never more than one byte past
// MAX_BYTES: that byte is enough to know the transfer is too large, and the rest is never read.
// False once INTO holds more than MAX_BYTES.
inline bool readWithin(QIODevice& source, QByteArray& into, qint64 maxBytes)
{
    into += source.read(std::max<qint64>(0, maxBytes + 1 - into.size()));
    return into.size() <= maxBytes;
}
