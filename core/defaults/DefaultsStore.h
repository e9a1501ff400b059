#pragma once

#include "core/common/SettingsError.h"
#include "core/defaults/DefaultsState.h"
#include "core/defaults/ShippingLocations.h"

#include <QString>

class QSettings;

// The settings were saved, the shipping text could be written nowhere.
class ShippingSaveError : public SettingsError
{
public:
    using SettingsError::SettingsError;
};

// Puts the stored colours, centring flag and shipping text into the defaults, then marks them
// clean. A stored value of the wrong kind throws SettingsError and ends the load
// there: what was set before stays, nothing after it is done. A missing or unreadable shipping
// file leaves the shipping text as it is.
void loadDefaultsFrom(QSettings& settings, const ShippingLocations& shipping,
                      DefaultsState& defaults);

// Stores all four values and the whole shipping text, then marks the defaults clean. Settings
// that cannot be written throw SettingsError before the shipping file is touched; a shipping file
// that cannot be written anywhere throws ShippingSaveError naming the file. Either way the defaults
// stay changed.
void saveDefaultsTo(QSettings& settings, const ShippingLocations& shipping,
                    DefaultsState& defaults);
