#pragma once

#include "core/listing/PictureStatus.h"

#include <QImage>

// A picture of the ad as the preview has it: where fetching stands, the picture once loaded, and
// whether a failure may pass (so that opening the preview again tries once more). The image may
// be smaller than the picture, when the preview had no room for all of it.
struct FetchedPicture
{
    PictureStatus status;
    QImage image;
    bool passingFailure = false;
    // Loaded, yet not shown: why the placeholder stands in for it (the preview's room for
    // pictures is used up). The status keeps the picture's own width for the listing check.
    QString notShown;
};
