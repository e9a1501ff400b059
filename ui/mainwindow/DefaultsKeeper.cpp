/*
 * Keeps a DefaultsState between the stored settings and the window's controls. The controls' edits
 * and the colour dialog write into that state; its signals then update the swatches, the check box
 * and the memo, and are passed on as changed. Loading and saving move the state between QSettings,
 * the shipping locations and memory, and askOnClose uses the state's change flag to decide whether
 * saving is offered before the window closes.
 */
#include "ui/mainwindow/DefaultsKeeper.h"

#include "core/common/ProgramSettings.h"
#include "core/defaults/DefaultsStore.h"
#include "ui/dialogs/ColorDialog.h"
#include "ui/mainwindow/MemoText.h"
#include "ui/services/ColorName.h"
#include "ui/services/MessageBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QSettings>

DefaultsKeeper::DefaultsKeeper(const Controls& controls, ShippingLocations shipping,
                               QWidget* window)
    : QObject(window), m_controls(controls), m_shipping(std::move(shipping)), m_window(window)
{
    // Bound before changed is connected: Qt calls slots in connection order, so the controls
    // already show the new value when listeners of changed run.
    bindControls();
    connect(&m_defaults, &DefaultsState::colorChanged, this, &DefaultsKeeper::changed);
    connect(&m_defaults, &DefaultsState::centredChanged, this, &DefaultsKeeper::changed);
    connect(&m_defaults, &DefaultsState::shippingTextChanged, this, &DefaultsKeeper::changed);
}

// The controls follow the defaults, and the defaults follow the controls' own changes; the
// defaults decide what counts as a change.
void DefaultsKeeper::bindControls()
{
    for (const auto which : {DefaultColor::Heading, DefaultColor::Desc, DefaultColor::Shipping})
        nameSwatch(which, m_defaults.color(which));
    connect(&m_defaults, &DefaultsState::colorChanged, this,
            [this](DefaultColor which, ColorValue value) {
                paintSwatch(swatchOf(which), value);
                nameSwatch(which, value);
            });
    connect(&m_defaults, &DefaultsState::centredChanged, m_controls.centred,
            &QCheckBox::setChecked);
    // When the change came from the memo itself, its text already matches and the write is
    // skipped; setPlainText would also move the cursor and clear the undo history.
    connect(&m_defaults, &DefaultsState::shippingTextChanged, this, [this](const QString& text) {
        // The memo reports even the same text written again as a change: write real ones only.
        if (memoText(m_controls.shipping) != text)
            m_controls.shipping->setPlainText(text);
    });
}

QFrame* DefaultsKeeper::swatchOf(DefaultColor which) const
{
    // Shipping leaves through the break, so that a return follows the switch on every path.
    switch (which) {
    case DefaultColor::Heading:
        return m_controls.headingSwatch;
    case DefaultColor::Desc:
        return m_controls.descriptionSwatch;
    case DefaultColor::Shipping:
        break;
    }
    return m_controls.shippingSwatch;
}

// A screen reader says which colour a swatch shows, not only that it shows one.
void DefaultsKeeper::nameSwatch(DefaultColor which, ColorValue value)
{
    const QString name = colorName(toQColor(value));
    switch (which) {
    case DefaultColor::Heading:
        swatchOf(which)->setAccessibleName(tr("Current heading colour: %1").arg(name));
        return;
    case DefaultColor::Desc:
        swatchOf(which)->setAccessibleName(tr("Current description colour: %1").arg(name));
        return;
    case DefaultColor::Shipping:
        break;
    }
    swatchOf(which)->setAccessibleName(tr("Current shipping colour: %1").arg(name));
}

void DefaultsKeeper::load()
{
    QSettings settings(settingsOrganization(), settingsApplication());
    loadDefaultsFrom(settings, m_shipping, m_defaults);
}

void DefaultsKeeper::save()
{
    // The same organization and application as in load, so the next load reads what was written
    // here.
    QSettings settings(settingsOrganization(), settingsApplication());
    saveDefaultsTo(settings, m_shipping, m_defaults);
}

void DefaultsKeeper::chooseColor(DefaultColor which)
{
    if (!m_colorDialog)
        m_colorDialog = createColorDialog(m_window);
    // The :: picks the free function that runs the dialog; plain chooseColor would find this
    // member. An empty result leaves the defaults as they were.
    if (const std::optional<ColorValue> chosen =
            ::chooseColor(*m_colorDialog, m_defaults.color(which)))
        m_defaults.chooseColor(which, *chosen);
}

void DefaultsKeeper::centringClicked()
{
    m_defaults.setCentred(m_controls.centred->isChecked());
}

void DefaultsKeeper::shippingEdited()
{
    m_defaults.setShippingText(memoText(m_controls.shipping));
}

bool DefaultsKeeper::askOnClose()
{
    if (!m_defaults.defaultsChanged())
        return true;
    switch (MessageBox::question(
        m_window, QCoreApplication::translate("DefaultsKeeper", "Confirm"),
        QCoreApplication::translate("DefaultsKeeper", "Save changes to defaults?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        // If save throws, true is not returned, so the caller does not get leave to close.
        save();
        return true;
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}
