#pragma once

#include "core/listing/PictureStatus.h"

#include <QImage>

// A picture of the ad as the preview has it: where fetching stands, the picture once loaded, and
// whether a failure may pass (so that opening the preview again tries once more).
struct FetchedPicture
{
    PictureStatus status;
    QImage image;
    bool passingFailure = false;
};
