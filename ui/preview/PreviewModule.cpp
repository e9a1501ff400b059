#include "ui/preview/PreviewModule.h"

#include "common/AppError.h"
#include "ui/preview/PreviewPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QString standardPreviewModuleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(PLAKARO_MODULE_DIR));
}

PreviewPlugin& loadPreviewPlugin(const QString& folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(PLAKARO_PREVIEW_MODULE_FILE));
    // The loaded module and its entry object stay until the program ends, whatever becomes of
    // the loader; a second loader for the same file gives the same object.
    QPluginLoader loader(path);
    QObject* entry = loader.instance();
    if (!entry)
        throw AppError(QStringLiteral("The preview could not be opened from %1: %2")
                           .arg(QDir::toNativeSeparators(path), loader.errorString()));
    auto* plugin = qobject_cast<PreviewPlugin*>(entry);
    if (!plugin)
        throw AppError(QStringLiteral("The preview could not be opened from %1: it is not the "
                                      "preview module of this version of Plakaro")
                           .arg(QDir::toNativeSeparators(path)));
    return *plugin;
}
