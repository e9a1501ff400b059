#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The photo dialog's filter: the photo formats that READABLE (the image readers present, as
// QImageReader names them) can read, in both cases of their extensions, then all files.
QString photoFileFilter(const QList<QByteArray>& readable);
