#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A photo made ready to leave the computer: only its pixels, encoded anew, under a name made of
// its own content.
struct PreparedPhoto
{
    // The encoded file (JPEG, or PNG when it has transparency), without any metadata.
    QByteArray bytes;
    // "<SHA-256 of bytes in hex>.jpg" or ".png": the same photo gives the same name, and two
    // different files never share one.
    QString fileName;
    QSize size;
};
