#pragma once

#include <QByteArray>

#include <optional>

// What a JPEG's frame header says, read from the bytes before its picture data.
struct JpegFrame
{
    int width = 0;
    int height = 0;
    // Progressive (and arithmetic progressive) JPEGs are decoded through a buffer that holds the
    // whole picture's coefficients, whatever size it is decoded at.
    bool progressive = false;
    // Bytes of that buffer: two per coefficient, one coefficient per sample of each component.
    qint64 coefficientBytes = 0;
};

// The frame of the JPEG in BYTES; nothing when BYTES hold no JPEG frame header.
std::optional<JpegFrame> jpegFrame(const QByteArray& bytes);
