#pragma once

#include "core/upload/UploadPlugin.h"
#include "modules/upload/PhotoTransfer.h"
#include "modules/upload/UploadSettings.h"

#include <QDialog>

#include <memory>

class PublicCheck;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Picture Upload": where the seller's photos go (kind, server, folder, user name, public
// address), kept in Plakaro.conf, group "Upload", when OK is pressed. "Test" uploads a tiny probe
// file with these settings, fetches it from the public address and removes it again, and says
// below how that went.
class UploadSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    UploadSettingsDialog(UploadServices services, QWidget* parent = nullptr);
    ~UploadSettingsDialog() override;

    UploadSettings settings() const;

    void accept() override;

private:
    void buildForm();
    void fillIn(const UploadSettings& settings);
    void test();
    void sendProbe(const QString& password);
    void probeSent(const StepOutcome& outcome);
    void probeSeen(const StepOutcome& outcome);
    void testEnded(const QString& text);

    UploadServices m_services;
    QComboBox* m_kind;
    QLineEdit* m_server;
    QLineEdit* m_folder;
    QLineEdit* m_user;
    QLineEdit* m_publicAddress;
    QPushButton* m_testButton;
    QLabel* m_testResult;
    std::unique_ptr<PhotoTransfer> m_probe;
    PublicCheck* m_check = nullptr;
    UploadSettings m_tested;
    QString m_probeName;
    QByteArray m_probeBytes;
    QString m_failure;
};
