// Records ads into a history file as another copy of the program would, for the test of two
// copies recording at once.
//   history_recorder FILE NAME COUNT SHARED GO-FILE
// Records COUNT ads of its own ("NAME 0", "NAME 1", ...) and, between them, SHARED ads that every
// copy records alike ("shared 0", ...), once GO-FILE exists: copies started one after the other
// wait for it, looking every 50 microseconds, so that they begin at the same moment. Exit status
// 0 when every recording worked, 2 otherwise.
#include "tests/history/HistoryFixtures.h"

#include "modules/history/AdHistory.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fputs("usage: history_recorder FILE NAME COUNT SHARED GO-FILE\n", stderr);
        return 1;
    }
    const QByteArray go = QFile::encodeName(args[5]);
    for (int waited = 0; ::access(go.constData(), F_OK) != 0; ++waited) {
        if (waited > 60 * 20000)
            return 1; // no go within a minute
        ::usleep(50);
    }
    AdHistory history(args[1]);
    const int count = args[3].toInt();
    const int shared = args[4].toInt();
    for (int i = 0; i < count; ++i) {
        const std::string own = args[2].toStdString() + ' ' + std::to_string(i);
        bool recorded =
            history.record(adWith(own.c_str()), "<html>" + own, QDateTime::currentDateTimeUtc())
                .ok();
        if (i < shared) {
            const std::string common = "shared " + std::to_string(i);
            recorded = history
                           .record(adWith(common.c_str()), "<html>" + common,
                                   QDateTime::currentDateTimeUtc())
                           .ok() &&
                       recorded;
        }
        if (!recorded) {
            std::fprintf(stderr, "%s\n", qPrintable(history.problems()));
            return 2;
        }
    }
    // As the program's window does with a timer: what waits for the file is tried again.
    for (int tries = 0; history.waitingAds() > 0; ++tries) {
        if (tries == 3000) {
            std::fprintf(stderr, "%d ads still waiting\n", history.waitingAds());
            return 2;
        }
        history.recordWaiting();
        QThread::msleep(10);
    }
    return 0;
}
