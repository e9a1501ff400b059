#pragma once

#include "ui/mainwindow/sdimain.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The window's context with the program's modules (the preview, the ad history) from the build.
inline MainFormContext withModules(MainFormContext context = {})
{
    context.moduleFolder = QStringLiteral(TEST_MODULE_FOLDER);
    return context;
}

// A window context with the program's modules whose own places (the shipping text, the data
// folder, the ad history) lie in a temporary folder of the test's.
struct TemporaryPlaces
{
    QTemporaryDir dir;
    MainFormContext context = withModules();
    TemporaryPlaces()
    {
        context.shippingDirectory = dir.path();
        context.dataDirectory = dir.filePath(QStringLiteral("data"));
        context.historyPath = dir.filePath(QStringLiteral("data/history.sqlite"));
    }
};

// Small helpers the window's tests share: widgets are found by their object names.
template <typename T> T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

inline QTabWidget* pages(const QWidget& window)
{
    return control<QTabWidget>(window, "PageCtrl");
}

inline QTabBar* tabStrip(const QWidget& window)
{
    return pages(window)->findChild<QTabBar*>();
}

// A shown, active window, as the user meets it.
inline bool showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline QString focusName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}
