#pragma once

#include <QNetworkReply>
#include <QString>

// Why a picture could not be fetched, in the words the preview shows under its placeholder, and
// whether trying again later may help (a timeout may, a missing picture will not).
struct PictureFailure
{
    QString reason;
    bool passing = false;
};

// The failure for a transfer that ended with ERROR and HTTPSTATUS (0 when no answer came).
// ONLINE says whether the computer has a network connection at all, which tells "no network"
// from a server name that does not exist.
PictureFailure pictureFailure(QNetworkReply::NetworkError error, int httpStatus, bool online);

// True when some network interface other than loopback is up and running.
bool computerIsOnline();
