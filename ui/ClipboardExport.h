#pragma once

#include "compose/AdContent.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

inline const QString AdReadyMessage = QStringLiteral(
    "Your new ad is now in the clipboard. Go to the description item on the web page to post this "
    "item and press CTRL-V.");
inline const QString AdFailedMessage =
    QStringLiteral("There was an error creating your ad. Check your entries and try again.");

// An ad Finish put on the clipboard: the entries it was made of and its bytes as they went there.
struct ExportedAd
{
    AdContent content;
    std::string ad;
};

// Finish: reads the entries, composes the ad, replaces the whole clipboard with it as plain text
// and tells the user so. Any error on the way, reading the entries included, ends those steps
// and shows the failure message instead; nothing escapes. Returns the ad when it was exported.
std::optional<ExportedAd> ExportAdToClipboard(const std::function<AdContent()>& readEntries,
                                              QWidget* parent);
// The same for entries read already.
std::optional<ExportedAd> ExportAdToClipboard(const AdContent& content, QWidget* parent);
