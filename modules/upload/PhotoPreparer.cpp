#include "modules/upload/PhotoPreparer.h"

#include "core/common/AppError.h"
#include "core/common/OwnedFile.h"
#include "core/common/PhotoFormats.h"
#include "modules/upload/ElidedValue.h"
#include "modules/upload/JpegFrame.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <QStringList>

#include <cstring>
#include <mutex>

namespace {

constexpr int jpegQuality = 85;
// Larger than any photo a camera makes; a bigger file is refused before it is read.
constexpr qint64 largestPhotoFile = 200LL * 1024 * 1024;
// Decoding a picture this large, even scaled, is not worth the memory: 200 megapixels.
constexpr qint64 mostPixels = 200'000'000;
// What decoding one photo may take, as much as the preview allows its pictures together.
constexpr qint64 decodeBudgetBytes = 256LL * 1024 * 1024;

QString shownPath(const QString& path)
{
    return elidedValue(QDir::toNativeSeparators(path));
}

AppError unreadable(const QString& path, const QString& why)
{
    return AppError(QCoreApplication::translate("PhotoPreparer", "The photo %1 cannot be read: %2")
                        .arg(shownPath(path), why));
}

AppError damaged(const QString& path, const QString& why)
{
    return AppError(QCoreApplication::translate("PhotoPreparer", "The photo %1 is damaged: %2")
                        .arg(shownPath(path), why));
}

AppError overBudget(const QString& path)
{
    return unreadable(path, QCoreApplication::translate(
                                "PhotoPreparer", "decoding it would take more than %1 MB of memory")
                                .arg(decodeBudgetBytes / (1024 * 1024)));
}

// The warnings the image decoders give on this thread while a photo is decoded. Qt's JPEG reader
// says through them that data ended early or was corrupt, and fills the rest with grey.
thread_local QStringList* decoderWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void keepDecoderWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (decoderWarnings && type == QtWarningMsg) {
        decoderWarnings->append(text);
        return;
    }
    previousHandler(type, context, text);
}

class DecoderWarnings
{
public:
    DecoderWarnings()
    {
        static std::once_flag installed;
        std::call_once(installed,
                       [] { previousHandler = qInstallMessageHandler(keepDecoderWarning); });
        decoderWarnings = &m_warnings;
    }
    ~DecoderWarnings() { decoderWarnings = nullptr; }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    const QStringList& said() const { return m_warnings; }

private:
    QStringList m_warnings;
};

// Only a regular file is read, under the rule of the program's own files: a named pipe or a
// device never blocks or feeds the reader, and a link someone else planted is not followed.
QByteArray readPhotoFile(const QString& path)
{
    if (OwnedFile::inspect(path) == OwnedFile::Kind::Missing)
        throw unreadable(path,
                         QCoreApplication::translate("PhotoPreparer", "there is no such file"));
    QFile file;
    if (const Result<> opened = OwnedFile::openForReading(file, path); !opened)
        throw unreadable(path, opened.reason());
    if (file.size() > largestPhotoFile)
        throw unreadable(
            path, QCoreApplication::translate("PhotoPreparer", "the file is larger than 200 MB"));
    QByteArray bytes = file.read(largestPhotoFile + 1);
    if (file.error() != QFileDevice::NoError)
        throw unreadable(path, file.errorString());
    return bytes;
}

QSize fittedSize(QSize size, int longestSide)
{
    const int longest = std::max(size.width(), size.height());
    if (longest <= longestSide)
        return size;
    // Rounded to the nearest pixel, never below one.
    const auto side = [&](int length) {
        return std::max(1, int((qint64(length) * longestSide + longest / 2) / longest));
    };
    return QSize(side(size.width()), side(size.height()));
}

// A progressive JPEG keeps every coefficient of the whole picture while it is decoded, however
// small it is decoded; any other picture takes its output's pixels, four bytes each.
void checkBudget(const QString& path, const QByteArray& bytes, QSize output)
{
    qint64 needed = qint64(output.width()) * output.height() * 4;
    if (const std::optional<JpegFrame> frame = jpegFrame(bytes); frame && frame->progressive)
        needed += frame->coefficientBytes;
    if (needed > decodeBudgetBytes)
        throw overBudget(path);
}

QImage decode(const QString& path, QBuffer& file, int longestSide)
{
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!readablePhotoFormats().contains(reader.format().toLower()))
        throw unreadable(path, QCoreApplication::translate(
                                   "PhotoPreparer", "it is not a JPEG, PNG or WebP picture"));
    // The EXIF orientation is applied to the pixels, and the tag itself is not written again.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        if (qint64(stored.width()) * stored.height() > mostPixels)
            throw unreadable(
                path, QCoreApplication::translate("PhotoPreparer",
                                                  "the picture has more than 200 million pixels"));
        // The JPEG reader decodes straight at a fraction of the size and scales the rest.
        const QSize wanted = fittedSize(stored, longestSide);
        const bool scalesWhileDecoding = reader.format().toLower() == "jpeg";
        checkBudget(path, file.data(), scalesWhileDecoding ? wanted : stored);
        if (wanted != stored)
            reader.setScaledSize(wanted);
    }
    const DecoderWarnings warnings;
    QImage image = reader.read();
    // A picture the decoder did not fill is never sent.
    if (!warnings.said().isEmpty())
        throw damaged(path, warnings.said().first());
    if (image.isNull())
        throw unreadable(path, reader.errorString());
    return image;
}

bool hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

// A new image holding only the pixels: no text keys, no colour space, nothing an encoder could
// write beside them.
QImage pixelsOnly(const QImage& image, QImage::Format format)
{
    const QImage source = image.convertToFormat(format);
    QImage bare(source.size(), format);
    const auto lineBytes = size_t(std::min(source.bytesPerLine(), bare.bytesPerLine()));
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(bare.scanLine(y), source.constScanLine(y), lineBytes);
    return bare;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0) {
        writer.setQuality(jpegQuality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image))
        throw AppError(
            QCoreApplication::translate("PhotoPreparer", "The photo cannot be prepared: %1")
                .arg(writer.errorString()));
    return bytes;
}

} // namespace

QList<QByteArray> readablePhotoFormats()
{
    QList<QByteArray> readable;
    const QList<QByteArray> known = QImageReader::supportedImageFormats();
    for (const PhotoFormat& format : photoFormats()) {
        if (known.contains(format.reader))
            readable.append(format.reader);
    }
    return readable;
}

PreparedPhoto preparePhoto(const QString& path, int longestSide)
{
    QByteArray original = readPhotoFile(path);
    QBuffer file(&original);
    file.open(QIODevice::ReadOnly);
    QImage image = decode(path, file, longestSide);
    original.clear();

    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    // A format whose reader cannot scale while decoding is scaled here.
    const QSize wanted = fittedSize(image.size(), longestSide);
    if (wanted != image.size())
        image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const bool transparent = hasTransparency(image);
    PreparedPhoto photo;
    photo.bytes = transparent ? encode(pixelsOnly(image, QImage::Format_ARGB32), "png")
                              : encode(pixelsOnly(image, QImage::Format_RGB888), "jpeg");
    photo.size = image.size();
    photo.fileName =
        QString::fromLatin1(
            QCryptographicHash::hash(photo.bytes, QCryptographicHash::Sha256).toHex()) +
        (transparent ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    return photo;
}
