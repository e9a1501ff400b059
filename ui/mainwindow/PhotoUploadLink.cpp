/*
 * Gives each picture field a file dialog (from its action, its shortcut or its menu) and a file
 * drop, and both ways end in addPhoto(). That method numbers the request, hands the path to the
 * upload module and writes the address into the field when the module calls back. The numbers are
 * kept per field in m_lastRequest, so that a late answer to an older request is dropped. An event
 * filter on the fields catches drops and the context menu before the fields see them.
 */
#include "ui/mainwindow/PhotoUploadLink.h"

#include "core/upload/UploadPlugin.h"
#include "ui/dialogs/UploadDialogs.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"
#include "ui/services/ModuleLoader.h"
#include "ui/services/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QShortcut>

namespace {

const char* const uploadModule = "upload.so";

UploadPlugin& uploadPlugin(const QString& folder)
{
    return loadModule<UploadPlugin>(folder, uploadModule,
                                    PhotoUploadLink::tr("The picture upload"));
}

// The one local file a drop brings, or nothing.
QString droppedFile(const QMimeData* data)
{
    // Two files dropped together, a web link or plain text all give an empty path, which dropped()
    // takes as a sign to leave the event to the field.
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// Replaces the field's text as typing would, so Ctrl+Z brings the old text back.
void fillAsEdit(QLineEdit* field, const QString& address)
{
    // insert() replaces the selection and keeps the undo history, which setText() would clear.
    field->selectAll();
    field->insert(address);
}

} // namespace

PhotoUploadLink::PhotoUploadLink(QList<QLineEdit*> fields, Places places, QWidget* window)
    : QObject(window), m_window(window), m_places(std::move(places)), m_fields(std::move(fields))
{
    // Goes through the member, because the parameter has already been moved from.
    for (QLineEdit* field : m_fields)
        equip(field);
}

PhotoUploadLink::~PhotoUploadLink() = default;

QKeySequence PhotoUploadLink::shortcutKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_O);
}

void PhotoUploadLink::equip(QLineEdit* field)
{
    // The field owns the action, so the field pointer captured below cannot outlive the field.
    // With this object as the context, the connection also ends if the link is destroyed first.
    auto* action = new QAction(pictureIcon(QStringLiteral("photo")),
                               tr("Add a photo from this computer…"), field);
    action->setObjectName(field->objectName() + QStringLiteral("AddPhoto"));
    action->setToolTip(tr("Add a photo from this computer… (%1)")
                           .arg(shortcutKey().toString(QKeySequence::NativeText)));
    field->addAction(action, QLineEdit::TrailingPosition);
    connect(action, &QAction::triggered, this,
            [this, field] { runGuarded(m_window, [&] { choosePhoto(field); }); });

    auto* shortcut = new QShortcut(shortcutKey(), field);
    // The shortcut answers only while this very field has the focus, so several fields can share
    // the key without making it ambiguous.
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this,
            [this, field] { runGuarded(m_window, [&] { choosePhoto(field); }); });

    field->setAcceptDrops(true);
    field->installEventFilter(this);
}

void PhotoUploadLink::choosePhoto(QLineEdit* field)
{
    // Without a path no request is numbered, so an upload already running can still fill the
    // field.
    if (const std::optional<QString> path = choosePhotoFile(m_window))
        addPhoto(field, *path);
}

UploadServices PhotoUploadLink::services() const
{
    UploadServices services;
    services.guard = runGuarded;
    services.ask = [](QWidget* parent, const QString& title, const QString& text) {
        // No is the default button, and whatever comes back other than Yes counts as a refusal.
        return MessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No,
                                    MessageBox::Placement::OverParent) == QMessageBox::Yes;
    };
    services.askPassword = askUploadPassword;
    services.limits = m_places.limits;
    return services;
}

// The progress of an upload does not block the window, so the seller may add another photo to
// the same field meanwhile: the photo asked for last is the one the field gets, whichever upload
// ends last.
void PhotoUploadLink::addPhoto(QLineEdit* field, const QString& path)
{
    // A field not seen before starts at 0, so its first photo gets 1. If a second is asked for
    // while the first uploads, the stored number becomes 2, and the callback that holds 1 leaves
    // the field alone.
    const quint64 request = ++m_lastRequest[field];
    // The callback may run after the field or this object is gone; the guarded pointers are then
    // null, where plain ones would dangle.
    QPointer<QLineEdit> target = field;
    QPointer<PhotoUploadLink> self = this;
    uploadPlugin(m_places.moduleFolder)
        .addPhoto(field, path, services(), [self, target, request](const QString& address) {
            // The order matters: self has to be tested before its m_lastRequest is read.
            if (self && target && self->m_lastRequest.value(target) == request)
                fillAsEdit(target, address);
        });
}

void PhotoUploadLink::editSettings()
{
    uploadPlugin(m_places.moduleFolder).editSettings(m_window, services());
}

bool PhotoUploadLink::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !m_fields.contains(field))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // The drag-enter and drag-move events derive from QDropEvent, so the cast in dropped()
        // holds for all three types.
        return dropped(field, event);
    case QEvent::ContextMenu:
        showMenu(field, event);
        // Reports the event as handled, or the field would open its own menu as well.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

// A local file is taken as a photo to add; anything else (text) drops as it always did.
bool PhotoUploadLink::dropped(QLineEdit* field, QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = droppedFile(drop->mimeData());
    // False passes the event on to the field's normal handling.
    if (path.isEmpty() || field->isReadOnly())
        return false;
    // Copy tells the source of the drag to keep its file, even where it proposed a move.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Entering and moving are only accepted, to show that a drop is possible; the upload starts
    // with the drop itself.
    if (event->type() == QEvent::Drop)
        runGuarded(m_window, [&] { addPhoto(field, path); });
    return true;
}

void PhotoUploadLink::showMenu(QLineEdit* field, QEvent* event)
{
    QMenu* menu = field->createStandardContextMenu();
    // The caller owns the standard menu, and popup() returns while it is still open, so the menu
    // has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* add = menu->addAction(tr("Add a photo from this computer…"));
    connect(add, &QAction::triggered, this,
            [this, field] { runGuarded(m_window, [&] { choosePhoto(field); }); });
    QAction* settings = menu->addAction(tr("Picture Upload…"));
    settings->setObjectName(QStringLiteral("PictureUploadSettings"));
    connect(settings, &QAction::triggered, this,
            [this] { runGuarded(m_window, [this] { editSettings(); }); });
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
}
