// Saves the defaults as another copy of the program would, for the tests that need a second
// process (or another user).
//   defaults_saver SETTINGS-FILE SHIPPING-FOLDER LETTER LINES COLOR TIMES
// Exit status: 0 all saved, 3 the shipping file was not written, 2 the settings were not written,
// 4 all saved but the defaults still count as changed.
#include "tests/defaults/SaverText.h"

#include "core/defaults/DefaultsStore.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fputs("usage: defaults_saver SETTINGS FOLDER LETTER LINES COLOR TIMES\n", stderr);
        return 1;
    }
    const char letter = args[3].at(0).toLatin1();
    DefaultsState defaults;
    const ColorValue color = args[5].toInt();
    for (const DefaultColor which :
         {DefaultColor::Heading, DefaultColor::Desc, DefaultColor::Shipping})
        defaults.restoreColor(which, color);
    defaults.setCentred(color % 2 != 0);
    defaults.setShippingText(saverShippingText(letter, args[4].toInt()));

    const int times = args[6].toInt();
    for (int i = 0; i < times; ++i) {
        QSettings settings(args[1], QSettings::IniFormat);
        try {
            // No user copy to fall back on: the program folder alone.
            saveDefaultsTo(settings, {args[2], QString()}, defaults);
        } catch (const ShippingSaveError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 3;
        } catch (const SettingsError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 2;
        }
        if (defaults.defaultsChanged())
            return 4; // saved, yet still counted as changed
    }
    return 0;
}
