#pragma once

#include "core/compose/AdContent.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

// The messages of Finish as written (the source texts); the user reads them translated.
inline const QString adReadyMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "ClipboardExport", "Your new ad is now in the clipboard. Go to the description item on the web "
                       "page to post this item and press CTRL-V."));
inline const QString adFailedMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "ClipboardExport", "There was an error creating your ad. Check your entries and try again."));

// An ad Finish put on the clipboard: the entries it was made of and its bytes as they went there.
struct ExportedAd
{
    AdContent content;
    std::string ad;
};

// Replaces the whole clipboard with the ad's bytes as plain text and tells the user it is there,
// as Finish does; Copy in the Recent Ads window puts a recorded ad back so.
void putAdOnClipboard(const std::string& ad, QWidget* parent);

// What follows an ad once it is on the clipboard, before its message is shown: the seller may
// leave the message open for long, and nothing that follows Finish should wait for it. It must
// not throw.
using AfterExport = std::function<void(const ExportedAd& exported)>;

// Finish: reads the entries, composes the ad and puts it on the clipboard, then AFTER (if any)
// and the message. Any error on the way, reading the entries included, ends those steps and
// shows the failure message instead; nothing escapes. Returns the ad when it was exported.
std::optional<ExportedAd> exportAdToClipboard(const std::function<AdContent()>& readEntries,
                                              QWidget* parent, const AfterExport& after = {});
// The same for entries read already.
std::optional<ExportedAd> exportAdToClipboard(const AdContent& content, QWidget* parent);
