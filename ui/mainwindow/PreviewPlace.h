#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the preview's window goes on a screen whose free area is ROOM (the screen less its
// panels). Rectangles are the windows' frames: FRAME is what the window manager adds around the
// window's own area.
//
// The first time: beside the wizard (whose frame is WIZARD) when there is room, narrower (down
// to SMALLEST, the window's own least size) when that still leaves it readable, else where it
// covers least of the wizard; its size is WANTED (the window's own area) as far as the screen
// allows. Returns the window's own area, never reaching past an edge of ROOM.
QRect previewPlaceBesideWizard(const QRect& room, const QRect& wizard, QSize wanted, QSize smallest,
                               const QMargins& frame);

// A later time: the window's own area GEOMETRY, as the seller left it, made to fit ROOM and
// moved inside it where it reaches past an edge.
QRect previewPlaceWithin(const QRect& room, const QRect& geometry, const QMargins& frame);
