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

// The window as the defaults store sees it.
class MainFormDefaults : public DefaultsWindow
{
public:
    explicit MainFormDefaults(TMainForm& form) : m_form(form) {}

    ColorValue color(DefaultColor which) const override { return field(which); }
    void setColor(DefaultColor which, ColorValue value) override { field(which) = value; }
    void showColors() override
    {
        paintSwatch(m_form.ui->HeadColorBox, m_form.HeadColor);
        paintSwatch(m_form.ui->DescColorBox, m_form.DescColor);
        paintSwatch(m_form.ui->ShipColorBox, m_form.ShipColor);
    }
    bool centred() const override { return m_form.ui->CenterDescription->isChecked(); }
    void setCentred(bool centred) override { m_form.ui->CenterDescription->setChecked(centred); }
    QString shippingText() const override { return memoText(m_form.ui->Shipping); }
    void setShippingText(const QString& text) override { m_form.ui->Shipping->setPlainText(text); }
    void setDefaultsChanged(bool changed) override { m_form.DefaultsChanged = changed; }

private:
    ColorValue& field(DefaultColor which) const
    {
        switch (which) {
        case DefaultColor::Heading:
            return m_form.HeadColor;
        case DefaultColor::Desc:
            return m_form.DescColor;
        case DefaultColor::Shipping:
            break;
        }
        return m_form.ShipColor;
    }

    TMainForm& m_form;
};

void TMainForm::LoadDefaults()
{
    QSettings settings(organization, application);
    MainFormDefaults window(*this);
    LoadDefaultsFrom(settings, m_context.shippingDirectory, window);
}

void TMainForm::SaveDefaults()
{
    QSettings settings(organization, application);
    MainFormDefaults window(*this);
    SaveDefaultsTo(settings, m_context.shippingDirectory, window);
}

void TMainForm::SpeedButton1Click(QObject*)
{
    runColorCommand(HeadColor, ui->HeadColorBox);
}

void TMainForm::SpeedButton2Click(QObject*)
{
    runColorCommand(DescColor, ui->DescColorBox);
}

void TMainForm::SpeedButton3Click(QObject*)
{
    runColorCommand(ShipColor, ui->ShipColorBox);
}

void TMainForm::runColorCommand(ColorValue& current, QFrame* swatch)
{
    if (!ColorDlg)
        ColorDlg = createColorDialog(this);
    const std::optional<ColorValue> chosen = chooseColor(*ColorDlg, current);
    if (!chosen)
        return;
    if (*chosen != current)
        DefaultsChanged = true;
    current = *chosen;
    paintSwatch(swatch, current);
}

void TMainForm::CenterDescriptionClick(QObject*)
{
    DefaultsChanged = true;
}

void TMainForm::ShippingChange(QObject*)
{
    // The memo reports some changes that leave the text as it was (setting the same text again).
    QString text = memoText(ui->Shipping);
    if (text == m_shippingTextSeen)
        return;
    m_shippingTextSeen = std::move(text);
    DefaultsChanged = true;
}

void TMainForm::FormCloseQuery(QObject*, bool& canClose)
{
    canClose = true;
    if (!DefaultsChanged)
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
