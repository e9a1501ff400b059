#pragma once

#include "core/preview/PreviewOptions.h"

#include <QtPlugin>

#include <memory>
#include <string>

// What the wizard knows of the preview, which lives in a module of its own (see
// ui/services/ModuleLoader.h). Only these interfaces cross between the program and the module.
//
// The interface id ends in a version, raised by hand with any change to these declarations or to
// PreviewOptions.h that the other side would read differently (a new or reordered virtual
// function, a changed argument or member). A module built from other declarations then fails to
// load with a clear message instead of calling into the wrong place.

// An open preview.
class PreviewSurface
{
public:
    virtual ~PreviewSurface() = default;

    // The preview's top-level window.
    virtual QWidget* widget() = 0;
    // An entry, colour or option changed: refresh once typing pauses.
    virtual void entriesChanged() = 0;
    // The ad the preview shows now, byte for byte.
    virtual const std::string& shownAd() const = 0;
    // True while what is shown is older than the entries (or no ad is shown yet).
    virtual bool isBehind() const = 0;
};

// The module's entry point.
class PreviewPlugin
{
public:
    virtual ~PreviewPlugin() = default;

    // A preview of the ad that SOURCE gives, not yet shown; GUARD runs its commands, EDITOR makes
    // the fixes the seller picks in the wizard's fields.
    virtual std::unique_ptr<PreviewSurface> createPreview(AdContentSource source,
                                                          CommandGuard guard,
                                                          PreviewOptions options,
                                                          EntryEditor editor) = 0;
};

#define PlakaroPreviewPlugin_iid "example.plakaro.PreviewPlugin/4"
Q_DECLARE_INTERFACE(PreviewPlugin, PlakaroPreviewPlugin_iid)
