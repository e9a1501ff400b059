#pragma once

#include "core/upload/UploadPlugin.h"
#include "modules/upload/PhotoTransfer.h"
#include "modules/upload/PreparedPhoto.h"
#include "modules/upload/UploadSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PublicCheck;
class QProgressDialog;
class QThread;
class QWidget;

// One photo from the seller's computer to an address in the ad: prepared on a thread of its own,
// sent to the seller's server, fetched back from its public address, and only when the same
// bytes come back handed to FILL. The window goes on meanwhile; a small progress window shows
// each step and has Cancel. Any failure is said through the program's guard and fills nothing.
// The job deletes itself when it ends; deleting it (or its parent) ends it.
class UploadJob : public QObject
{
    Q_OBJECT

public:
    UploadJob(QWidget* parent, QString path, UploadServices services,
              std::function<void(const QString& address)> fill);
    ~UploadJob() override;

    // Reads and checks the settings and starts preparing the photo; the password (kept, stored
    // or asked) is got once the photo is ready. Throws AppError when the settings cannot work.
    void start();
    void cancel();
    // True once the job has ended (it is then deleted soon).
    bool ended() const { return m_ended; }

private:
    void passwordKnown(std::optional<QString> password);
    void startPreparing();
    void prepared();
    void send();
    void transferred(const StepOutcome& outcome);
    void checked(const StepOutcome& outcome);
    void fail(const QString& reason);
    void end();
    void showStep(const QString& text);

    QPointer<QWidget> m_parent;
    QString m_path;
    UploadServices m_services;
    std::function<void(const QString&)> m_fill;
    UploadSettings m_settings;
    QProgressDialog* m_progress = nullptr;
    QThread* m_preparing = nullptr;
    PreparedPhoto m_photo;
    QString m_prepareError;
    std::unique_ptr<PhotoTransfer> m_transfer;
    PublicCheck* m_check = nullptr;
    bool m_ended = false;
};
