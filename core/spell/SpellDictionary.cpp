/*
 * Puts a Nuspell dictionary behind a delayed load: the constructor only keeps the paths, load()
 * reads the files, and spell() and suggest() ask the object it left in m_dictionary. Both
 * dereference that pointer, so a load() that did not throw has to come first.
 */
#include "core/spell/SpellDictionary.h"

#include "core/common/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <nuspell/dictionary.hxx>

#include <filesystem>
#include <string>
#include <vector>

SpellDictionary::SpellDictionary(DictionaryFiles files) : m_files(std::move(files)) {}

// Defined here because the unique_ptr needs the complete nuspell::Dictionary to delete it, and the
// header only declares that class.
SpellDictionary::~SpellDictionary() = default;

void SpellDictionary::load()
{
    if (m_dictionary)
        return;
    // Held locally until the read succeeds: after a failure m_dictionary is still null and a later
    // load() tries again.
    auto dictionary = std::make_unique<nuspell::Dictionary>();
    try {
        // Nuspell finds the .dic beside the .aff.
        dictionary->load_aff_dic(
            std::filesystem::path(QFile::encodeName(m_files.affPath).toStdString()));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        throw AppError(QCoreApplication::translate("SpellDictionary",
                                                   "Cannot load the spelling dictionary %1: %2")
                           .arg(QDir::toNativeSeparators(m_files.affPath), errorText(error)));
    }
    m_dictionary = std::move(dictionary);
}

bool SpellDictionary::spell(std::string_view word) const
{
    return m_dictionary->spell(word);
}

QStringList SpellDictionary::suggest(std::string_view word) const
{
    // The limit below counts bytes, so letters outside ASCII use it up faster; a longer word
    // leaves this list empty.
    std::vector<std::string> found;
    if (word.size() <= longestWordToSuggestFor)
        m_dictionary->suggest(word, found);
    QStringList suggestions;
    suggestions.reserve(static_cast<qsizetype>(found.size()));
    for (const std::string& suggestion : found)
        suggestions.append(QString::fromStdString(suggestion));
    return suggestions;
}
