#pragma once

#include "core/common/PictureLimits.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;
struct UploadServices;

// Puts a photo from the seller's computer into a picture field as an https address: the field's
// action "Add a photo from this computer…" at its trailing end (inside the field, so no control
// moves and the tab order stays), a file dropped onto the field, or Ctrl+O in the field. The
// photo is prepared, uploaded and checked by the upload module (core/upload/UploadPlugin.h),
// loaded on first use; the field gets the address as an edit, so Ctrl+Z gives the old text back.
// The field's context menu also offers "Picture Upload…", the dialog with where photos go.
//
// In the wizard (TMainForm::setUpParts):
//     m_upload = new PhotoUploadLink({ui->Picture, ui->Picture2}, {moduleFolder, limits}, this);
class PhotoUploadLink : public QObject
{
    Q_OBJECT

public:
    struct Places
    {
        // Where the modules are.
        QString moduleFolder;
        // How the public address is fetched to check an upload.
        PictureLimits limits;
    };

    PhotoUploadLink(QList<QLineEdit*> fields, Places places, QWidget* window);
    ~PhotoUploadLink() override;

    static QKeySequence shortcutKey();

    // Asks for a photo file, then adds it to FIELD.
    void choosePhoto(QLineEdit* field);
    // Prepares, uploads and checks the photo at PATH; FIELD gets its address when all went well.
    void addPhoto(QLineEdit* field, const QString& path);
    // The "Picture Upload" dialog.
    void editSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void equip(QLineEdit* field);
    bool dropped(QLineEdit* field, QEvent* event);
    void showMenu(QLineEdit* field, QEvent* event);
    UploadServices services() const;

    QWidget* m_window;
    Places m_places;
    QList<QLineEdit*> m_fields;
    // Per field, the number of the photo last asked for.
    QHash<const QLineEdit*, quint64> m_lastRequest;
};
