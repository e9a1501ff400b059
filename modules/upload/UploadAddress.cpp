/*
 * Decides which addresses an upload may use and builds the address of a file below a folder.
 * uploadAddress() refuses by throwing, in this order: no web address, plain http to another
 * computer, user info in the URL; what it returns has passed all three tests. The loopback test
 * reads only the host's text and looks nothing up.
 */
#include "modules/upload/UploadAddress.h"

#include "core/common/AppError.h"
#include "core/common/WebAddress.h"
#include "modules/upload/ElidedValue.h"

#include <QCoreApplication>
#include <QStringList>

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == "::1")
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || value < 0 || value > 255)
            return false;
    }
    return true;
}

QUrl uploadAddress(const QString& address, const QString& what)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const AddressKind kind = addressKind(url);
    if (kind == AddressKind::NotWeb || url.host().isEmpty())
        throw AppError(QCoreApplication::translate("UploadAddress", "%1 \"%2\" is no web address")
                           .arg(what, elidedValue(address)));
    if (kind == AddressKind::Plain && !isLoopbackHost(url.host()))
        throw AppError(QCoreApplication::translate(
                           "UploadAddress",
                           "%1 \"%2\" starts with http://: only https:// keeps the photo and the "
                           "password from being read on the way")
                           .arg(what, elidedValue(address)));
    // The message shows the address without its user info, so it does not repeat a password.
    if (!url.userInfo().isEmpty())
        throw AppError(QCoreApplication::translate(
                           "UploadAddress",
                           "%1 \"%2\" holds a user name or password: put the user name in its own "
                           "field")
                           .arg(what, elidedValue(url.adjusted(QUrl::RemoveUserInfo).toString())));
    return url;
}

QUrl addressBelow(const QUrl& folder, const QString& name)
{
    QUrl url = folder;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QStringList parts;
    // Empty parts are dropped: the folder path "/pics" and the name "/ads//a.jpg" give
    // "/pics/ads/a.jpg".
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.append(part);
    url.setPath(path + parts.join(QLatin1Char('/')));
    return url;
}
