#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The two files of a Hunspell-format dictionary.
struct DictionaryFiles
{
    QString language;
    QString affPath;
    QString dicPath;
};

// The dictionaries worth trying for a locale name such as "de_DE": the full name, then the
// language alone, then en_US as the fallback every system is likely to have.
QStringList dictionaryLanguages(const QString& localeName);

// Where to look: the folders of DICPATH (colon-separated, as Hunspell reads it) when it names
// any, else the system's Hunspell folders.
QStringList dictionaryFolders(const QString& dicPathVariable);

// The first language, in order, that one of the folders holds as a readable .aff and .dic.
std::optional<DictionaryFiles> findDictionary(const QStringList& languages,
                                              const QStringList& folders);

// One line for the user: which dictionaries were looked for and where.
QString missingDictionaryMessage(const QStringList& languages, const QStringList& folders);
