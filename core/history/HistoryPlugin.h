#pragma once

#include "core/history/AdStore.h"

#include <QtPlugin>

#include <memory>

// The history module's entry point (history.so). Only these interfaces cross between the program
// and the module.
//
// The interface id ends in a version, raised by hand with any change to these declarations, to
// AdStore's or to AdRecord's that the other side would read differently (a new or reordered
// virtual function, a changed argument or member). A module built from other declarations then
// fails to load with a clear message instead of calling into the wrong place.
class HistoryPlugin
{
public:
    virtual ~HistoryPlugin() = default;

    // The history in the database file at PATH, opened when a call first needs it.
    virtual std::unique_ptr<AdStore> openHistory(const QString& path) = 0;
};

#define PlakaroHistoryPlugin_iid "example.plakaro.HistoryPlugin/3"
Q_DECLARE_INTERFACE(HistoryPlugin, PlakaroHistoryPlugin_iid)
