#pragma once

// What the defaults tests of the main window share: where the settings are, the colour commands
// run through the colour seam or in the real dialog, the controls of the defaults, and one user
// action of a table row.
#include "tests/AnsweredBoxes.h"
#include "tests/TestFiles.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/ColorDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <optional>

inline QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

inline QString settingsPath()
{
    return configFolder() + QStringLiteral("/Kestrum/Plakaro.conf");
}

inline MainFormContext contextWithShippingIn(const QString& folder)
{
    MainFormContext context;
    context.shippingDirectory = folder;
    context.dataDirectory = folder + QStringLiteral("/data");
    return context;
}

inline QByteArrayList settingsLines()
{
    return fileBytes(settingsPath()).split('\n');
}

// Message boxes are answered from a list, in order, and recorded; a box beyond the list is
// answered Cancel, so the test sees it.
struct Boxes : AnsweredBoxes
{
    Boxes() : AnsweredBoxes(QMessageBox::Cancel) {}

    int questions() const { return count(QStringLiteral("Save changes to defaults?")); }
};

struct ColorCommand
{
    WizardPage page;
    const char* button;
    const char* swatch;
    ColorValue (TMainForm::*color)() const;
};

const ColorCommand headingColor{HeadingPage, "SpeedButton1", "HeadColorBox", &TMainForm::HeadColor};
const ColorCommand descriptionColor{DescriptionPage, "SpeedButton2", "DescColorBox",
                                    &TMainForm::DescColor};
const ColorCommand shippingColor{ShippingPage, "SpeedButton3", "ShipColorBox",
                                 &TMainForm::ShipColor};

inline void clickColorButton(TMainForm& form, const ColorCommand& command)
{
    form.setActivePage(command.page);
    QTest::mouseClick(control<QToolButton>(form, command.button), Qt::LeftButton);
}

// Runs a colour command answered through the colour seam: picks `pick`, or cancels when there
// is none. Returns the colour the command offered first.
inline ColorValue runColorCommand(TMainForm& form, const ColorCommand& command,
                                  std::optional<QColor> pick)
{
    ColorValue preset = -1;
    const ColorChoice::ScopedHandler answer([&](ColorValue current) -> std::optional<ColorValue> {
        preset = current;
        return pick ? std::optional(toColorValue(*pick)) : std::nullopt;
    });
    clickColorButton(form, command);
    return preset;
}

// What the user does in Qt's own colour dialog: optionally adds a custom colour, then picks a
// colour or cancels.
struct DialogAnswer
{
    std::optional<QColor> pick;
    std::optional<QColor> customColor;
};

// Runs a colour command in the real dialog. Returns the colour the dialog was preset to.
inline QColor runColorCommandInDialog(TMainForm& form, const ColorCommand& command,
                                      const DialogAnswer& answer)
{
    QColor preset;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        preset = dialog->currentColor();
        if (answer.customColor) {
            // What "Add to Custom Colors" does: the colour goes into the next free slot.
            int slot = 0;
            while (slot + 1 < QColorDialog::customCount() &&
                   QColorDialog::customColor(slot) != QColor(Qt::white))
                ++slot;
            QColorDialog::setCustomColor(slot, *answer.customColor);
        }
        if (answer.pick) {
            dialog->setCurrentColor(*answer.pick);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    clickColorButton(form, command);
    return preset;
}

inline QColor swatchColor(const TMainForm& form, const char* swatch)
{
    return control<QFrame>(form, swatch)->palette().color(QPalette::Window);
}

inline QPlainTextEdit* shippingMemo(const TMainForm& form)
{
    return control<QPlainTextEdit>(form, "Shipping");
}

inline QCheckBox* centreBox(const TMainForm& form)
{
    return control<QCheckBox>(form, "CenterDescription");
}

inline void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

// One user action in a table row.
enum class Action {
    Nothing,
    SameColorChosen,
    ColorCancelled,
    ColorChangedAndBack,
    TickAndUntick,
    ShippingTypedAndDeleted,
    SameShippingTextWritten,
    AdEntriesEdited,
    NewAd,
};

inline void perform(TMainForm& form, Action action)
{
    switch (action) {
    case Action::Nothing:
        break;
    case Action::SameColorChosen:
        runColorCommand(form, descriptionColor, QColor(Qt::black));
        break;
    case Action::ColorCancelled:
        runColorCommand(form, shippingColor, std::nullopt);
        break;
    case Action::ColorChangedAndBack:
        runColorCommand(form, headingColor, QColor(Qt::red));
        runColorCommand(form, headingColor, QColor(Qt::black));
        break;
    case Action::TickAndUntick:
        form.setActivePage(DescriptionPage);
        QTest::mouseClick(centreBox(form), Qt::LeftButton);
        QTest::mouseClick(centreBox(form), Qt::LeftButton);
        break;
    case Action::ShippingTypedAndDeleted:
        form.setActivePage(ShippingPage);
        typeInto(shippingMemo(form), QStringLiteral("x"));
        QTest::keyClick(shippingMemo(form), Qt::Key_Backspace);
        break;
    case Action::SameShippingTextWritten:
        shippingMemo(form)->setPlainText(shippingMemo(form)->toPlainText());
        break;
    case Action::AdEntriesEdited:
        form.setActivePage(HeadingPage);
        typeInto(control<QLineEdit>(form, "Heading"), QStringLiteral("Vase"));
        form.setActivePage(ImagePage);
        typeInto(control<QLineEdit>(form, "Picture"), QStringLiteral("http://a.example/1.jpg"));
        typeInto(control<QLineEdit>(form, "Picture2"), QStringLiteral("http://a.example/2.jpg"));
        form.setActivePage(DescriptionPage);
        typeInto(control<QPlainTextEdit>(form, "Description"), QStringLiteral("Blue"));
        QTest::keyClick(control<QPlainTextEdit>(form, "Description"), Qt::Key_Return);
        form.setActivePage(ShippingPage);
        QTest::mouseClick(control<QCheckBox>(form, "DoRubyLane"), Qt::LeftButton);
        break;
    case Action::NewAd:
        form.setActivePage(StartPage);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        break;
    }
}
