#pragma once

#include "core/spell/DictionaryLookup.h"

#include <QStringList>

#include <cstddef>
#include <memory>
#include <string_view>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
} // namespace nuspell

// A Hunspell-format dictionary, read by Nuspell the first time it is needed (reading en_US
// takes a good part of a second's tenth, which start-up need not pay).
class SpellDictionary
{
public:
    explicit SpellDictionary(DictionaryFiles files);
    ~SpellDictionary();
    SpellDictionary(const SpellDictionary&) = delete;
    SpellDictionary& operator=(const SpellDictionary&) = delete;

    const DictionaryFiles& files() const { return m_files; }
    bool isLoaded() const { return m_dictionary != nullptr; }

    // Reads the dictionary unless it is read already; throws AppError when it cannot.
    void load();

    // Nuspell's search for suggestions grows steeply with a word's length (measured: half a
    // second at 60 letters, two at 100, half a minute at 300), and the dialog waits for it.
    // Longer words get no suggestions.
    static constexpr std::size_t longestWordToSuggestFor = 64;

    // Both need load() first. Words in their dictionary form (see toDictionaryForm).
    bool spell(std::string_view word) const;
    QStringList suggest(std::string_view word) const;

private:
    DictionaryFiles m_files;
    std::unique_ptr<nuspell::Dictionary> m_dictionary;
};
