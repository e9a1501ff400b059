#include "ui/Startup.h"

#include "core/common/AppError.h"
#include "ui/mainwindow/sdimain.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/Pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <exception>

namespace {

std::unique_ptr<TMainForm> createDefaultMainForm()
{
    return std::make_unique<TMainForm>();
}

} // namespace

QStringList adFilesFromCommandLine()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Startup", "Writes an ad for an online auction or classified-ads site."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("Startup", "An ad saved as an HTML or text file, to open."),
        QStringLiteral("[file]"));
    parser.process(QCoreApplication::arguments());
    return parser.positionalArguments();
}

int runPlakaro(const MainFormFactory& createMainForm, const QStringList& adFiles)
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
    mainForm->startDrafts();
    mainForm->show();
    if (!adFiles.isEmpty()) {
        TMainForm* form = mainForm.get();
        QTimer::singleShot(0, form, [form, path = adFiles.first()] { form->openAdFile(path); });
    }
    return QApplication::exec();
}
