#pragma once

#include "core/defaults/DefaultsState.h"
#include "core/defaults/ShippingLocations.h"
#include "core/drafts/Draft.h"

#include <QObject>

class QCheckBox;
class QColorDialog;
class QFrame;
class QPlainTextEdit;
class QWidget;

// The window's stored defaults: the three colours, the centring and the shipping text. It binds
// them to their controls, loads and saves them, runs the colour commands and asks on closing
// whether to save them.
class DefaultsKeeper : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QFrame* headingSwatch;
        QFrame* descriptionSwatch;
        QFrame* shippingSwatch;
        QCheckBox* centred;
        QPlainTextEdit* shipping;
    };

    // WINDOW is the parent of the colour dialog and the question.
    DefaultsKeeper(const Controls& controls, ShippingLocations shipping, QWidget* window);

    const DefaultsState& state() const { return m_defaults; }

    // From the settings and "shipping.cfg" into the controls, and back. Saving throws
    // SettingsError (an AppError) when the settings cannot be written, ShippingSaveError when the
    // shipping text cannot (see core/defaults/DefaultsStore.h).
    void load();
    void save();

    // The colour command of one colour: the dialog, preset to the colour; Cancel changes nothing.
    void chooseColor(DefaultColor which);
    // The defaults of an unfinished ad brought back: each one that differs from the current one
    // counts as a change.
    void restore(const DraftDefaults& kept);
    // A colour that an opened ad shows: a change of the defaults when it differs.
    void adoptColor(DefaultColor which, ColorValue value);
    // The controls' own changes.
    void centringClicked();
    void shippingEdited();

    // "Save changes to defaults?" when a default changed: Yes saves, No does not, Cancel keeps the
    // window open. True when the window may close.
    bool askOnClose();

signals:
    // A colour, the centring or the shipping text changed.
    void changed();

private:
    void bindControls();
    QFrame* swatchOf(DefaultColor which) const;
    void nameSwatch(DefaultColor which, ColorValue value);

    Controls m_controls;
    ShippingLocations m_shipping;
    QWidget* m_window;
    DefaultsState m_defaults;
    // Shared by the three colour commands; made on first use.
    QColorDialog* m_colorDialog = nullptr;
};
