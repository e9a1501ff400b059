// Prints the language the program's translation loader picks from the environment, one of its
// captions, one of Qt's own (a standard button) and a number as messages write it, for
// test_translation_language.
#include "ui/services/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // A folder given, or where the program looks: beside itself.
    const ProgramTranslation translation(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                                  : standardTranslationFolder());
    const QString language = translation.language();
    std::printf("%s|%s|%s|%s\n", qPrintable(language.isEmpty() ? QStringLiteral("en") : language),
                qPrintable(QCoreApplication::translate("TMainForm", "Next")),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")),
                qPrintable(QLocale().toString(500000)));
    return 0;
}
