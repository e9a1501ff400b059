/*
 * Keeps the user's own words in a UTF-8 text file, one word a line, and in memory as a list for
 * the order and a set beside it. Both change together, through remember() and load(). Adding a
 * word merges the file's present words before the whole file is written again, and failures to
 * read or write are thrown as AppError.
 */
#include "core/spell/PersonalWordList.h"

#include "core/common/AppError.h"
#include "core/common/OwnedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString PersonalWordList::standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("personal-words.txt"));
}

QStringList PersonalWordList::readWords(const QString& filePath)
{
    // A file that does not exist yet is an empty list, not an error.
    if (OwnedFile::inspect(filePath) == OwnedFile::Kind::Missing)
        return {};
    QFile file;
    if (const Result<> opened = OwnedFile::openForReading(file, filePath); !opened)
        throw AppError(QCoreApplication::translate("PersonalWordList",
                                                   "Cannot read the personal word list %1: %2")
                           .arg(QDir::toNativeSeparators(filePath), opened.reason()));
    QStringList words;
    const QString content = QString::fromUtf8(file.readAll());
    // The views point into CONTENT, which must outlive the loop. Trimming also takes off the '\r'
    // of Windows line ends.
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty())
            words.append(line.toString());
    }
    return words;
}

void PersonalWordList::remember(const QString& word)
{
    if (m_words.contains(word))
        return;
    m_words.append(word);
    m_set.insert(word);
}

void PersonalWordList::load()
{
    // Both are emptied before the file is read, so a read that throws leaves the list empty.
    m_words.clear();
    m_set.clear();
    for (const QString& word : readWords(m_filePath))
        remember(word);
}

void PersonalWordList::add(const QString& word)
{
    remember(word);
    // Words that reached the file since it was loaded would be lost in the rewrite without this
    // merge. With "a" in memory, "a" and "b" in the file and "c" added, the list becomes a, c, b.
    for (const QString& stored : readWords(m_filePath))
        remember(stored);
    save();
}

void PersonalWordList::save() const
{
    const auto fail = [this](const QString& reason) {
        return AppError(QCoreApplication::translate("PersonalWordList",
                                                    "Cannot save the personal word list %1: %2")
                            .arg(QDir::toNativeSeparators(m_filePath), reason));
    };
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw fail(QCoreApplication::translate("PersonalWordList", "its folder cannot be made"));
    if (const Result<> replaceable = OwnedFile::mayReplace(m_filePath); !replaceable)
        throw fail(replaceable.reason());
    // QSaveFile writes to a temporary file and replaces the old one only in commit(), so an
    // earlier failure leaves the stored words as they were.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString());
    QByteArray content;
    for (const QString& word : m_words)
        content += word.toUtf8() + '\n';
    file.write(content);
    // commit() also fails after a failed write, which is why the write above needs no test of its
    // own.
    if (!file.commit())
        throw fail(file.errorString());
}
