#pragma once

#include <QCoreApplication>
#include <QString>

// What the main window needs from outside, gathered in one place so tests can give it temporary
// folders and stand-ins.
struct MainFormContext
{
    // Where "shipping.cfg" lives: beside the program unless a test says otherwise.
    QString shippingDirectory = QCoreApplication::applicationDirPath();
};
