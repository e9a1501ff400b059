/*
 * Turns a choice of server and a place on disk into a configuration text and the command lines
 * that start it; nothing is written or started here. davServerLaunch hands over to one builder for
 * each server. Three of them fill a template with QString::arg, while rclone gets everything as
 * arguments. The commands read the path from configurationFile, so the caller has to write the
 * text there first, and the folders, password file and certificate it names must exist by the time
 * the server starts.
 */
#include "tests/upload/DavServerPrograms.h"

namespace {

// Ends in a slash because the templates put the module's file name directly behind it.
const QString apacheModules = QStringLiteral("/usr/lib/apache2/modules/");

// Has to name the same file that LocalDavServer::writeConfiguration writes.
QString configurationFile(const DavServerPlace& place)
{
    return place.root + QStringLiteral("/server.conf");
}

// Here %2 is the module folder, while in the site templates it is the port. The session cache lies
// in the run folder, which the server may write.
const char* const apacheTls = R"conf(LoadModule ssl_module %2mod_ssl.so
LoadModule socache_shmcb_module %2mod_socache_shmcb.so
SSLEngine on
SSLCertificateFile "%1/tls/server.crt"
SSLCertificateKeyFile "%1/tls/server.key"
SSLSessionCache "shmcb:%1/run/ssl_cache(51200)"
)conf";

// One process with 16 threads: ServerLimit 1 times ThreadsPerChild 16 gives the 16 of
// MaxRequestWorkers, so the three change together. Both aliases lead to the same folder, but the
// password is asked for under /dav only, which leaves /pub open to read. DavLockDB is where
// mod_dav_fs keeps its locks.
const char* const apacheSite = R"conf(ServerRoot "%1"
ServerName 127.0.0.1
Listen 127.0.0.1:%2
PidFile "%1/run/httpd.pid"
Mutex file:%1/run default
ErrorLog "%1/logs/error.log"
LogLevel warn
StartServers 1
ServerLimit 1
ThreadsPerChild 16
MaxRequestWorkers 16
MinSpareThreads 1
MaxSpareThreads 16
TypesConfig /etc/mime.types
DavLockDB "%1/run/DavLock"
DocumentRoot "%1/www"
<Directory "%1/www">
    Require all granted
</Directory>
Alias /dav "%1/www/files"
Alias /pub "%1/www/files"
<Location /dav>
    Dav On
    AuthType Basic
    AuthName "photos"
    AuthUserFile "%1/htpasswd"
    Require valid-user
</Location>
)conf";

DavServerLaunch apache(const DavServerPlace& place)
{
    QString text;
    // The name fills %1 in both places: "alias" gives alias_module and mod_alias.so.
    for (const char* module : {"mpm_event", "authz_core", "authn_core", "authn_file", "auth_basic",
                               "authz_user", "alias", "mime", "dav", "dav_fs"})
        text += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                    .arg(QLatin1String(module), apacheModules);
    if (place.tls)
        text += QString::fromLatin1(apacheTls).arg(place.root, apacheModules);
    text += QString::fromLatin1(apacheSite).arg(place.root).arg(place.davPort);
    // -DFOREGROUND keeps Apache from detaching, so the process that was started is the one that
    // can be stopped later. A single command is enough, since /dav and /pub share davPort.
    return {
        text.toUtf8(),
        {{"/usr/sbin/apache2", {"-f", configurationFile(place), "-DFOREGROUND"}, place.davPort}}};
}

// As nginx ships it: without create_full_put_path, so a PUT into a missing folder fails.
const char* const nginxSite = R"conf(load_module /usr/lib/nginx/modules/ngx_http_dav_ext_module.so;
daemon off;
pid %1/run/nginx.pid;
error_log %1/logs/error.log warn;
events { worker_connections 64; }
http {
    types { image/jpeg jpg jpeg; image/png png; }
    access_log off;
    client_body_temp_path %1/run/body;
    proxy_temp_path %1/run/proxy;
    fastcgi_temp_path %1/run/fastcgi;
    uwsgi_temp_path %1/run/uwsgi;
    scgi_temp_path %1/run/scgi;
    client_max_body_size 64m;
    server {
        listen 127.0.0.1:%2%3;
        location /dav/ {
            alias %1/www/files/;
            dav_methods PUT DELETE MKCOL COPY MOVE;
            dav_ext_methods PROPFIND OPTIONS;
            auth_basic "photos";
            auth_basic_user_file %1/htpasswd;
        }
        location /pub/ {
            alias %1/www/files/;
        }
    }
}
)conf";

