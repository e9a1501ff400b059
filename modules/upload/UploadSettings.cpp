/*
 * Reads, checks and writes the upload settings under the keys of one group in a QSettings that the
 * caller supplies. load() refuses nothing: a kind it does not recognise is carried along as
 * Unknown together with its stored text, and usable() later turns that into a message. save()
 * writes the kind through kindName(), so such text goes back unchanged.
 */
#include "modules/upload/UploadSettings.h"

#include "modules/upload/ElidedValue.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString group = QStringLiteral("Upload/");

// A missing key, or a value that QSettings did not read as a string, gives an empty string. An
// unquoted comma in an INI file makes such a value: a, b is read as a list.
QString text(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(group + QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
}

} // namespace

bool UploadSettings::isComplete() const
{
    // The folder may be empty, so it is not asked for here. The kind is not looked at either:
    // settings of an Unknown kind can be complete, and usable() is what refuses them.
    return !server.isEmpty() && !user.isEmpty() && !publicAddress.isEmpty();
}

QString UploadSettings::kindName() const
{
    switch (kind) {
    case Kind::WebDav:
        break;
    case Kind::Sftp:
        return QStringLiteral("sftp");
    case Kind::Unknown:
        return storedKind;
    }
    return QStringLiteral("webdav");
}

Result<> UploadSettings::usable() const
{
    if (kind == Kind::Unknown)
        return Failure{QCoreApplication::translate(
                           "UploadSettings",
                           "The upload kind \"%1\" is not known: it is \"webdav\" or \"sftp\"")
                           .arg(elidedValue(storedKind))};
    const std::pair<const char*, const QString*> values[] = {{"Kind", &storedKind},
                                                             {"Server", &server},
                                                             {"Folder", &folder},
                                                             {"User", &user},
                                                             {"PublicAddress", &publicAddress}};
    for (const auto& [key, value] : values) {
        // size() counts UTF-16 units: 2048 of them pass, 2049 are refused. The message names the
        // key, not the overlong value.
        if (value->size() > longestValue)
            return Failure{QCoreApplication::translate(
                               "UploadSettings",
                               "The upload setting %1 is longer than %2 characters: enter a "
                               "shorter one in \"Picture Upload…\"")
                               .arg(QLatin1String(key))
                               .arg(longestValue)};
    }
    return Result<>::success();
}

UploadSettings UploadSettings::load(const QSettings& settings)
{
    UploadSettings loaded;
    loaded.storedKind = text(settings, "Kind");
    // Case does not matter: "SFTP" gives Sftp. An empty or missing kind keeps the default WebDav,
    // while "ftp" becomes Unknown.
    if (loaded.storedKind.compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0)
        loaded.kind = Kind::Sftp;
    else if (!loaded.storedKind.isEmpty() &&
             loaded.storedKind.compare(QLatin1String("webdav"), Qt::CaseInsensitive) != 0)
        loaded.kind = Kind::Unknown;
    loaded.server = text(settings, "Server");
    loaded.folder = text(settings, "Folder");
    loaded.user = text(settings, "User");
    loaded.publicAddress = text(settings, "PublicAddress");
    return loaded;
}

void UploadSettings::save(QSettings& settings) const
{
    // Writes the plain spelling: a kind read as "SFTP" goes back as "sftp", a missing one as
    // "webdav".
    settings.setValue(group + QLatin1String("Kind"), kindName());
    settings.setValue(group + QLatin1String("Server"), server);
    settings.setValue(group + QLatin1String("Folder"), folder);
    settings.setValue(group + QLatin1String("User"), user);
    settings.setValue(group + QLatin1String("PublicAddress"), publicAddress);
}
