#include "modules/upload/UploadSettingsFile.h"

#include "core/common/AppError.h"

#include <QCoreApplication>
#include <QSettings>

UploadSettings loadUploadSettings()
{
    const QSettings settings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
    return UploadSettings::load(settings);
}

void saveUploadSettings(const UploadSettings& upload)
{
    QSettings settings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
    upload.save(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw AppError(QCoreApplication::translate("UploadSettingsFile",
                                                   "The upload settings could not be saved in %1")
                           .arg(settings.fileName()));
}
