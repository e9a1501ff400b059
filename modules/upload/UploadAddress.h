#pragma once

#include <QString>
#include <QUrl>

// The addresses an upload goes to and is checked at. Photos and passwords go over https only;
// plain http is allowed for a server on this computer (loopback), which never leaves it.

// True for "localhost", 127.0.0.0/8 and ::1.
bool isLoopbackHost(const QString& host);

// ADDRESS as a URL to upload to or fetch from. Throws AppError naming WHAT ("The WebDAV folder",
// "The public address") when it is no https address (or http on this computer).
QUrl uploadAddress(const QString& address, const QString& what);

// FOLDER's address with NAME (a path below it, "/"-separated) added.
QUrl addressBelow(const QUrl& folder, const QString& name);
