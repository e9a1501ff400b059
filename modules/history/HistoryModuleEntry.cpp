// The history module's entry point: the one object the program finds in history.so.
#include "core/history/HistoryPlugin.h"
#include "modules/history/AdHistory.h"

#include <QObject>

class HistoryModuleEntry : public QObject, public HistoryPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlakaroHistoryPlugin_iid)
    Q_INTERFACES(HistoryPlugin)

public:
    std::unique_ptr<AdStore> openHistory(const QString& path) override
    {
        return std::make_unique<AdHistory>(path);
    }
};

#include "HistoryModuleEntry.moc"
