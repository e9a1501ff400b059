#include "ui/ModuleLoader.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QString standardModuleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(PLAKARO_MODULE_DIR));
}

void* loadModule(const QString& folder, const char* fileName, const QString& what, const char* iid)
{
    const QString path = QDir(folder).filePath(QString::fromUtf8(fileName));
    // The loaded module and its entry object stay until the program ends, whatever becomes of
    // the loader; a second loader for the same file gives the same object.
    QPluginLoader loader(path);
    QObject* entry = loader.instance();
    if (!entry)
        throw AppError(QStringLiteral("%1 could not be opened from %2: %3")
                           .arg(what, QDir::toNativeSeparators(path), loader.errorString()));
    void* wanted = entry->qt_metacast(iid);
    if (!wanted)
        throw AppError(QStringLiteral("%1 could not be opened from %2: it is not that module of "
                                      "this version of Plakaro")
                           .arg(what, QDir::toNativeSeparators(path)));
    return wanted;
}
