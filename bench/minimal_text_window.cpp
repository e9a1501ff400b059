// A second yardstick: the minimal window with one line of text on it. Drawing any text makes Qt
// read the system's font configuration and load a font, which the empty window never does; the
// difference between the two is the least that a window with text pays at start-up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(542, 346);
    QLabel text(QStringLiteral("Welcome"), &window);
    text.move(10, 10);
    window.show();
    return app.exec();
}
