// The main window's preview: the opener in the tab strip's corner, told of every change that
// moves the ad's bytes.
#include "ui/sdimain.h"

#include "ui/preview/PreviewOpener.h"
#include "ui_sdimain.h"

void TMainForm::setUpPreview()
{
    m_preview = new PreviewOpener(
        ui->PageCtrl, [this] { return adContent(); }, m_context.moduleFolder,
        m_context.previewOptions);
    const auto changed = [this] { m_preview->entriesChanged(); };
    for (QLineEdit* entry : {ui->Heading, ui->Picture, ui->Picture2})
        connect(entry, &QLineEdit::textChanged, m_preview, changed);
    for (QPlainTextEdit* memo : {ui->Description, ui->Shipping})
        connect(memo, &QPlainTextEdit::textChanged, m_preview, changed);
    for (QCheckBox* box : {ui->CenterDescription, ui->DoRubyLane})
        connect(box, &QCheckBox::toggled, m_preview, changed);
    connect(&m_defaults, &DefaultsState::colorChanged, m_preview, changed);
}
