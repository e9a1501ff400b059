#pragma once

#include "core/common/CommandGuard.h"
#include "core/common/PictureLimits.h"
#include "core/common/Result.h"
#include "core/compose/AdContent.h"
#include "core/listing/EntryEdit.h"

#include <QString>

#include <chrono>
#include <functional>

// The entries of the ad at this moment, as Finish reads them.
using AdContentSource = std::function<AdContent()>;

// Makes EDIT in the wizard's field of its entry, as an edit of the field that Ctrl+Z there takes
// back; else why it was not, in words for the seller.
using EntryEditor = std::function<Result<>(const EntryEdit& edit)>;

// Starts the upload of the photo at PATH into the picture entry EXPECTED names, in place of the
// entry's text, which EXPECTED holds whole: the program's own photo upload, with its questions,
// progress and errors. The entry changes only once the upload is checked. Fails, saying why in
// words for the seller, when the upload cannot start.
using PhotoUploadStarter = std::function<Result<>(const EntryEdit& expected, const QString& path)>;

// Keeps the seller's choice of listing profile (its id) for later runs; else why it was not.
using ProfileKeeper = std::function<Result<>(const QString& profileId)>;

// Where the preview's own places and limits are; tests give their own.
struct PreviewOptions
{
    // Where "View in Browser" writes its file; empty: the user's runtime folder.
    QString browserFolder;
    PictureLimits pictureLimits;
    // How long typing must pause before the preview catches up. A large ad, whose entries take
    // long to read, waits for a longer pause (see PreviewWindow::typingPause()).
    std::chrono::milliseconds typingPause{200};
    // The listing profile the check starts with (ListingProfile::id; empty or unknown: the
    // default), and what keeps the seller's choice of another; none: the choice lasts while the
    // preview is open.
    QString listingProfile;
    ProfileKeeper keepListingProfile;
    // What a finding's "Upload this photo…" starts; none: the preview offers no upload.
    PhotoUploadStarter uploadPhoto;
};
