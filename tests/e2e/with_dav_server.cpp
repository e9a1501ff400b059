// Runs a command while Apache with mod_dav serves on 127.0.0.1 (tests/upload/LocalDavServer.h),
// for end-to-end runs that drive the program from a shell script. The command learns the server
// from its environment:
//   DAV_URL          the WebDAV folder (http://127.0.0.1:PORT/dav/), user DAV_USER, password
//                    DAV_PASSWORD
//   DAV_PUBLIC_URL   the same files as anyone sees them (http://127.0.0.1:PORT/pub/)
//   DAV_FILES        the folder behind both on disk
// Plain http on the loopback: the program, another process, cannot be made to trust a test
// authority without a hook of its own, since Qt's TLS reads neither SSL_CERT_FILE nor
// SSL_CERT_DIR; and it takes plain http from a server on this computer. The server stops when
// the command ends, or when this program is told to end (the signal is passed on to the command
// first). The exit status is the command's.
//
//   with_dav_server COMMAND [ARGUMENT...]
#include "tests/upload/LocalDavServer.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <signal.h>

namespace {

volatile std::sig_atomic_t commandPid = 0;

void passOn(int signal)
{
    if (commandPid > 0)
        ::kill(pid_t(commandPid), signal);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList command = application.arguments().mid(1);
    if (command.isEmpty()) {
        std::fprintf(stderr, "usage: with_dav_server COMMAND [ARGUMENT...]\n");
        return 2;
    }
    LocalDavServer server(LocalDavServer::Transport::PlainHttp);
    if (!server.running()) {
        std::fprintf(stderr, "with_dav_server: %s\n", qPrintable(server.error()));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DAV_URL"), server.davUrl().toString());
    environment.insert(QStringLiteral("DAV_PUBLIC_URL"), server.publicUrl().toString());
    environment.insert(QStringLiteral("DAV_FILES"), server.filePath(QString()));
    environment.insert(QStringLiteral("DAV_USER"), QString::fromLatin1(LocalDavServer::user));
    environment.insert(QStringLiteral("DAV_PASSWORD"),
                       QString::fromLatin1(LocalDavServer::password));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, passOn);
    process.start(command.takeFirst(), command);
    if (!process.waitForStarted(-1)) {
        std::fprintf(stderr, "with_dav_server: %s\n", qPrintable(process.errorString()));
        return 1;
    }
    commandPid = std::sig_atomic_t(process.processId());
    process.waitForFinished(-1);
    commandPid = 0;
    if (process.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "with_dav_server: the command ended abnormally\n");
        return 1;
    }
    return process.exitCode();
}
