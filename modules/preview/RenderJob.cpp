#include "modules/preview/RenderJob.h"

#include "core/common/AdText.h"
#include "core/common/WebAddress.h"
#include "core/listing/ImageSources.h"
#include "core/listing/RichTextColors.h"
#include "modules/preview/NestingDepth.h"
#include "modules/preview/PicturePlaceholder.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using std::chrono::nanoseconds;

QString placeholderReason(const QUrl& address, const FetchedPicture& picture)
{
    if (picture.status.state == PictureStatus::State::Failed)
        return picture.status.reason;
    if (!picture.notShown.isEmpty())
        return picture.notShown;
    if (!isWebAddress(address))
        return notWebAddressReason();
    return QCoreApplication::translate("AdDocument", "loading…");
}

QHash<QUrl, QImage> documentPictures(const std::vector<std::string>& sources,
                                     const RenderRequest& request)
{
    QHash<QUrl, QImage> pictures;
    for (const std::string& source : sources) {
        const QUrl address = pictureUrl(source);
        if (pictures.contains(address))
            continue;
        const FetchedPicture picture = request.pictures.value(address);
        const bool shown =
            picture.status.state == PictureStatus::State::Loaded && !picture.image.isNull();
        pictures.insert(address, shown ? picture.image
                                       : picturePlaceholder(fromAdText(source),
                                                            placeholderReason(address, picture),
                                                            request.font));
    }
    return pictures;
}

PictureStatuses checkStatuses(const std::vector<std::string>& sources, const RenderRequest& request)
{
    PictureStatuses statuses;
    for (const std::string& source : sources) {
        const auto found = request.pictures.constFind(pictureUrl(source));
        if (found != request.pictures.constEnd())
            statuses.emplace(source, found->status);
    }
    return statuses;
}

// Lays the document out block by block so that a stop is noticed between blocks; a single huge
// block is still laid out in one go.
bool layOut(AdDocument& document, qreal width, const std::atomic_bool& stop)
{
    document.setTextWidth(width);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    int blocks = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (++blocks % 64 != 0)
            continue;
        if (stop)
            return false;
        layout->blockBoundingRect(block);
    }
    layout->documentSize();
    return !stop;
}

// A paragraph this long costs every paint a pass over all of its text unless its layout data is
// kept; shorter ones are cheaper to lay out again than to keep.
constexpr int largeBlock = 20000;

// The document is laid out here but painted on the window's thread. Each block's layout holds on
// to the last font engine it used, which belongs to this thread and must not be used from another:
// letting go of it makes the painting thread take its own. Large blocks keep the layout data the
// first paint makes, so that scrolling through them stays quick.
void handOverToPainting(AdDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (block.length() > largeBlock)
            layout->setCacheEnabled(true);
        layout->setFont(layout->font());
    }
}

// Why the engine is not asked to draw AD, or nothing when it may be.
QString tooDeep(std::string_view ad)
{
    if (nestingDepth(ad, mostNesting) > mostNesting)
        return QCoreApplication::translate("AdRenderer",
                                           "The preview cannot draw this ad: its elements are "
                                           "nested more than %L1 levels deep. The listing check "
                                           "still applies.")
            .arg(mostNesting);
    if (tableDepth(ad, mostNestedTables) > mostNestedTables)
        return QCoreApplication::translate("AdRenderer",
                                           "The preview cannot draw this ad: it has tables nested "
                                           "more than %L1 levels deep. The listing check still "
                                           "applies.")
            .arg(mostNestedTables);
    return {};
}

nanoseconds since(const QElapsedTimer& timer)
{
    return nanoseconds(timer.nsecsElapsed());
}

} // namespace

QFont fontOfItsOwn(const QFont& font)
{
    QFont copy;
    copy.fromString(font.toString());
    return copy;
}

QUrl pictureUrl(const std::string& source)
{
    return QUrl(fromAdText(source));
}

RenderedAd renderAd(const RenderRequest& request, const std::atomic_bool& stop)
{
    RenderedAd rendered;
    rendered.ad = request.ad;
    rendered.width = request.width;
    QElapsedTimer timer;
    timer.start();
    const std::vector<std::string> sources = imageSources(request.ad);
    rendered.notDrawn = tooDeep(request.ad);
    auto document = std::make_unique<AdDocument>(
        rendered.notDrawn.isEmpty() ? documentPictures(sources, request) : QHash<QUrl, QImage>(),
        request.font);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(request.font);
    if (rendered.notDrawn.isEmpty())
        document->setHtml(fromAdText(withColorHashes(request.ad)));
    else
        document->setPlainText(rendered.notDrawn);
    rendered.timings.parse = since(timer);
    if (stop)
        return rendered;

    timer.restart();
    if (!layOut(*document, request.width, stop))
        return rendered;
    handOverToPainting(*document);
    rendered.timings.layout = since(timer);
    if (stop)
        return rendered;

    timer.restart();
    rendered.findings = checkListing(*request.profile, request.content, request.ad,
                                     checkStatuses(sources, request));
    rendered.timings.check = since(timer);

    QSet<QUrl> listed;
    const auto list = [&](const QUrl& address) {
        if (!listed.contains(address)) {
            listed.insert(address);
            rendered.pictureAddresses.append(address);
        }
    };
    for (const std::string& source : sources)
        list(pictureUrl(source));
    for (const QUrl& address : document->unknownPictures())
        list(address);
    rendered.document = std::move(document);
    return rendered;
}
