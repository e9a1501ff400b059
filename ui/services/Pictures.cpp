/*
 * Reads the compiled-in pictures and makes icons and pixmaps of them, using the double-size
 * variants when a screen is dense. All reading goes through readPicture, which gives a null pixmap
 * when a file cannot be read; QIcon ignores such a pixmap, so a missing variant just leaves the
 * icon without it.
 */
#include "ui/services/Pictures.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace {

const QString folder = QStringLiteral(":/pictures/");

bool highDensityScreen()
{
    // The application's ratio is the highest among its screens, so one dense screen is enough, and
    // 1.25 already counts.
    return qGuiApp->devicePixelRatio() > 1.0;
}

QPixmap readPicture(const QString& file, qreal pixelRatio = 1.0)
{
    const QString path = folder + file;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    // At ratio 2.0 a picture of 64 pixels takes up 32 units, the same room as its plain variant.
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

void addPicture(QIcon& icon, const QString& name, QIcon::Mode mode)
{
    icon.addPixmap(readPicture(name + QStringLiteral(".png")), mode);
    if (highDensityScreen())
        icon.addPixmap(readPicture(name + QStringLiteral("@2x.png"), 2.0), mode);
}

} // namespace

QIcon pictureIcon(const QString& name)
{
    QIcon icon;
    addPicture(icon, name, QIcon::Normal);
    const QString disabled = name + QStringLiteral("-disabled");
    // Without a picture of its own, the disabled look is derived by QIcon from the normal one.
    if (QFile::exists(folder + disabled + QStringLiteral(".png")))
        addPicture(icon, disabled, QIcon::Disabled);
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(readPicture(QStringLiteral("coins.png")));
    // The ratio stays 1.0 so that the icon holds this as a larger size, not as a dense copy of the
    // first.
    icon.addPixmap(readPicture(QStringLiteral("coins@2x.png")));
    return icon;
}

QPixmap picturePixmap(const QString& file)
{
    if (!highDensityScreen())
        return readPicture(file);
    const QFileInfo info(file);
    return readPicture(info.completeBaseName() + QStringLiteral("@2x.") + info.suffix(), 2.0);
}

void showButtonPictures(QWidget* window)
{
    // Several buttons show the same picture; each is read once.
    QHash<QString, QIcon> icons;
    // Nested children are found too, but only those that exist now: a button made later needs
    // another call.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString name = button->property("picture").toString();
        if (name.isEmpty())
            continue;
        auto found = icons.find(name);
        if (found == icons.end())
            found = icons.insert(name, pictureIcon(name));
        button->setIcon(*found);
    }
}
