#pragma once

#include "core/drafts/DraftFolder.h"
#include "core/preview/PreviewOptions.h"
#include "core/spell/SpellComponent.h"
#include "ui/services/ModuleLoader.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Makes the window's spelling component; the window passes itself as the parent of the
// component's dialogs. Throws when no component can be made.
using SpellComponentFactory = std::function<std::unique_ptr<SpellComponent>(QWidget* window)>;

// What the main window needs from outside, gathered in one place so tests can give it temporary
// folders and stand-ins.
struct MainFormContext
{
    // Where "shipping.cfg" lives: beside the program unless a test says otherwise.
    QString shippingDirectory = QCoreApplication::applicationDirPath();
    // The program's data folder, home of the user's own copy of "shipping.cfg".
    QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The ad history's database file; empty: the one in the program's data folder.
    QString historyPath = {};
    // Where the program's modules are: the preview, the ad history and the picture upload.
    QString moduleFolder = standardModuleFolder();
    // Where the drafts of the ads being written are kept.
    QString draftFolder = standardDraftFolder();
    // The preview's own places and limits.
    PreviewOptions previewOptions = {};
    // The spelling component; none given: the one backed by the system's dictionary (TVSSpell).
    SpellComponentFactory createSpellComponent = {};
};
