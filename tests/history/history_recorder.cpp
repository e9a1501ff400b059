// Records ads into a history file as another copy of the program would, for the test of two
// copies recording at once.
//   history_recorder FILE NAME COUNT SHARED
// Records COUNT ads of its own ("NAME 0", "NAME 1", ...) and, between them, SHARED ads that every
// copy records alike ("shared 0", ...), once a line arrives on its standard input, so that copies
// started one after the other begin at the same moment. Exit status 0 when every recording
// worked, 2 otherwise.
#include "HistoryFixtures.h"

#include "modules/history/AdHistory.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: history_recorder FILE NAME COUNT SHARED\n", stderr);
        return 1;
    }
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    AdHistory history(args[1]);
    const int count = args[3].toInt();
    const int shared = args[4].toInt();
    for (int i = 0; i < count; ++i) {
        const std::string own = args[2].toStdString() + ' ' + std::to_string(i);
        bool recorded =
            history.record(adWith(own.c_str()), "<html>" + own, QDateTime::currentDateTimeUtc());
        if (i < shared) {
            const std::string common = "shared " + std::to_string(i);
            recorded = history.record(adWith(common.c_str()), "<html>" + common,
                                      QDateTime::currentDateTimeUtc()) &&
                       recorded;
        }
        if (!recorded) {
            std::fprintf(stderr, "%s\n", qPrintable(history.lastError()));
            return 2;
        }
    }
    return 0;
}
