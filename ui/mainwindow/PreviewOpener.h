#pragma once

#include "core/preview/PreviewPlugin.h"

#include <QKeySequence>
#include <QObject>

#include <memory>

class QShortcut;
class QTabWidget;
class QToolButton;

// Opens the preview from every page of the wizard: a small eye button in the free corner of the
// tab strip (no tab stop, so no caption, place, size or tab order of the window changes) and a
// shortcut that no control of the window uses. The preview's module (ui/services/ModuleLoader.h)
// is loaded, and its window, network access and thread made, only when it is first opened;
// closing the wizard's window closes it.
//
// In the wizard (TMainForm::setUpPreview):
//     m_preview = new PreviewOpener(ui->PageCtrl, [this] { return adContent(); },
//                                   m_context.moduleFolder, options, editor);
//     ... and m_preview->entriesChanged() whenever an entry, a colour or an option changes.
class PreviewOpener : public QObject
{
    Q_OBJECT

public:
    // Puts the opener on PAGES (tabs at the bottom: the button goes to the bottom right corner)
    // and the shortcut on PAGES' window. SOURCE gives the entries when the preview needs them;
    // the preview's module is in MODULE_FOLDER; EDITOR makes the fixes the seller picks there.
    PreviewOpener(QTabWidget* pages, AdContentSource source, QString moduleFolder,
                  PreviewOptions options = {}, EntryEditor editor = {});
    ~PreviewOpener() override;

    // Ctrl+Shift+P.
    static QKeySequence shortcutKey();

    // An entry, colour or option changed. Costs nothing while the preview is closed.
    void entriesChanged();

    // Shows the preview beside the wizard (made on first use), or raises it; either way inside
    // the screen's free area. Throws AppError when the preview's module cannot be loaded.
    void openPreview();

    // Null until the preview is first opened.
    PreviewSurface* preview() const { return m_preview.get(); }
    QToolButton* button() const { return m_button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOnScreen(QWidget* window, bool firstTime);

    QWidget* m_wizard;
    AdContentSource m_source;
    QString m_moduleFolder;
    PreviewOptions m_options;
    EntryEditor m_editor;
    QToolButton* m_button;
    QShortcut* m_shortcut;
    std::unique_ptr<PreviewSurface> m_preview;
};
