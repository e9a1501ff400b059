#pragma once

#include "ui/services/Translations.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

#include <optional>

// The languages the program speaks: English, the source language, and every one it ships a
// translation for.
inline QStringList spokenLanguages()
{
    return QStringList{QStringLiteral("en")} +
           QStringLiteral(TEST_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// A data column "language" with a row for each language the program speaks.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : spokenLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The program's texts in LANGUAGE, from the build's translations, while the object lives.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const QString& language)
    {
        if (language != QStringLiteral("en"))
            m_translation.emplace(QStringLiteral(TEST_TRANSLATION_FOLDER), QLocale(language));
    }

    // Whether the program now speaks the language asked for.
    bool isSpoken(const QString& language) const
    {
        return m_translation ? m_translation->language() == language
                             : language == QStringLiteral("en");
    }

private:
    std::optional<ProgramTranslation> m_translation;
};
