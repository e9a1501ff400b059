// The main window's defaults: loading and saving them, the colour commands, tracking changes
// and the question on closing.
#include "ui/sdimain.h"

#include "defaults/DefaultsStore.h"
#include "ui/ColorDialog.h"
#include "ui/ErrorGuard.h"
#include "ui/MemoText.h"
#include "ui/MessageBox.h"
#include "ui_sdimain.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSettings>

namespace {

const QString organization = QStringLiteral("Kestrum");
const QString application = QStringLiteral("Plakaro");

QMessageBox::StandardButton askToSaveDefaults(QWidget* parent)
{
    MessageBox::Request request;
    request.icon = QMessageBox::Question;
    request.title = QStringLiteral("Confirm");
    request.text = QStringLiteral("Save changes to defaults?");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;
    request.centredOnScreen = true;
    return MessageBox::show(parent, request);
}

} // namespace

// The controls follow the defaults, and the defaults follow the controls' own changes; the
// defaults decide what counts as a change.
void TMainForm::bindDefaults()
{
    connect(&m_defaults, &DefaultsState::colorChanged, this,
            [this](DefaultColor which, ColorValue value) { paintSwatch(swatchOf(which), value); });
    connect(&m_defaults, &DefaultsState::centredChanged, ui->CenterDescription,
            &QCheckBox::setChecked);
    connect(&m_defaults, &DefaultsState::shippingTextChanged, this, [this](const QString& text) {
        // The memo reports even the same text written again as a change: write real ones only.
        if (memoText(ui->Shipping) != text)
            ui->Shipping->setPlainText(text);
    });
}

QFrame* TMainForm::swatchOf(DefaultColor which) const
{
    switch (which) {
    case DefaultColor::Heading:
        return ui->HeadColorBox;
    case DefaultColor::Desc:
        return ui->DescColorBox;
    case DefaultColor::Shipping:
        break;
    }
    return ui->ShipColorBox;
}

void TMainForm::LoadDefaults()
{
    QSettings settings(organization, application);
    LoadDefaultsFrom(settings, {m_context.shippingDirectory, m_context.dataDirectory}, m_defaults);
}

void TMainForm::SaveDefaults()
{
    QSettings settings(organization, application);
    SaveDefaultsTo(settings, {m_context.shippingDirectory, m_context.dataDirectory}, m_defaults);
}

void TMainForm::SpeedButton1Click(QObject*)
{
    runColorCommand(DefaultColor::Heading);
}

void TMainForm::SpeedButton2Click(QObject*)
{
    runColorCommand(DefaultColor::Desc);
}

void TMainForm::SpeedButton3Click(QObject*)
{
    runColorCommand(DefaultColor::Shipping);
}

void TMainForm::runColorCommand(DefaultColor which)
{
    if (!ColorDlg)
        ColorDlg = createColorDialog(this);
    if (const std::optional<ColorValue> chosen = chooseColor(*ColorDlg, m_defaults.color(which)))
        m_defaults.chooseColor(which, *chosen);
}

void TMainForm::CenterDescriptionClick(QObject*)
{
    m_defaults.setCentred(ui->CenterDescription->isChecked());
}

void TMainForm::ShippingChange(QObject*)
{
    m_defaults.setShippingText(memoText(ui->Shipping));
}

void TMainForm::FormCloseQuery(QObject*, bool& canClose)
{
    canClose = true;
    if (!DefaultsChanged())
        return;
    switch (askToSaveDefaults(this)) {
    case QMessageBox::Yes:
        SaveDefaults();
        break;
    case QMessageBox::No:
        break;
    default:
        canClose = false;
        break;
    }
}

void TMainForm::connectSessionEnd()
{
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TMainForm::answerSessionEnd,
                Qt::DirectConnection);
}

bool TMainForm::closeQueryAllowsClose()
{
    bool allowsClose = false; // stays false when the query fails
    runGuarded(this, [&] {
        bool canClose = true;
        FormCloseQuery(this, canClose);
        allowsClose = canClose;
    });
    return allowsClose;
}

void TMainForm::answerSessionEnd(QSessionManager& manager)
{
    if (!manager.allowsInteraction())
        return; // no question may be shown now: end without saving
    // Logging off or shutting down asks what closing asks.
    const bool mayEnd = closeQueryAllowsClose();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}
