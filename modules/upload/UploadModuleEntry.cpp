// The upload module's entry point: the one object the program finds in upload.so.
#include "core/upload/UploadPlugin.h"
#include "modules/upload/UploadJob.h"
#include "modules/upload/UploadSettingsDialog.h"
#include "modules/upload/UploadSettingsFile.h"

#include <QObject>

class UploadModuleEntry : public QObject, public UploadPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlakaroUploadPlugin_iid)
    Q_INTERFACES(UploadPlugin)

public:
    QObject* addPhoto(QWidget* parent, const QString& path, const UploadServices& services,
                      std::function<void(const QString& address)> fill) override
    {
        // The first photo: where it goes is asked first.
        if (!loadUploadSettings().isComplete()) {
            UploadSettingsDialog dialog(services, parent);
            if (dialog.exec() != QDialog::Accepted || !dialog.settings().isComplete())
                return nullptr;
        }
        auto* job = new UploadJob(parent, path, services, std::move(fill));
        bool started = false;
        services.guard(parent, [&] {
            try {
                job->start();
                started = true;
            } catch (...) {
                // Ended before it began: nothing of it may outlive this call.
                delete job;
                throw;
            }
        });
        // A job that has ended is on its way out; the caller gets nothing to hold.
        return started && !job->ended() ? job : nullptr;
    }

    void editSettings(QWidget* parent, const UploadServices& services) override
    {
        UploadSettingsDialog dialog(services, parent);
        dialog.exec();
    }
};

#include "UploadModuleEntry.moc"
