#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

// The ad as Qt's rich-text engine holds it. Its pictures come only from what it is given (the
// fetched pictures and their placeholders): the engine itself never reads a file or the network
// for an img tag, a style sheet or anything else. Built and laid out on the renderer's thread,
// then painted on the window's.
class AdDocument : public QTextDocument
{
public:
    AdDocument(QHash<QUrl, QImage> pictures, const QFont& placeholderFont);

    // Picture addresses the engine asked for that were not among those given; each got a
    // placeholder.
    const QList<QUrl>& unknownPictures() const { return m_unknown; }

    // The picture shown for ADDRESS, or a null image.
    QImage picture(const QUrl& address) const { return m_pictures.value(address); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QImage pictureFor(const QUrl& name);

    QHash<QUrl, QImage> m_pictures;
    QFont m_placeholderFont;
    QList<QUrl> m_unknown;
    // Painting wants pixmaps, which only the window's thread may make; each is made once.
    QHash<QUrl, QPixmap> m_pixmaps;
};
