/*
 * Maps the upload settings to five string values under one group of a QSettings and back. Loading
 * reports no errors: a missing text comes out empty, so isComplete() has to be asked before an
 * upload relies on the result.
 */
#include "core/upload/UploadSettings.h"

#include <QSettings>

namespace {

const QString group = QStringLiteral("Upload/");

QString text(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(group + QLatin1String(key));
    // QSettings reads an INI value with an unquoted comma as a string list, which counts as
    // missing here.
    return value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
}

} // namespace

bool UploadSettings::isComplete() const
{
    return !server.isEmpty() && !user.isEmpty() && !publicAddress.isEmpty();
}

QString UploadSettings::kindName() const
{
    return kind == Kind::Sftp ? QStringLiteral("sftp") : QStringLiteral("webdav");
}

UploadSettings UploadSettings::load(const QSettings& settings)
{
    UploadSettings loaded;
    // Anything but "sftp" in some letter case, a missing value too, means WebDAV.
    loaded.kind = text(settings, "Kind").compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0
                      ? Kind::Sftp
                      : Kind::WebDav;
    loaded.server = text(settings, "Server");
    loaded.folder = text(settings, "Folder");
    loaded.user = text(settings, "User");
    loaded.publicAddress = text(settings, "PublicAddress");
    return loaded;
}

void UploadSettings::save(QSettings& settings) const
{
    settings.setValue(group + QLatin1String("Kind"), kindName());
    settings.setValue(group + QLatin1String("Server"), server);
    settings.setValue(group + QLatin1String("Folder"), folder);
    settings.setValue(group + QLatin1String("User"), user);
    settings.setValue(group + QLatin1String("PublicAddress"), publicAddress);
}
