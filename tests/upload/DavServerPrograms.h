#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The WebDAV server programs the upload is tried against, each from Debian's packages.
enum class DavSoftware { Apache, Nginx, Lighttpd, Rclone };

// "Apache mod_dav", "nginx", ...: for test rows and messages.
QString davSoftwareName(DavSoftware software);

// Where a test server lives: below ROOT the files it serves (www/files), the password file
// (htpasswd), its certificate and key (tls/server.crt, tls/server.key), folders it may write
// (run, logs, cache); and its two ports on 127.0.0.1.
struct DavServerPlace
{
    QString root;
    quint16 davPort = 0;
    quint16 publicPort = 0;
    bool tls = true;
};

// One program to start, and the port it answers on once it is up.
struct DavServerCommand
{
    QString program;
    QStringList arguments;
    quint16 port = 0;
};

// What starting a server takes: the text of ROOT/server.conf, and the programs to start.
// Every server takes uploads at /dav/ with Basic authentication and shows the same files to
// anyone at /pub/.
struct DavServerLaunch
{
    QByteArray configuration;
    QList<DavServerCommand> commands;
};

DavServerLaunch davServerLaunch(DavSoftware software, const DavServerPlace& place);
