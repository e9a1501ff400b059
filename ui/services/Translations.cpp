#include "ui/services/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

QString standardTranslationFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(PLAKARO_TRANSLATION_DIR));
}

namespace {

// "de-AT" as the file names spell it ("de_AT"), and its language alone ("de").
QStringList fileNamesFor(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0);
    return name == language ? QStringList{name} : QStringList{name, language};
}

// The locale the environment asks numbers to be written in (LC_ALL, else LC_NUMERIC, else LANG).
// QLocale::system() cannot tell: its language follows LANGUAGE, its numbers do not.
QLocale numbersOfEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QLocale(value.section(u'.', 0, 0).section(u'@', 0, 0));
    }
    return QLocale::c();
}

// Numbers in messages follow the language spoken: grouped as the user's own locale groups them
// when that is of the same language (de_AT keeps its own), else as the language's home country.
QLocale numbersFor(const QString& language)
{
    const QLocale own = numbersOfEnvironment();
    const QLocale spoken(language);
    return own.language() == spoken.language() ? own : spoken;
}

} // namespace

ProgramTranslation::ProgramTranslation(const QString& folder, const QLocale& locale)
    : m_numbersBefore(QLocale())
{
    // The user's languages in their order of preference; English, the language the texts are
    // written in, needs no file, so a list that names it before any translation means English.
    const QString prefix = QStringLiteral("plakaro_");
    bool loaded = false;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QStringList names = fileNamesFor(uiLanguage);
        if (names.last() == QStringLiteral("en"))
            break;
        for (const QString& name : names) {
            loaded = m_program.load(prefix + name, folder);
            if (loaded)
                break;
        }
        if (loaded)
            break;
    }
    if (!loaded) {
        QLocale::setDefault(numbersFor(QStringLiteral("en")));
        return;
    }
    QLocale::setDefault(numbersFor(m_program.language()));
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // Qt's dialogs (the colour dialog, the message boxes' buttons) in the language the program
    // speaks, not in another one the user listed after it.
    const QLocale spoken(m_program.language());
    if (m_qt.load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

ProgramTranslation::~ProgramTranslation()
{
    QLocale::setDefault(m_numbersBefore);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

QString ProgramTranslation::language() const
{
    return m_programInstalled ? QLocale(m_program.language()).name().section(u'_', 0, 0)
                              : QString();
}
