// The preview module's entry point: the one object the program finds in preview.so.
#include "core/preview/PreviewPlugin.h"
#include "modules/preview/PreviewWindow.h"

#include <QObject>

// Declared in a .cpp, so the .moc include at the end must stay: it brings in the meta-object and
// plugin code.
class PreviewModuleEntry : public QObject, public PreviewPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlakaroPreviewPlugin_iid)
    Q_INTERFACES(PreviewPlugin)

public:
    std::unique_ptr<PreviewSurface> createPreview(AdContentSource source, CommandGuard guard,
                                                  PreviewOptions options,
                                                  EntryEditor editor) override
    {
        // The window gets no parent, so the returned pointer is its sole owner.
        return std::make_unique<PreviewWindow>(std::move(source), std::move(guard),
                                               std::move(options), std::move(editor));
    }
};

#include "PreviewModuleEntry.moc"
