/*
 * Finds the spelling dictionary that suits a locale. dictionaryLanguages and dictionaryFolders
 * give the names and places to try, findDictionary takes the first pair of files that can be read,
 * and missingDictionaryMessage words the failure from the same two lists.
 */
#include "core/spell/DictionaryLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

// "a, b or c"
QString listWithOr(const QStringList& items, const QString& lastJoiner)
{
    // An empty list gives an empty string, and a single item stands without a joiner.
    if (items.size() <= 1)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + lastJoiner + items.last();
}

} // namespace

QStringList dictionaryLanguages(const QString& localeName)
{
    QStringList languages;
    // "C" and "POSIX" name no language.
    if (!localeName.isEmpty() && localeName != u"C" && localeName != u"POSIX") {
        languages << localeName;
        const qsizetype underscore = localeName.indexOf(u'_');
        // A name without an underscore gives -1 and one that starts with it gives 0; neither has a
        // language part to add.
        if (underscore > 0)
            languages << localeName.first(underscore);
    }
    languages << QStringLiteral("en_US");
    // The first of two equal names stays, so "en_US" gives en_US, en and not en_US again at the
    // end.
    languages.removeDuplicates();
    return languages;
}

QStringList dictionaryFolders(const QString& dicPathVariable)
{
    QStringList folders = dicPathVariable.split(u':', Qt::SkipEmptyParts);
    // The variable replaces the system's folders and does not add to them. One that holds only
    // colons counts as empty.
    if (folders.isEmpty())
        folders = {QStringLiteral("/usr/share/hunspell"),
                   QStringLiteral("/usr/share/myspell/dicts")};
    return folders;
}

std::optional<DictionaryFiles> findDictionary(const QStringList& languages,
                                              const QStringList& folders)
{
    // Languages are the outer loop, so a better language in the last folder wins over the fallback
    // in the first.
    for (const QString& language : languages) {
        for (const QString& folder : folders) {
            const QString stem = QDir(folder).filePath(language);
            DictionaryFiles files{language, stem + QStringLiteral(".aff"),
                                  stem + QStringLiteral(".dic")};
            if (isReadableFile(files.affPath) && isReadableFile(files.dicPath))
                return files;
        }
    }
    return std::nullopt;
}

QString missingDictionaryMessage(const QStringList& languages, const QStringList& folders)
{
    return QCoreApplication::translate(
               "DictionaryLookup",
               "No spelling dictionary found: looked for %1 (.aff and .dic) in %2")
        .arg(listWithOr(languages, QCoreApplication::translate("DictionaryLookup", " or ")),
             listWithOr(folders, QCoreApplication::translate("DictionaryLookup", " and ")));
}