DavServerLaunch nginx(const DavServerPlace& place)
{
    // Goes in right behind the port, so it begins with " ssl;" and ends without a semicolon: the
    // template's own one closes the last directive, or the plain listen line when this is left
    // out. Its %1 is filled here, because the template's %1 is already used up when this text is
    // inserted.
    const QString tls = QStringLiteral(" ssl;\n        ssl_certificate %1/tls/server.crt;\n"
                                       "        ssl_certificate_key %1/tls/server.key")
                            .arg(place.root);
    const QString text = QString::fromLatin1(nginxSite)
                             .arg(place.root)
                             .arg(place.davPort)
                             .arg(place.tls ? tls : QString());
    // -e sends messages from before the configuration is read to the same log, and -p makes root
    // the base of relative paths. "daemon off" in the template keeps nginx in the foreground.
    return {
        text.toUtf8(),
        {{"/usr/sbin/nginx",
          {"-e", place.root + "/logs/error.log", "-p", place.root, "-c", configurationFile(place)},
          place.davPort}}};
}

// %3 continues the module list and is empty without TLS. The condition on the URL limits WebDAV
// and the password to /dav/, so /pub/ shows the same files openly.
const char* const lighttpdSite =
    R"conf(server.modules = ("mod_alias", "mod_auth", "mod_authn_file", "mod_webdav"%3)
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/logs/error.log"
server.upload-dirs = ("%1/run")
mimetype.assign = (".jpg" => "image/jpeg", ".jpeg" => "image/jpeg", ".png" => "image/png")
alias.url = ("/dav/" => "%1/www/files/", "/pub/" => "%1/www/files/")
auth.backend = "htpasswd"
auth.backend.htpasswd.userfile = "%1/htpasswd"
$HTTP["url"] =~ "^/dav/" {
    webdav.activate = "enable"
    auth.require = ("" => ("method" => "basic", "realm" => "photos", "require" => "valid-user"))
}
)conf";

const char* const lighttpdTls = R"conf(ssl.engine = "enable"
ssl.pemfile = "%1/tls/server.crt"
ssl.privkey = "%1/tls/server.key"
)conf";

DavServerLaunch lighttpd(const DavServerPlace& place)
{
    // The optional piece brings its own comma, so the list is well formed with it and without it.
    QString text = QString::fromLatin1(lighttpdSite)
                       .arg(place.root)
                       .arg(place.davPort)
                       .arg(place.tls ? QStringLiteral(", \"mod_openssl\"") : QString());
    // Appended after the closing brace of the URL condition, so TLS holds for the whole server.
    if (place.tls)
        text += QString::fromLatin1(lighttpdTls).arg(place.root);
    return {text.toUtf8(),
            {{"/usr/sbin/lighttpd", {"-D", "-f", configurationFile(place)}, place.davPort}}};
}

// rclone serves WebDAV with the password, and the public view as a second, read-only server.
// Its configuration file stays empty: everything is said on the command line.
DavServerLaunch rclone(const DavServerPlace& place)
{
    // Shared by both processes, so the configuration and the cache stay below root and not in the
    // user's home.
    QStringList common = {"--config", configurationFile(place), "--cache-dir",
                          place.root + "/cache"};
    if (place.tls)
        common << "--cert" << place.root + "/tls/server.crt"
               << "--key" << place.root + "/tls/server.key";
    const QString files = place.root + "/www/files";
    const auto address = [](quint16 port) { return QStringLiteral("127.0.0.1:%1").arg(port); };
    // The empty text still becomes a file, which --config names. Only the WebDAV command gets
    // --htpasswd; the second one needs no password and listens on publicPort, so both ports must
    // answer.
    return {{},
            {{"/usr/bin/rclone",
              QStringList{"serve", "webdav", files, "--addr", address(place.davPort), "--baseurl",
                          "/dav", "--htpasswd", place.root + "/htpasswd"} +
                  common,
              place.davPort},
             // Seen at once: no listing kept from before the upload.
             {"/usr/bin/rclone",
              QStringList{"serve", "http", files, "--addr", address(place.publicPort), "--baseurl",
                          "/pub", "--read-only", "--dir-cache-time", "0s"} +
                  common,
              place.publicPort}}};
}

} // namespace

QString davSoftwareName(DavSoftware software)
{
    // No default branch, so a compiler that checks enum switches can point out a new server left
    // out here.
    switch (software) {
    case DavSoftware::Apache:
        return QStringLiteral("Apache mod_dav");
    case DavSoftware::Nginx:
        return QStringLiteral("nginx");
    case DavSoftware::Lighttpd:
        return QStringLiteral("lighttpd");
    case DavSoftware::Rclone:
        return QStringLiteral("rclone serve webdav");
    }
    return {};
}

DavServerLaunch davServerLaunch(DavSoftware software, const DavServerPlace& place)
{
    switch (software) {
    case DavSoftware::Apache:
        return apache(place);
    case DavSoftware::Nginx:
        return nginx(place);
    case DavSoftware::Lighttpd:
        return lighttpd(place);
    case DavSoftware::Rclone:
        return rclone(place);
    }
    // Reached only with a value outside the enum; the empty launch has no program to start.
    return {};
}
