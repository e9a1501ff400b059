#pragma once

#include "compose/AdContent.h"

#include <QString>

class QWidget;

inline const QString AdReadyMessage = QStringLiteral(
    "Your new ad is now in the clipboard. Go to the description item on the web page to post this "
    "item and press CTRL-V.");
inline const QString AdFailedMessage =
    QStringLiteral("There was an error creating your ad. Check your entries and try again.");

// The export half of Finish: composes the ad, replaces the whole clipboard with it as plain text
// and tells the user so. Any error on the way ends those steps and shows the failure message
// instead; nothing escapes.
void ExportAdToClipboard(const AdContent& content, QWidget* parent);
