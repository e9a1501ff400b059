#include "ui/services/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

QString modulePath(const QString& folder, const char* fileName)
{
    return QDir(folder).filePath(QString::fromUtf8(fileName));
}

} // namespace

QString standardModuleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(PLAKARO_MODULE_DIR));
}

QObject& loadModuleEntry(const QString& folder, const char* fileName, const QString& what)
{
    const QString path = modulePath(folder, fileName);
    // The loaded module and its entry object stay until the program ends, whatever becomes of
    // the loader; a second loader for the same file gives the same object.
    QPluginLoader loader(path);
    QObject* entry = loader.instance();
    if (!entry)
        throw AppError(
            QCoreApplication::translate("ModuleLoader", "%1 could not be opened from %2: %3")
                .arg(what, QDir::toNativeSeparators(path), loader.errorString()));
    return *entry;
}

AppError notThatModule(const QString& folder, const char* fileName, const QString& what)
{
    return AppError(QCoreApplication::translate(
                        "ModuleLoader", "%1 could not be opened from %2: it is not that module of "
                                        "this version of Plakaro")
                        .arg(what, QDir::toNativeSeparators(modulePath(folder, fileName))));
}
