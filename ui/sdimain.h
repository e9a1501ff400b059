#pragma once

#include "compose/AdContent.h"
#include "ui/MainFormContext.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class TAboutBox;
class QCheckBox;
class QColorDialog;
class QFrame;
class QPushButton;
class QSessionManager;

namespace Ui {
class TMainForm;
}

// The wizard: seven pages (Start, Heading, Image, Description, Shipping, Spelling, Done) with the
// entries of one ad and the buttons that move between them. Handlers keep the names the buttons
// are known by; several buttons share one handler, which receives the button as its sender.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    // Page indexes; other parts of the program show pages by them.
    enum Page {
        StartPage = 0,
        HeadingPage,
        ImagePage,
        DescriptionPage,
        ShippingPage,
        SpellingPage,
        DonePage
    };

    explicit TMainForm(MainFormContext context = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The About box: start-up makes it, hidden, right after the window; About shows it.
    void createAboutBox();
    TAboutBox* aboutBox() const { return m_aboutBox; }

    int activePage() const;
    void setActivePage(int index);

    // The entries as the Finish command reads them, at this moment.
    AdContent adContent() const;

    // The three current colours, 0x00BBGGRR.
    ColorValue HeadColor = 0;
    ColorValue DescColor = 0;
    ColorValue ShipColor = 0;

    // A default (colour, centring, shipping text) changed since they were loaded or saved.
    bool DefaultsChanged = false;

    // The stored defaults into the window, and back.
    void LoadDefaults();
    void SaveDefaults();

    // Navigation and Finish.
    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn7Click(QObject* sender);
    void New1Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void About1Click(QObject* sender);

    // Colour commands.
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);

    // Next on the Spelling page: the spell-check pass.
    void CheckSpelling1Click(QObject* sender);

    // Change handlers of the defaults.
    void CenterDescriptionClick(QObject* sender);
    void ShippingChange(QObject* sender);

    // Creation and closing.
    void FormCreate(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& canClose);
    // The close query inside the handlers' guard, as closing the window and the end of the
    // desktop session run it; false: the window stays open (Cancel, or an error while saving).
    bool closeQueryAllowsClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TMainForm::*)(QObject*);

    void connectButton(QAbstractButton* button, Handler handler);
    void connectCommands();
    void setUpLook();
    void centreOnScreen();
    void setUpKeyboard();
    QPushButton* defaultButtonOfActivePage() const;
    void pageChanged(int index);
    void clearEntries();
    void runColorCommand(ColorValue& current, QFrame* swatch);
    void connectSessionEnd();
    void answerSessionEnd(QSessionManager& manager);

    friend class MainFormDefaults;

    std::unique_ptr<Ui::TMainForm> ui;
    MainFormContext m_context;
    bool m_shownBefore = false;
    TAboutBox* m_aboutBox = nullptr;
    // Shared by the three colour commands; made on first use.
    QColorDialog* ColorDlg = nullptr;
    // The shipping text as last seen, so that only real changes of it count.
    QString m_shippingTextSeen;
    // The spelling component: made with the window, the same one for every pass.
    std::unique_ptr<SpellComponent> VSpell1;
    bool m_spellPassRunning = false;
};
