#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// Test photos: made here, with exiftool adding what a phone writes into one.

// WIDTH x HEIGHT, the left half in LEFT and the right half in RIGHT, so a turn shows.
inline QImage twoHalves(int width, int height, QColor left = Qt::red, QColor right = Qt::blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, left);
    }
    return image;
}

inline bool saveImage(const QImage& image, const QString& path, const char* format)
{
    return image.save(path, format, 95);
}

// Runs exiftool with ARGUMENTS; its output, or a failed test.
inline QByteArray runExiftool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(EXIFTOOL), arguments);
    if (!tool.waitForFinished(30'000) || tool.exitCode() != 0) {
        qWarning() << "exiftool" << arguments << tool.readAllStandardError();
        return {};
    }
    return tool.readAllStandardOutput();
}

// Every tag exiftool finds in PATH, as "Group:Tag" -> value.
inline QJsonObject exifTags(const QString& path)
{
    const QByteArray json = runExiftool({"-j", "-n", "-a", "-G1", "-b", path});
    const QJsonArray files = QJsonDocument::fromJson(json).array();
    return files.isEmpty() ? QJsonObject() : files.first().toObject();
}

// Adds what a phone writes: the place (GPS), the camera, orientation 6 (turn 90 degrees
// clockwise to show), a thumbnail, a comment, XMP and IPTC.
inline bool addPhoneMetadata(const QString& path, const QString& thumbnail)
{
    return !runExiftool({"-overwrite_original", "-n", "-Orientation=6", "-GPSLatitude=48.8583",
                         "-GPSLatitudeRef=N", "-GPSLongitude=2.2945", "-GPSLongitudeRef=E",
                         "-Make=PhoneMaker", "-Model=Phone 12", "-SerialNumber=SN123456789",
                         "-Comment=Taken at the seller's home", "-XMP:Creator=Seller Name",
                         "-IPTC:Keywords=home", "-ThumbnailImage<=" + thumbnail, path})
                .isNull();
}
