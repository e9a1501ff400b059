#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The About box: the program's icon, name, version and copyright, and an OK button. It shows
// nothing that depends on the program's state and has no commands of its own. OK, Enter and the
// close button close it; it has no cancel button, so Escape does nothing.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showProgramIcon();
    void centreOnScreen();

    std::unique_ptr<Ui::TAboutBox> ui;
};
