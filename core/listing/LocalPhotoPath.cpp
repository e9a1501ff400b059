/*
 * Turns the text of a picture entry into a cleaned absolute path by trying three spellings in
 * turn, after one pair of matching quotes is taken off; other text gives nothing. The disk is not
 * asked whether the file exists.
 */
#include "core/listing/LocalPhotoPath.h"

#include "core/common/AdText.h"

#include <QDir>
#include <QUrl>

namespace {

std::string_view unquoted(std::string_view typed)
{
    // Two characters at least, or a lone quote would count as its own partner.
    if (typed.size() >= 2 && (typed.front() == '"' || typed.front() == '\'') &&
        typed.back() == typed.front())
        return typed.substr(1, typed.size() - 2);
    return typed;
}

} // namespace

std::optional<QString> localPhotoPath(std::string_view typedAddress)
{
    const QString typed = fromAdText(unquoted(typedAddress));
    if (typed.startsWith(u'/'))
        return QDir::cleanPath(typed);
    // mid(1) keeps the slash: "~/a.jpg" becomes the home path plus "/a.jpg".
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
