#pragma once

#include "core/spell/WordSet.h"

#include <QString>
#include <QStringList>

// The words the user added to the dictionary: a UTF-8 file with one word a line, kept in the
// user's data folder and written atomically.
class PersonalWordList
{
public:
    explicit PersonalWordList(QString filePath) : m_filePath(std::move(filePath)) {}

    // "<the user's data folder for the program>/personal-words.txt"
    static QString standardPath();

    const QString& filePath() const { return m_filePath; }
    const WordSet& words() const { return m_set; }

    // Reads the file; a missing file is an empty list. Throws AppError when the file exists but
    // cannot be read, so that a later save never replaces words it could not see.
    void load();

    // Adds the word and saves the list, merged with what the file holds by now (another
    // window of the program may have added words). Throws AppError when it cannot be saved; the
    // word is still known for this run.
    void add(const QString& word);

private:
    static QStringList readWords(const QString& filePath);
    void remember(const QString& word);
    void save() const;

    QString m_filePath;
    QStringList m_words;
    WordSet m_set;
};
