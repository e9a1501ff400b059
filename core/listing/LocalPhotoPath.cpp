#include "core/listing/LocalPhotoPath.h"

#include "core/common/AdText.h"

#include <QDir>
#include <QUrl>

namespace {

std::string_view unquoted(std::string_view entry)
{
    const auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= 0x20; };
    while (!entry.empty() && blank(entry.front()))
        entry.remove_prefix(1);
    while (!entry.empty() && blank(entry.back()))
        entry.remove_suffix(1);
    if (entry.size() >= 2 && (entry.front() == '"' || entry.front() == '\'') &&
        entry.back() == entry.front())
        entry = entry.substr(1, entry.size() - 2);
    return entry;
}

} // namespace

std::optional<QString> localPhotoPath(std::string_view pictureEntry)
{
    const QString typed = fromAdText(unquoted(pictureEntry));
    if (typed.startsWith(u'/'))
        return QDir::cleanPath(typed);
    if (typed.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(QDir::homePath() + typed.mid(1));
    if (typed.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl address(typed);
        // file://otherhost/… is a file on another computer.
        if (address.isValid() && address.isLocalFile() && address.host().isEmpty() &&
            QDir::isAbsolutePath(address.toLocalFile()))
            return QDir::cleanPath(address.toLocalFile());
    }
    return std::nullopt;
}
