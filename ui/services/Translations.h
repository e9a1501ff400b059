#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's own translations (plakaro_<language>.qm) lie at the same place relative to the
// program in the build tree, in a portable copy and when installed:
// "<program's folder>/../share/plakaro/translations" with the usual install folders.
QString standardTranslationFolder();

// The program's texts in the language the user asked for: the first of the locale's UI languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that FOLDER holds a translation for, and Qt's own
// translation of its standard dialogs in the same language. English, the source language, needs
// no file. Installed for as long as the object lives, and with it the default QLocale, so that
// numbers in messages are written as that language writes them ("500.000" in German).
class ProgramTranslation
{
public:
    explicit ProgramTranslation(const QString& folder = standardTranslationFolder(),
                                const QLocale& locale = QLocale());
    ~ProgramTranslation();
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    // The language of the translation installed ("de"), or an empty text for English.
    QString language() const;

private:
    QLocale m_numbersBefore;
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
