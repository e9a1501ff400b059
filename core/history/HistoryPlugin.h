#pragma once

#include "history/AdStore.h"

#include <QtPlugin>

#include <memory>

// The history module's entry point (history.so). Only these interfaces cross between the program
// and the module; both are built from the same sources, and the interface id changes whenever
// these declarations or AdStore's do.
class HistoryPlugin
{
public:
    virtual ~HistoryPlugin() = default;

    // The history in the database file at PATH, opened when a call first needs it.
    virtual std::unique_ptr<AdStore> openHistory(const QString& path) = 0;
};

#define PlakaroHistoryPlugin_iid "example.plakaro.HistoryPlugin/1"
Q_DECLARE_INTERFACE(HistoryPlugin, PlakaroHistoryPlugin_iid)
