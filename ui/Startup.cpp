#include "ui/Startup.h"

#include "core/common/AppError.h"
#include "ui/mainwindow/sdimain.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/Pictures.h"

#include <QApplication>

#include <exception>

namespace {

std::unique_ptr<TMainForm> createDefaultMainForm()
{
    return std::make_unique<TMainForm>();
}

} // namespace

int runPlakaro(const MainFormFactory& createMainForm)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Plakaro"));
    // Wayland compositors find the window's icon and name through the menu entry's file name.
    QGuiApplication::setDesktopFileName(QStringLiteral("plakaro"));
    QApplication::setWindowIcon(programIcon());

    std::unique_ptr<TMainForm> mainForm;
    try {
        mainForm = createMainForm ? createMainForm() : createDefaultMainForm();
    } catch (const std::exception& error) {
        // Without its main window (for instance without a spelling dictionary) the program
        // cannot run at all.
        showErrorBox(nullptr, errorText(error));
        return 1;
    }

    mainForm->createAboutBox();
    mainForm->show();
    return QApplication::exec();
}
