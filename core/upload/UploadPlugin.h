#pragma once

#include "core/common/CommandGuard.h"
#include "core/common/PictureLimits.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// What the wizard knows of the picture upload, which lives in a module of its own (upload.so,
// loaded through ui/services/ModuleLoader.h): the photo's preparation, the transfer to the
// seller's server, the check of the public address, the password's keeping, and the "Picture
// Upload" dialog. Only these declarations cross between the program and the module.
//
// The interface id ends in a version, raised by hand with any change to these declarations that
// the other side would read differently. A module built from other declarations then fails to
// load with a clear message instead of calling into the wrong place.

// A question with Yes and No, asked through the program's own message boxes (so tests answer it).
using YesNoQuestion =
    std::function<bool(QWidget* parent, const QString& title, const QString& text)>;

// Asks for the password with TEXT saying for what; nothing: the seller cancelled.
using PasswordQuestion =
    std::function<std::optional<QString>(QWidget* parent, const QString& text)>;

// What the program hands the module. The settings are the program's own (Plakaro.conf, group
// "Upload").
struct UploadServices
{
    // Runs a command and shows whatever error escapes it in the standard error box.
    CommandGuard guard;
    YesNoQuestion ask;
    PasswordQuestion askPassword;
    // Fetching the public address to check the upload.
    PictureLimits limits;
};

// The module's entry point.
class UploadPlugin
{
public:
    virtual ~UploadPlugin() = default;

    // Prepares the photo at PATH, uploads it and checks it at its public address; then calls
    // FILL with that address (with PARENT's window still there). Runs on while the window goes
    // on; progress and Cancel are shown beside PARENT. Errors go through the guard; the returned
    // object (owned by PARENT) ends the upload when deleted.
    virtual QObject* addPhoto(QWidget* parent, const QString& path, const UploadServices& services,
                              std::function<void(const QString& address)> fill) = 0;

    // The "Picture Upload" dialog, modal over PARENT.
    virtual void editSettings(QWidget* parent, const UploadServices& services) = 0;
};

#define PlakaroUploadPlugin_iid "example.plakaro.UploadPlugin/1"
Q_DECLARE_INTERFACE(UploadPlugin, PlakaroUploadPlugin_iid)
