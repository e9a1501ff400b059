#pragma once

#include <functional>
#include <memory>

class TMainForm;

using MainFormFactory = std::function<std::unique_ptr<TMainForm>()>;

// The program's start-up, in a running QApplication: names the application, creates the main
// window and the hidden About box, then runs the event loop until the window has closed. Returns
// the exit status: 1 when the main window cannot be created (the reason is shown in the standard
// error box first). Tests pass their own factory; the program uses the default one.
int runPlakaro(const MainFormFactory& createMainForm = {});
