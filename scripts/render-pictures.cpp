// Renders each SVG master into a PNG at its own size and one at twice its size
// (NAME.svg -> NAME.png, NAME@2x.png), the way Qt's SVG icon engine draws it on screen, so the
// program shows the same pixels without parsing SVG at start-up.
//
//   render-pictures SOURCE_DIR OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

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
    for (const auto& [scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
        const QString target = output.filePath(name + QLatin1String(suffix) + ".png");
        if (!render(renderer, scale).save(target, "PNG", 0)) {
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
