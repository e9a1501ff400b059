/*
 * Keeps words as UTF-8 with straight apostrophes and tells whether a word of a text matches one.
 * insert() and accepts() both rely on the form toDictionaryForm() makes, so a curly and a straight
 * apostrophe give the same entry.
 */
#include "spell/WordSet.h"

void toDictionaryForm(QStringView word, std::string& out)
{
    out.clear();
    for (const QChar c : word) {
        if (c.unicode() >= 0x80) {
            out = word.toUtf8().replace("\u2019", "'").toStdString();
            return;
        }
        out.push_back(static_cast<char>(c.unicode()));
    }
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

// `dictionaryForm` must be the converted `word`. A stored "vase" accepts "Vase" and "VASE" but not
// "VaSe"; a stored "Paris" does not accept "paris".
bool WordSet::accepts(QStringView word, std::string_view dictionaryForm) const
{
    if (m_words.empty())
        return false;
    if (contains(dictionaryForm))
        return true;
    if (word.isEmpty() || !word.front().isUpper())
        return false;
    std::string lowered;
    const QString capitalised = word.front().toLower() + word.sliced(1).toString();
    toDictionaryForm(capitalised, lowered);
    if (contains(lowered))
        return true;
    const QString lower = word.toString().toLower();
    if (word.toString().toUpper() != word)
        return false;
    toDictionaryForm(lower, lowered);
    return contains(lowered);
}
