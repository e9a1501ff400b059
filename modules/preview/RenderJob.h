#pragma once

#include "core/compose/AdContent.h"
#include "core/listing/ListingCheck.h"
#include "modules/preview/AdDocument.h"
#include "modules/preview/FetchedPicture.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// What the preview asks to have rendered: the entries, the ad composed from them, the pictures
// fetched so far, and the font (of its own: see fontOfItsOwn) and width to lay the ad out in.
struct RenderRequest
{
    AdContent content;
    std::string ad;
    QHash<QUrl, FetchedPicture> pictures;
    QFont font;
    qreal width = 0;
    // The profile the listing check follows; one of listingProfiles(), which live for the run.
    const ListingProfile* profile = &listingProfiles().front();
};

// The ad laid out and checked, ready to be shown.
struct RenderedAd
{
    std::string ad;
    // Null when the rendering was stopped or failed.
    std::unique_ptr<AdDocument> document;
    // Why it failed (for instance, memory ran out on a huge ad).
    QString failure;
    // Why the ad is not drawn though it was checked (its elements nest too deep for the
    // engine); the document then says so in place of the ad.
    QString notDrawn;
    qreal width = 0;
    std::vector<ListingFinding> findings;
    // Every picture the ad shows, to be fetched.
    QList<QUrl> pictureAddresses;

    struct Timings
    {
        std::chrono::nanoseconds parse{0};
        std::chrono::nanoseconds layout{0};
        std::chrono::nanoseconds check{0};
    } timings;
};

// A copy of FONT that shares nothing with it. Copies of a font share its cache of font engines,
// which two threads must not fill at once; the renderer's thread gets a font of its own.
QFont fontOfItsOwn(const QFont& font);

// The address a picture's img tag gives, as the rich-text engine names it.
QUrl pictureUrl(const std::string& source);

// How deep the engine is asked to draw. Reading elements nested inside each other costs Qt's
// rich-text engine time that grows with the square of their depth, and tables inside tables
// double their layout's cost with each level; past these an ad is not drawn at all.
inline constexpr std::size_t mostNesting = 1000;
inline constexpr std::size_t mostNestedTables = 8;

// Builds the ad's document (parsed, with its pictures or their placeholders, laid out for the
// request's width) and runs the listing check. The expensive part of a refresh, so it runs away
// from the window's thread; STOP set from elsewhere ends it early with no document. An ad nested
// deeper than the engine is asked to draw is checked all the same, and its document says why it
// is not drawn.
RenderedAd renderAd(const RenderRequest& request, const std::atomic_bool& stop);
