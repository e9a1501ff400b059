#pragma once

#include "core/common/Result.h"

#include <QString>

class QSettings;

// Where the seller's photos go, as the "Picture Upload" dialog sets it. Kept in Plakaro.conf,
// group "Upload". No password: that lives in the desktop's secret store or, for one run, in memory.
struct UploadSettings
{
    // Unknown: the stored kind is neither; it is refused, never taken for another.
    enum class Kind { WebDav, Sftp, Unknown };

    // A value longer than this is refused, not cut: no server, folder, name or address needs more.
    static constexpr int longestValue = 2048;

    Kind kind = Kind::WebDav;
    // The kind as stored, for the message that refuses an unknown one.
    QString storedKind;
    // WebDAV: the folder's URL (https://host/remote.php/dav/files/me). SFTP: "host" or "host:port".
    QString server;
    // Below the server's folder (WebDAV) or the login's home (SFTP); empty: right there.
    QString folder;
    QString user;
    // Where a file put into the folder is seen on the web: this address, "/", its name.
    QString publicAddress;

    // True when every part an upload needs is there.
    bool isComplete() const;
    // Whether an upload may use these settings: a known kind and no value past longestValue;
    // else why not, in words for the seller.
    Result<> usable() const;
    // "webdav" or "sftp", as stored (an unknown kind as it was stored).
    QString kindName() const;

    static UploadSettings load(const QSettings& settings);
    void save(QSettings& settings) const;
};
