/*
 * Keeps the ad's HTML in one temporary file and hands that file's local address to the desktop.
 * The first open creates the file and later ones rewrite it, so the path stays the same while it
 * exists. Writing comes before launching, and a failure in either step is thrown as an AppError.
 */
#include "modules/preview/BrowserExport.h"

#include "core/common/AppError.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

BrowserExport::BrowserExport(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder))
{
    // Should this object outlive the event loop, the file still goes when the program ends.
    if (QCoreApplication::instance())
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_file.reset(); });
}

BrowserExport::~BrowserExport() = default;

QString BrowserExport::filePath() const
{
    return m_file ? m_file->fileName() : QString();
}

void BrowserExport::open(const std::string& ad)
{
    write(ad);
    const QUrl address = QUrl::fromLocalFile(m_file->fileName());
    if (!QDesktopServices::openUrl(address))
        throw AppError(
            QCoreApplication::translate("BrowserExport", "No web browser could be opened for %1")
                .arg(QDir::toNativeSeparators(m_file->fileName())));
}

void BrowserExport::write(const std::string& ad)
{
    if (!m_file) {
        auto file = std::make_unique<QTemporaryFile>(
            QDir(m_folder).filePath(QStringLiteral("plakaro-preview-XXXXXX.html")));
        if (!file->open())
            throw AppError(QCoreApplication::translate("BrowserExport",
                                                       "The preview could not be written to %1: %2")
                               .arg(QDir::toNativeSeparators(m_folder), file->errorString()));
        // Kept only once it is open: after a failure m_file stays null, and the next call tries to
        // create the file again.
        m_file = std::move(file);
    }
    const auto size = static_cast<qint64>(ad.size());
    // Emptied first, or a shorter ad would keep the tail of a longer one: 300 bytes over 500 would
    // leave 200 old ones. The flush is needed because the file stays open here while the browser
    // reads it by path.
    if (!m_file->resize(0) || !m_file->seek(0) || m_file->write(ad.data(), size) != size ||
        !m_file->flush())
        throw AppError(
            QCoreApplication::translate("BrowserExport",
                                        "The preview could not be written to %1: %2")
                .arg(QDir::toNativeSeparators(m_file->fileName()), m_file->errorString()));
}

QString defaultBrowserExportFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
