#pragma once

#include "modules/upload/PreparedPhoto.h"

#include <QString>

// Reads the photo at PATH (JPEG, PNG, WebP, and HEIF where an image plugin reads it), turns its
// pixels as its EXIF orientation says, converts them to sRGB when it carries a colour profile,
// scales it down so its longest side is at most longestSide (never up), and encodes it anew as
// JPEG (quality 85) or, when it has transparency, as PNG. Nothing of the original file but its
// pixels goes into the result: no EXIF, GPS, XMP, IPTC, comment, thumbnail, colour profile or name.
// A JPEG is decoded at a reduced size where that suffices, so a large photo never sits in memory
// whole. Throws AppError with the reason when the file cannot be read as a photo.
PreparedPhoto preparePhoto(const QString& path, int longestSide = 1600);

// The image formats preparePhoto reads on this computer (lower-case names as Qt knows them).
QList<QByteArray> readablePhotoFormats();
