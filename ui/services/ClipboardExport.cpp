/*
 * Puts an ad on the clipboard and reports the outcome in a message box. Exporting composes the
 * text first and touches the clipboard only once that has worked, so entries that fail leave its
 * contents alone. Putting back a recorded ad shares the clipboard and message steps.
 */
#include "ui/services/ClipboardExport.h"

#include "core/common/AdText.h"
#include "core/compose/AdComposer.h"
#include "ui/services/MessageBox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

void showInformation(QWidget* parent, const QString& source)
{
    MessageBox::information(parent, QCoreApplication::translate("ClipboardExport", "Information"),
                            QCoreApplication::translate("ClipboardExport", source.toUtf8()));
}

void placeOnClipboard(const std::string& ad)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(fromAdText(ad));
}

} // namespace

void putAdOnClipboard(const std::string& ad, QWidget* parent)
{
    placeOnClipboard(ad);
    showInformation(parent, adReadyMessage);
}

std::optional<ExportedAd> exportAdToClipboard(const std::function<AdContent()>& readEntries,
                                              QWidget* parent, const AfterExport& after)
{
    try {
        // The ad is composed from the copy kept here, so the content handed to the callback and
        // the caller belongs to the text on the clipboard.
        ExportedAd exported{readEntries(), {}};
        exported.ad = ComposeAd(exported.content);
        placeOnClipboard(exported.ad);
        if (after)
            after(exported);
        showInformation(parent, adReadyMessage);
        return exported;
    } catch (...) {
        // The message box may itself be what failed; a second failure has nowhere left to go.
        try {
            showInformation(parent, adFailedMessage);
        } catch (...) {
        }
    }
    return std::nullopt;
}

std::optional<ExportedAd> exportAdToClipboard(const AdContent& content, QWidget* parent)
{
    // Capturing by reference is enough, because the callback runs before this call returns.
    return exportAdToClipboard([&content] { return content; }, parent);
}
