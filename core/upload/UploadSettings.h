#pragma once

#include <QString>

class QSettings;

// Where the seller's photos go, as the "Picture Upload" dialog sets it. Kept in Plakaro.conf,
// group "Upload". No password: that lives in the desktop's secret store or, for one run, in memory.
struct UploadSettings
{
    enum class Kind { WebDav, Sftp };

    Kind kind = Kind::WebDav;
    // WebDAV: the folder's URL (https://host/remote.php/dav/files/me). SFTP: "host" or "host:port".
    QString server;
    // Below the server's folder (WebDAV) or the login's home (SFTP); empty: right there.
    QString folder;
    QString user;
    // Where a file put into the folder is seen on the web: this address, "/", its name.
    QString publicAddress;

    // True when every part an upload needs is there.
    bool isComplete() const;
    // "webdav" or "sftp", as stored.
    QString kindName() const;

    static UploadSettings load(const QSettings& settings);
    void save(QSettings& settings) const;
};
