// The main window's defaults: loading and saving them, the colour commands, tracking changes
// and the question on closing.
#include "ui/sdimain.h"

#include "defaults/DefaultsStore.h"
#include "ui/ColorDialog.h"
#include "ui/ErrorGuard.h"
#include "ui/MemoText.h"
#include "ui/MessageBox.h"
#include "ui/SessionEndRequest.h"
#include "ui_sdimain.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSettings>

#include <cstdio>
#include <functional>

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

// The session manager's request as Qt hands it over.
class QtSessionEndRequest : public SessionEndRequest
{
public:
    explicit QtSessionEndRequest(QSessionManager& manager) : m_manager(manager) {}

    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void cancel() override
    {
        m_manager.cancel();
        m_cancelled = true;
    }
    // On X11, QSessionManager::release() tells the session manager that the interaction ended
    // and the session may end; a cancel then needs a second interaction, which the manager may
    // refuse. After a cancel the interaction stays open: Qt ends it, cancelling, once the request
    // has been answered.
    void release() override
    {
        if (!m_cancelled)
            m_manager.release();
    }

private:
    QSessionManager& m_manager;
    bool m_cancelled = false;
};

// Calls back when the application is told to quit. On X11 that is how the session manager's
// order to end arrives, which may come without a chance to ask first.
class QuitWatcher : public QObject
{
public:
    QuitWatcher(QObject* parent, std::function<void()> quitting)
        : QObject(parent), m_quitting(std::move(quitting))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            m_quitting();
        return false;
    }

private:
    std::function<void()> m_quitting;
};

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
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                qOverload<QSessionManager&>(&TMainForm::answerSessionEnd), Qt::DirectConnection);
        new QuitWatcher(this, [this] { endWithoutAsking(); });
    }
    // A change after the answer (the session went on after all) was never asked about.
    const auto changedAgain = [this] { m_sessionEndAgreed = false; };
    connect(&m_defaults, &DefaultsState::colorChanged, this, changedAgain);
    connect(&m_defaults, &DefaultsState::centredChanged, this, changedAgain);
    connect(&m_defaults, &DefaultsState::shippingTextChanged, this, changedAgain);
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
    QtSessionEndRequest request(manager);
    answerSessionEnd(request);
}

void TMainForm::answerSessionEnd(SessionEndRequest& request)
{
    if (m_sessionEndAgreed || !DefaultsChanged())
        return; // nothing to ask, or asked already for this session end
    if (!request.allowsInteraction()) {
        endWithoutAsking();
        return;
    }
    // Logging off or shutting down asks what closing asks.
    if (!closeQueryAllowsClose()) {
        // Said while the interaction is still ours, so the session manager hears it with the
        // answer.
        request.cancel();
        request.release();
        return;
    }
    m_sessionEndAgreed = true;
    request.release();
}

// The session ends the program with no chance to ask: changed defaults are lost, and the user
// who reads the session's log learns why.
void TMainForm::endWithoutAsking()
{
    if (m_sessionEndAgreed || !DefaultsChanged())
        return;
    std::fputs("Plakaro: the desktop session ended the program without a chance to ask; the "
               "changed defaults were not saved.\n",
               stderr);
    m_sessionEndAgreed = true;
}
