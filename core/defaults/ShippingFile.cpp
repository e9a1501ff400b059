#include "core/defaults/ShippingFile.h"

#include "core/common/OwnedFile.h"
#include "core/defaults/ShippingBytes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <new>

namespace {

constexpr auto fileName = "shipping.cfg";

std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString memoTextFromBytes(const QByteArray& fileBytes)
{
    const std::string text = shippingTextFromFile(bytesOf(fileBytes));
    // A plain fromLocal8Bit() would drop a leading byte-order mark; it is ordinary text here.
    QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
    QString memoText = decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    memoText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return memoText;
}

ShippingSaveResult writeShippingFile(const QString& path, const QString& text)
{
    // Never through a link someone else owns, nor onto a FIFO or a device.
    if (const Result<> replaceable = OwnedFile::mayReplace(path); !replaceable)
        return {ShippingSave::NotCreated, replaceable.reason()};
    const std::string bytes = shippingFileBytes(bytesOf(text.toLocal8Bit()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {ShippingSave::NotCreated, file.errorString()};
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {ShippingSave::NotWritten, reason};
    }
    if (file.commit())
        return {};
    return {ShippingSave::NotWritten, file.errorString()};
}

} // namespace

QString shippingFilePath(const QString& directory)
{
    return QDir(directory).filePath(QLatin1String(fileName));
}

std::optional<QString> loadShippingText(const QString& directory)
{
    QFile file;
    if (!OwnedFile::openForReading(file, shippingFilePath(directory)))
        return std::nullopt;
    try {
        const QByteArray bytes = file.readAll();
        // A read that broke off part way gives nothing rather than part of the text.
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return memoTextFromBytes(bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt; // far too long for the memo: the memo keeps its text
    }
}

ShippingSaveResult saveShippingText(const QString& directory, const QString& text)
{
    return writeShippingFile(shippingFilePath(directory), text);
}
