// The yardstick for start-up figures: a Qt Widgets program showing one empty window of the same
// size as Plakaro's.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(542, 346);
    window.show();
    return app.exec();
}
