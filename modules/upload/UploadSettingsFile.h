#pragma once

#include "modules/upload/UploadSettings.h"

// The upload settings in the program's own settings file (Plakaro.conf, group "Upload").
UploadSettings loadUploadSettings();
// Writes them there; throws SettingsError when the file cannot be written.
void saveUploadSettings(const UploadSettings& settings);
