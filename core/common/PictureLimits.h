#pragma once

#include <QtGlobal>

#include <chrono>

// How a picture is fetched from the web: the preview's pictures, and the upload's check of a
// photo at its public address.
struct PictureLimits
{
    // A transfer not complete after this long is given up, however it goes.
    std::chrono::milliseconds timeout{10'000};
    qint64 maxBytes = 20 * 1024 * 1024;
    int maxParallel = 4;
    // What the decoded pictures of one preview may take together, counting every copy it keeps
    // (the image and the pixmap painted from it). A picture past the budget is shown scaled
    // down, or as a placeholder saying why.
    qint64 maxDecodedPixels = 64'000'000;
    qint64 maxDecodedBytes = 256LL * 1024 * 1024;
};
