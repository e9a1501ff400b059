/*
 * Turns a saved ad into the 8-bit text the ad reader takes, or gives a translated reason why it
 * cannot. The file is opened under OwnedFile's rules and its size is checked both before and after
 * the read. The bytes then go through adTextOfFile, which converts them only when they declare
 * themselves UTF-8 and otherwise passes them on unchanged.
 */
#include "core/common/AdFile.h"

#include "core/common/AdText.h"
#include "core/common/OwnedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

QString unreadable(const QString& path, const QString& why)
{
    return QCoreApplication::translate("AdFile", "The file %1 could not be read: %2")
        .arg(path, why);
}

QString tooLarge(const QString& path)
{
    return QCoreApplication::translate(
               "AdFile", "The file %1 is larger than 20 MB; an ad is never that large.")
        .arg(path);
}

// "charset=utf-8" in a <meta> before the ad: the file's own word on its encoding.
bool declaresUtf8(const QByteArray& bytes)
{
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta[^>]*charset\s*=\s*["']?\s*utf-?8)"),
        QRegularExpression::CaseInsensitiveOption);
    const qsizetype ad = bytes.indexOf("<blockquote");
    // The search stops at the first "<blockquote", so a charset written inside the ad does not
    // count. Without that tag the first 64 KB are looked at.
    const QByteArray head = bytes.left(ad < 0 ? 64 * 1024 : ad);
    return meta.match(QString::fromLatin1(head)).hasMatch();
}

} // namespace

std::string adTextOfFile(const QByteArray& bytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark))
        return toAdText(QString::fromUtf8(bytes.mid(utf8Mark.size())));
    if (declaresUtf8(bytes))
        return toAdText(QString::fromUtf8(bytes));
    return bytes.toStdString();
}

Result<std::string> readAdFile(const QString& path)
{
    QFile file;
    if (const Result<> opened = OwnedFile::openForReading(file, path); !opened)
        return Failure{unreadable(path, opened.reason())};
    // Turns a large file away before any of it is read; exactly 20971520 bytes still pass.
    if (file.size() > MaxAdFileSize)
        return Failure{tooLarge(path)};
    // Read one byte more than allowed: a file that grows while it is read is caught as well.
    const QByteArray bytes = file.read(MaxAdFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Failure{unreadable(path, file.errorString())};
    if (bytes.size() > MaxAdFileSize)
        return Failure{tooLarge(path)};
    return adTextOfFile(bytes);
}
