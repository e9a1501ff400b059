#pragma once

#include <QString>

// Plakaro.conf: QSettings of this organization and application, for the defaults, the preview's
// choice of listing profile and the upload's settings alike.
inline QString settingsOrganization()
{
    return QStringLiteral("Kestrum");
}

inline QString settingsApplication()
{
    return QStringLiteral("Plakaro");
}
