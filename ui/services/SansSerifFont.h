#pragma once

#include <QFont>

// The system's sans-serif family at the given character height in pixels: the face the
// program's windows are drawn in.
QFont sansSerifFont(int pixelHeight);
