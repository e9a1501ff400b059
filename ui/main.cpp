#include "ui/DisplayCheck.h"
#include "ui/Startup.h"
#include "ui/services/Translations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const auto message = missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    const ProgramTranslation translation;
    return runPlakaro({}, adFilesFromCommandLine());
}
