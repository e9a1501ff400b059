#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// A word in the form the dictionary reads it: UTF-8, with the typographic apostrophe written
// as the plain one. `out` is reused, so checking a long text allocates almost nothing.
void toDictionaryForm(QStringView word, std::string& out);

struct Utf8Hash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};

// Words kept by the program itself (Ignore All, the personal word list), looked up by their
// dictionary form.
class WordSet
{
public:
    bool isEmpty() const { return m_words.empty(); }
    void clear() { m_words.clear(); }
    void insert(QStringView word);

    // The word as written, or its lower-case form when the word is capitalised or in capitals:
    // a word kept in lower case may also start a sentence or stand in a heading in capitals.
    bool accepts(QStringView word, std::string_view dictionaryForm) const
    {
        return !m_words.empty() && acceptsSomeForm(word, dictionaryForm);
    }

private:
    bool acceptsSomeForm(QStringView word, std::string_view dictionaryForm) const;
    bool contains(std::string_view dictionaryForm) const;

    std::unordered_set<std::string, Utf8Hash, std::equal_to<>> m_words;
};

// Change All: misspelled word (dictionary form) -> its replacement.
using ReplacementMap = std::unordered_map<std::string, QString, Utf8Hash, std::equal_to<>>;
