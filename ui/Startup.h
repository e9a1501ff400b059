#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class TMainForm;

using MainFormFactory = std::function<std::unique_ptr<TMainForm>()>;

// The program's start-up, in a running QApplication: names the application, creates the main
// window and the hidden About box, then runs the event loop until the window has closed. Returns
// the exit status: 1 when the main window cannot be created (the reason is shown in the standard
// error box first). Tests pass their own factory; the program uses the default one. An ad file
// named on the command line (AD_FILES, the first one) is opened once the window is shown.
int runPlakaro(const MainFormFactory& createMainForm = {}, const QStringList& adFiles = {});

// The files named on the command line: "plakaro [FILE]". --help and errors end the program
// with Qt's usual text.
QStringList adFilesFromCommandLine();
