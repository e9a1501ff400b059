#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// A photo format a picture upload takes: the name Qt's image readers give it, and the file name
// extensions it comes in. Whether it can be read on this computer depends on the image plugins
// installed (HEIF has none on Debian 12), so users of this list ask the readers too.
struct PhotoFormat
{
    QByteArray reader;
    QStringList extensions;
};

inline const std::vector<PhotoFormat>& photoFormats()
{
    static const std::vector<PhotoFormat> formats{
        {"jpeg", {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {"png", {QStringLiteral("png")}},
        {"webp", {QStringLiteral("webp")}},
        {"heif", {QStringLiteral("heif")}},
        {"heic", {QStringLiteral("heic")}},
    };
    return formats;
}
