/*
 * Keeps words in a hash set under their dictionary form, so a stored word and a looked-up one meet
 * only after the same conversion by toDictionaryForm().
 */
#include "core/spell/WordSet.h"

void toDictionaryForm(QStringView word, std::string& out)
{
    out.resize(static_cast<std::size_t>(word.size()));
    char16_t all = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        all |= c;
        out[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    // Below 0x80 the narrowed bytes are already valid UTF-8; a single higher unit discards them
    // all for the slower conversion.
    if (all >= 0x80)
        out = word.toUtf8().replace("\u2019", "'").toStdString();
}

void WordSet::insert(QStringView word)
{
    std::string form;
    toDictionaryForm(word, form);
    m_words.insert(std::move(form));
}

bool WordSet::contains(std::string_view dictionaryForm) const
{
    return m_words.find(dictionaryForm) != m_words.end();
}

bool WordSet::acceptsSomeForm(QStringView word, std::string_view dictionaryForm) const
{
    if (contains(dictionaryForm))
        return true;
    if (word.isEmpty() || !word.front().isUpper())
        return false;
    std::string lowered;
    const QString capitalised = word.front().toLower() + word.sliced(1).toString();
    toDictionaryForm(capitalised, lowered);
    if (contains(lowered))
        return true;
    // "PARIS" has failed as "pARIS" and goes on to "paris"; "McCoy" stops here.
    if (word.toString().toUpper() != word)
        return false;
    toDictionaryForm(word.toString().toLower(), lowered);
    return contains(lowered);
}
