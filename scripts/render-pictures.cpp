// Renders each SVG master into a PNG at its own size and one at twice its size
// (NAME.svg -> NAME.png, NAME@2x.png), the way Qt's SVG icon engine draws it on screen, so the
// program shows the same pixels without parsing SVG at start-up. The large opaque side picture
// is written as binary PPM instead (side.ppm, side@2x.ppm): Qt reads that about eight times faster
// than a PNG of it.
//
//   render-pictures SOURCE_DIR OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

const QStringList opaquePictures = {QStringLiteral("side")};

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

bool save(const QImage& image, const QString& target, bool opaque)
{
    if (!opaque)
        return image.save(target, "PNG", 0);
    if (!isOpaque(image)) {
        std::fprintf(stderr, "%s is not opaque, so it cannot be PPM\n", qPrintable(target));
        return false;
    }
    return image.convertToFormat(QImage::Format_RGB32).save(target, "PPM");
}

QImage render(QSvgRenderer& renderer, int scale)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool renderMaster(const QString& svgPath, const QDir& output)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    const QString name = QFileInfo(svgPath).completeBaseName();
    const bool opaque = opaquePictures.contains(name);
    for (const auto& [scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
        const QString target =
            output.filePath(name + QLatin1String(suffix) + (opaque ? ".ppm" : ".png"));
        if (!save(render(renderer, scale), target, opaque)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            return false;
        }
        std::printf("%s\n", qPrintable(target));
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const QString& file : source.entryList({QStringLiteral("*.svg")}, QDir::Files))
        ok = renderMaster(source.filePath(file), output) && ok;
    return ok ? 0 : 1;
}
