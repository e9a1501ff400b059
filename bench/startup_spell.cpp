// The program with the dictionary-backed spelling component, for the start-up benchmark: built
// once reading the dictionary on first use (as the program does) and once reading it while the
// window is made, to show what loading on first use saves.
#include "core/spell/VSSpell.h"
#include "ui/DisplayCheck.h"
#include "ui/Startup.h"
#include "ui/dialogs/SpellDialog.h"
#include "ui/mainwindow/sdimain.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    if (const auto message = missingDisplayMessage(argc > 0 ? argv[0] : "")) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    return runPlakaro([] {
        MainFormContext context;
        context.createSpellComponent = [](QWidget* window) {
            auto component = std::make_unique<TVSSpell>(spellDialogPrompt(window));
#ifdef PLAKARO_EAGER_DICTIONARY
            component->CheckText(QString()); // reads the dictionary now
#endif
            return component;
        };
        return std::make_unique<TMainForm>(std::move(context));
    });
}
