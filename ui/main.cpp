#include "ui/DisplayCheck.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (const auto message = missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Plakaro"));
    // Placeholder until the wizard window lands.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plakaro"));
    window.resize(542, 346);
    window.show();
    return app.exec();
}
