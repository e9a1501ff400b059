#include "modules/preview/AdDocument.h"

#include "core/common/WebAddress.h"
#include "modules/preview/PicturePlaceholder.h"

#include <QCoreApplication>
#include <QThread>

namespace {

bool onWindowThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

AdDocument::AdDocument(QHash<QUrl, QImage> pictures, const QFont& placeholderFont)
    : m_pictures(std::move(pictures)), m_placeholderFont(placeholderFont)
{
}

QVariant AdDocument::loadResource(int type, const QUrl& name)
{
    // Style sheets and anything else the HTML links to stay empty.
    if (type != QTextDocument::ImageResource)
        return QString();
    if (!onWindowThread())
        return pictureFor(name);
    auto pixmap = m_pixmaps.find(name);
    if (pixmap == m_pixmaps.end())
        pixmap = m_pixmaps.insert(name, QPixmap::fromImage(pictureFor(name)));
    return *pixmap;
}

QImage AdDocument::pictureFor(const QUrl& name)
{
    auto found = m_pictures.find(name);
    if (found == m_pictures.end()) {
        m_unknown.append(name);
        const QString reason = isWebAddress(name)
                                   ? QCoreApplication::translate("AdDocument", "loading…")
                                   : notWebAddressReason();
        found =
            m_pictures.insert(name, picturePlaceholder(name.toString(), reason, m_placeholderFont));
    }
    return *found;
}
