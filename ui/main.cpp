/*
 * Runs the display check before constructing QApplication, which would abort without a display; a
 * failed check prints its message to stderr and exits with 1.
 */
#include "ui/DisplayCheck.h"
#include "ui/RuntimeFolder.h"
#include "ui/Startup.h"
#include "ui/services/Translations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const auto message = missingDisplayMessage(argc > 0 ? argv[0] : "")) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    provideRuntimeFolder();
    QApplication app(argc, argv);
    const ProgramTranslation translation;
    return runPlakaro({}, adFilesFromCommandLine());
}
