// PreviewWindow's findings and their fixes: the list with its fix buttons and their focus, an
// edit made in the wizard, a photo upload started there, and the https address checked against
// the plain one before it replaces it. The window itself is in PreviewWindow.cpp.
#include "modules/preview/PreviewWindow.h"

#include "core/common/AdText.h"
#include "modules/preview/AdView.h"
#include "modules/preview/FindingsPanel.h"
#include "modules/preview/PictureFetcher.h"
#include "modules/preview/RenderJob.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Same size and the same colour in every pixel, whatever the two files' formats.
bool samePicture(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void PreviewWindow::showFindings()
{
    // A fix button with the focus goes with its finding; the focus stays in the same place of the
    // list, so that the next fix is one key away.
    std::optional<std::size_t> focusedAt = std::exchange(m_refocusFix, std::nullopt);
    if (!focusedAt)
        focusedAt = focusedFix();
    m_findingsPanel->showFindings(m_findings);
    setTabOrder(m_view, m_findingsPanel);
    QWidget* previous = m_findingsPanel;
    for (QPushButton* button : m_findingsPanel->fixButtons()) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_viewInBrowser);
    setTabOrder(m_viewInBrowser, m_profileChoice);
    const std::vector<QPushButton*>& after = m_findingsPanel->fixButtons();
    if (focusedAt && (focusWidget() == nullptr || !focusWidget()->isVisible() ||
                      std::find(after.begin(), after.end(), focusWidget()) == after.end())) {
        if (!after.empty())
            after[std::min(*focusedAt, after.size() - 1)]->setFocus(Qt::TabFocusReason);
        else
            m_viewInBrowser->setFocus(Qt::TabFocusReason);
    }
}

std::optional<std::size_t> PreviewWindow::focusedFix() const
{
    const std::vector<QPushButton*>& buttons = m_findingsPanel->fixButtons();
    const auto focused = std::find(buttons.begin(), buttons.end(), focusWidget());
    if (focused == buttons.end())
        return std::nullopt;
    return static_cast<std::size_t>(focused - buttons.begin());
}

void PreviewWindow::sayAboutFix(const QString& text)
{
    m_fixStatus->setText(text);
    m_fixStatus->setVisible(!text.isEmpty());
}

void PreviewWindow::applyFix(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_findings.size() ||
        !m_findings[static_cast<std::size_t>(index)].fix)
        return;
    const ListingFix fix = *m_findings[static_cast<std::size_t>(index)].fix;
    if (fix.kind == ListingFix::Kind::UploadPhoto) {
        startUpload(fix);
        return;
    }
    if (fix.kind != ListingFix::Kind::UseHttps) {
        makeEdit(fix.edit);
        return;
    }
    m_httpsWaiting = fix;
    sayAboutFix(tr("Fetching “%1” to see that it shows the same picture…")
                    .arg(fromAdText(fix.secureAddress)));
    m_fetcher->fetch(pictureUrl(fix.plainAddress));
    m_fetcher->fetch(pictureUrl(fix.secureAddress));
    compareHttps();
}

// The upload goes on in the wizard, which changes the entry once it is checked; the preview
// follows that change as any other.
void PreviewWindow::startUpload(const ListingFix& fix)
{
    sayAboutFix(m_options.uploadPhoto ? m_options.uploadPhoto(fix.edit, fix.photoPath).reason()
                                      : tr("Photos cannot be uploaded from here."));
}

void PreviewWindow::makeEdit(const EntryEdit& edit)
{
    const Result<> made =
        m_editor ? m_editor(edit) : Failure{tr("The entries cannot be changed from here.")};
    sayAboutFix(made.reason());
    if (!made)
        return;
    // Until the check has seen the edit, the other fixes may be out of date.
    m_refocusFix = focusedFix();
    m_findingsPanel->setFixesEnabled(false);
    refreshNow();
}

void PreviewWindow::compareHttps()
{
    const ListingFix& fix = *m_httpsWaiting;
    const FetchedPicture plain = m_fetcher->picture(pictureUrl(fix.plainAddress));
    const FetchedPicture secure = m_fetcher->picture(pictureUrl(fix.secureAddress));
    using State = PictureStatus::State;
    if (plain.status.state == State::Loading || secure.status.state == State::Loading)
        return;
    const ListingFix waiting = *std::exchange(m_httpsWaiting, std::nullopt);
    const QString secureAddress = fromAdText(waiting.secureAddress);
    if (secure.status.state == State::Failed)
        sayAboutFix(tr("The address stays as it is: “%1” could not be loaded: %2.")
                        .arg(secureAddress, secure.status.reason));
    else if (plain.status.state == State::Failed)
        sayAboutFix(tr("The address stays as it is: “%1” could not be loaded to compare: %2.")
                        .arg(fromAdText(waiting.plainAddress), plain.status.reason));
    else if (!samePicture(plain.image, secure.image))
        sayAboutFix(
            tr("The address stays as it is: “%1” shows another picture.").arg(secureAddress));
    else
        makeEdit(waiting.edit);
}
