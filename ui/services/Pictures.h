#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

// The program's pictures, compiled in under ":/pictures/": NAME.png, with NAME@2x.png for screens
// of double density and NAME-disabled.png for a button's disabled look. They are read with the
// decoder of their format named outright: given only a file, Qt loads and asks every image plugin
// whether it can read it, which costs start-up time.

// NAME.png (and NAME-disabled.png for the disabled mode, where there is one) as an icon.
QIcon pictureIcon(const QString& name);

// The coin picture as the program's icon, at 32 and 64 pixels whatever the screen, so a window
// manager has a size for its title bar and a larger one for its window switcher.
QIcon programIcon();

// FILE (NAME.EXT), or NAME@2x.EXT with its pixel ratio set when the screen is of higher density.
QPixmap picturePixmap(const QString& file);

// Gives every button below WINDOW whose "picture" property names a picture that picture's icon.
void showButtonPictures(QWidget* window);
