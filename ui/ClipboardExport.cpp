#include "ui/ClipboardExport.h"

#include "compose/AdComposer.h"
#include "ui/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

void showInformation(QWidget* parent, const QString& text)
{
    MessageBox::Request request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Information");
    request.text = text;
    MessageBox::show(parent, request);
}

void replaceClipboardText(const std::string& ad)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The ad's bytes are in the locale's 8-bit encoding, which is what fromLocal8Bit undoes.
    const QString text = QString::fromLocal8Bit(ad.data(), static_cast<qsizetype>(ad.size()));
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace

std::optional<ExportedAd> ExportAdToClipboard(const std::function<AdContent()>& readEntries,
                                              QWidget* parent)
{
    try {
        ExportedAd exported{readEntries(), {}};
        exported.ad = ComposeAd(exported.content);
        replaceClipboardText(exported.ad);
        showInformation(parent, AdReadyMessage);
        return exported;
    } catch (...) {
        // The message box may itself be what failed; a second failure has nowhere left to go.
        try {
            showInformation(parent, AdFailedMessage);
        } catch (...) {
        }
    }
    return std::nullopt;
}

std::optional<ExportedAd> ExportAdToClipboard(const AdContent& content, QWidget* parent)
{
    return ExportAdToClipboard([&content] { return content; }, parent);
}
