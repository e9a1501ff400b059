#include "ui/mainwindow/PreviewPlace.h"

#include <algorithm>
#include <array>

namespace {

constexpr int narrowestBesideWizard = 360;
constexpr int gapBesideWizard = 8;

// FRAMED moved (not resized) so that it lies inside ROOM, which it fits.
QRect movedInside(QRect framed, const QRect& room)
{
    framed.moveLeft(std::clamp(framed.left(), room.left(), room.right() - framed.width() + 1));
    framed.moveTop(std::clamp(framed.top(), room.top(), room.bottom() - framed.height() + 1));
    return framed;
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect previewPlaceBesideWizard(const QRect& room, const QRect& wizard, QSize wanted, QSize smallest,
                               const QMargins& frame)
{
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    QRect place(QPoint(), (wanted + frameExtra).boundedTo(room.size()));
    place.moveTop(wizard.top());
    const int roomRight = room.right() - wizard.right() - gapBesideWizard;
    const int roomLeft = wizard.left() - gapBesideWizard - room.left();
    const int roomBeside = std::max(roomRight, roomLeft);
    // Where it does not fit whole beside the wizard, a narrower preview beside it still beats
    // one that covers the entries being typed.
    const int narrowest = std::max(narrowestBesideWizard, smallest.width() + frameExtra.width());
    if (place.width() > roomBeside && roomBeside >= narrowest)
        place.setWidth(roomBeside);
    if (place.width() <= roomRight) {
        place.moveLeft(wizard.right() + gapBesideWizard + 1);
    } else if (place.width() <= roomLeft) {
        place.moveRight(wizard.left() - gapBesideWizard - 1);
    } else {
        // No room beside it: of the screen's corners, the one where it hides least of the wizard.
        const std::array<QPoint, 4> corners{room.topLeft(), room.topRight(), room.bottomLeft(),
                                            room.bottomRight()};
        QRect best;
        for (const QPoint& corner : corners) {
            QRect candidate = place;
            candidate.moveTopLeft(corner);
            candidate = movedInside(candidate, room);
            if (best.isNull() || overlap(candidate, wizard) < overlap(best, wizard))
                best = candidate;
        }
        place = best;
    }
    return movedInside(place, room).marginsRemoved(frame);
}

QRect previewPlaceWithin(const QRect& room, const QRect& geometry, const QMargins& frame)
{
    QRect framed = geometry.marginsAdded(frame);
    framed.setSize(framed.size().boundedTo(room.size()));
    return movedInside(framed, room).marginsRemoved(frame);
}
