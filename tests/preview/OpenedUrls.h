#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's web browser: what QDesktopServices::openUrl was asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};
