/*
 * Checks an ad and gathers what is wrong with it as findings, some with a fix attached.
 * checkListing() takes the entries one by one: seller texts are checked for their tags, markup and
 * pictures, picture entries for their address, and the composed ad for its counter and length.
 * Each picture is described by a PicturePlace, from which checkPicture() and checkLoading() make
 * findings. Loading results come in through PICTURES, keyed by the address as a browser reads it.
 * The profile decides which rules apply, and the findings end in one list, faults first.
 */
#include "core/listing/ListingCheck.h"

#include "core/common/AdText.h"
#include "core/common/WebAddress.h"
#include "core/compose/AdAddresses.h"
#include "core/compose/AdComposer.h"
#include "core/listing/FindingBound.h"
#include "core/listing/HtmlTagScanner.h"
#include "core/listing/ImageSources.h"
#include "core/listing/LocalPhotoPath.h"
#include "core/listing/MarkupRules.h"
#include "core/listing/MobileSummary.h"
#include "core/listing/TagBalance.h"
#include "core/listing/WordsAround.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <string>

namespace {

using Findings = std::vector<ListingFinding>;
using Severity = ListingFinding::Severity;

QString number(qsizetype value)
{
    return QLocale().toString(value);
}

// Where a picture is given in an entry: the entry, the address a browser reads, the words around
// it, and where its "http:" starts in the entry as typed (npos when it is written otherwise).
struct PicturePlace
{
    AdEntry entry;
    std::string address;
    QString context = {};
    // Counted in bytes of the entry, not of the decoded address, because a fix edits the entry
    // itself.
    std::size_t schemeAt = std::string::npos;
    // A view into the entry's text, which must outlive this place. It keeps the case as typed.
    std::string_view scheme = {};
};

// Notes where the entry writes the picture's "http:" when it does: ADDRESS is the picture's
// address as written, OFFSET where it starts in the entry.
void notePlainScheme(PicturePlace& place, std::string_view address, std::size_t offset)
{
    // An address that spells the scheme with character references, such as "&#104;ttp:", is not
    // matched and so gets no https fix.
    if (startsWithIgnoringCase(address, "http:")) {
        place.schemeAt = offset;
        place.scheme = address.substr(0, 5);
    }
}

// Turns "http:" into "https:" where the entry gives the picture, once the https address shows the
// same picture.
std::optional<ListingFix> httpsFix(const PicturePlace& place)
{
    if (place.schemeAt == std::string::npos)
        return std::nullopt;
    ListingFix fix;
    fix.kind = ListingFix::Kind::UseHttps;
    fix.label = QCoreApplication::translate("ListingCheck", "Use https");
    // Only the five bytes of the scheme are replaced, and the seller's case is kept: an "http:" at
    // 10 gives an edit of bytes 10 to 15 to "https:". editedText() makes it only while those bytes
    // still read the same.
    fix.edit = {place.entry,
                {{place.schemeAt, place.schemeAt + 5, std::string(place.scheme),
                  std::string(place.scheme.substr(0, 4)) + "s:"}}};
    fix.plainAddress = place.address;
    fix.secureAddress = "https" + place.address.substr(4);
    return fix;
}

void checkLoading(const ListingProfile& profile, const PicturePlace& place,
                  const PictureStatuses& pictures, Findings& findings)
{
    const auto found = pictures.find(place.address);
    // Nothing is known about loading this address, so nothing is said.
    if (found == pictures.end())
        return;
    const PictureStatus& status = found->second;
    // At most one of the two is reported, and a width equal to maxWidth passes. The values go into
    // one arg() call because an address may itself hold "%2", as in "a%2Fb.jpg", which a second
    // arg() call would take for a place marker.
    if (status.state == PictureStatus::State::Failed && profile.has(ListingRule::PictureAddress))
        findings.push_back(
            {place.entry,
             QCoreApplication::translate("ListingCheck", "“%1” could not be loaded: %2.")
                 .arg(fromAdText(place.address), status.reason),
             Severity::Fault, place.context});
    else if (status.state == PictureStatus::State::Loaded && status.width > profile.maxWidth &&
             profile.has(ListingRule::PictureWidth))
        findings.push_back(
            {place.entry,
             QCoreApplication::translate("ListingCheck",
                                         "“%1” is %2 pixels wide: marketplaces shrink or reject "
                                         "pictures wider than %3 pixels.")
                 .arg(fromAdText(place.address), number(status.width), number(profile.maxWidth)),
             Severity::Fault, place.context});
}

void checkPicture(const ListingProfile& profile, const PicturePlace& place,
                  const PictureStatuses& pictures, Findings& findings)
{
    if (addressKind(place.address) == AddressKind::Plain && profile.has(ListingRule::PlainPicture))
        findings.push_back({place.entry,
                            QCoreApplication::translate("ListingCheck",
                                                        "“%1” starts with http://: marketplaces "
                                                        "increasingly accept only https addresses.")
                                .arg(fromAdText(place.address)),
                            Severity::Fault, place.context, httpsFix(place)});
    checkLoading(profile, place, pictures, findings);
}

// ADDRESS is what the message quotes: the decoded src for a picture in a text, the typed words for
// a picture entry. Only the latter can bring a fix.
void reportNotWeb(const ListingProfile& profile, AdEntry entry, std::string_view address,
                  const QString& context, Findings& findings,
                  std::optional<ListingFix> fix = std::nullopt)
{
    if (!profile.has(ListingRule::PictureAddress))
        return;
    findings.push_back({entry,
                        QCoreApplication::translate(
                            "ListingCheck", "“%1” is %2: buyers cannot see a picture on the "
                                            "seller's computer.")
                            .arg(fromAdText(address), notWebAddressReason()),
                        Severity::Fault, context, std::move(fix)});
}

std::string_view trimmed(std::string_view entry)
{
    // The cast matters where char is signed: bytes from 0x80 up, such as accented letters, would
    // be negative and count as blanks.
    const auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= 0x20; };
    while (!entry.empty() && blank(entry.front()))
        entry.remove_prefix(1);
    while (!entry.empty() && blank(entry.back()))
        entry.remove_suffix(1);
    return entry;
}

// A picture entry that names a photo on this computer: the photo upload puts it on the seller's
// web space and the entry gets its address instead.
std::optional<ListingFix> uploadFix(AdEntry entry, std::string_view picture)
{
    const std::optional<QString> path = localPhotoPath(trimmed(picture));
    if (!path)
        return std::nullopt;
    ListingFix fix;
    fix.kind = ListingFix::Kind::UploadPhoto;
    fix.label = QCoreApplication::translate("ListingCheck", "Upload this photo…");
    // Replaces the whole entry with its blanks: " a.jpg" gives the range 0 to 6. The replacement
    // is left empty, since the new address is not known here.
    fix.edit = {entry, {{0, picture.size(), std::string(picture), {}}}};
    fix.photoPath = *path;
    return fix;
}

// A picture entry goes into the ad unquoted, so a blank (or '>') in it ends the address early.
bool cutShort(std::string_view typed, std::string_view source)
{
    // One matching pair of quotes is taken off first, since the browser drops it too: a b.jpg in
    // quotes is read whole and passes, but without them only "a" is read. The length test keeps a
    // lone quote from counting as a pair.
    if (typed.size() >= 2 && (typed.front() == '"' || typed.front() == '\'') &&
        typed.back() == typed.front())
        typed = typed.substr(1, typed.size() - 2);
    return source != typed;
}

// Picks one of four sentences, by kind and by whether the count is one; CONSEQUENCE is translated
// once and ends each of them.
QString imbalanceMessage(const TagImbalance& imbalance)
{
    const QString tag = QString::fromLatin1(imbalance.tag);
    const QString consequence =
        QCoreApplication::translate("ListingCheck", "the rest of the ad changes its look.");
    if (imbalance.kind == TagImbalance::Kind::NotClosed) {
        if (imbalance.count == 1)
            return QCoreApplication::translate("ListingCheck", "<%1> is opened and not closed: %2")
                .arg(tag, consequence);
        return QCoreApplication::translate("ListingCheck",
                                           "<%1> is opened %2 times more than it is closed: %3")
            .arg(tag, number(imbalance.count), consequence);
    }
    if (imbalance.count == 1)
        return QCoreApplication::translate("ListingCheck",
                                           "</%1> closes a tag that was not opened: %2")
            .arg(tag, consequence);
    return QCoreApplication::translate("ListingCheck",
                                       "</%1> closes a tag that was not opened, %2 times: %3")
        .arg(tag, number(imbalance.count), consequence);
}

void checkTagBalance(AdEntry entry, std::string_view sellerText, Findings& findings)
{
    for (const TagImbalance& imbalance : unbalancedTags(sellerText)) {
        // The words shown are built around the stretch up to the next '>', or the rest of the text
        // when there is none; end + 1 takes in the '>' itself.
        const std::size_t end = sellerText.find('>', imbalance.position);
        findings.push_back(
            {entry, imbalanceMessage(imbalance), Severity::Fault,
             wordsAround(sellerText, imbalance.position,
                         end == std::string_view::npos ? sellerText.size() : end + 1)});
    }
}

// The pictures a text of the seller's own shows itself, with their places in it.
void checkTextPictures(const ListingProfile& profile, AdEntry entry, std::string_view sellerText,
                       const PictureStatuses& pictures, Findings& findings)
{
    // Each picture may give a finding or two; past the bound, the rest are only counted.
    FindingBound bound(findings, entry, Severity::Fault);
    // The checks append to a plain list, so each picture's findings are gathered here first and
    // then handed to the bound one at a time.
    Findings ofOnePicture;
    HtmlTagScanner scanner(sellerText);
    HtmlTag tag;
    while (scanner.next(tag)) {
        const HtmlAttribute* source =
            tag.closing || !equalsIgnoringCase(tag.name, "img") ? nullptr : tag.attribute("src");
        if (!source)
            continue;
        PicturePlace place{entry, decodeAttributeValue(source->value),
                           wordsAround(sellerText, tag.begin, tag.end)};
        notePlainScheme(place, source->value, source->valueOffset);
        // Without this the previous picture's moved-from findings would be added again.
        ofOnePicture.clear();
        // A picture that is no web address skips the scheme and loading checks.
        if (addressKind(place.address) == AddressKind::NotWeb)
            reportNotWeb(profile, entry, place.address, place.context, ofOnePicture);
        else
            checkPicture(profile, place, pictures, ofOnePicture);
        for (ListingFinding& finding : ofOnePicture)
            bound.add(std::move(finding));
    }
    bound.finish();
}

// A text of the seller's own: its tags, its markup, and any pictures it shows itself.
void checkSellerText(const ListingProfile& profile, AdEntry entry, std::string_view sellerText,
                     const PictureStatuses& pictures, Findings& findings)
{
    if (!isPresent(sellerText))
        return;
    // Asked here because checkTagBalance() does not get the profile.
    if (profile.has(ListingRule::TagBalance))
        checkTagBalance(entry, sellerText, findings);
    checkMarkup(profile, entry, sellerText, findings);
    checkTextPictures(profile, entry, sellerText, pictures, findings);
}

// Where the address starts in a picture entry as typed: after blanks and an opening quote.
std::size_t addressStart(std::string_view picture)
{
    std::size_t at = 0;
    while (at < picture.size() && static_cast<unsigned char>(picture[at]) <= 0x20)
        ++at;
    if (at < picture.size() && (picture[at] == '"' || picture[at] == '\''))
        ++at;
    return at;
}

// Nothing is fetched for an address that is no web address, so only that is said of it, in the
// words the seller typed.
void checkPictureEntry(const ListingProfile& profile, AdEntry entry, std::string_view picture,
                       const PictureStatuses& pictures, Findings& findings)
{
    if (!isPresent(picture))
        return;
    const std::string_view typed = trimmed(picture);
    // The address comes from the untrimmed entry, read as part of the finished tag; the trimmed
    // text serves the messages and the comparison in cutShort().
    PicturePlace place{entry, pictureSource(picture), {}};
    if (addressKind(place.address) == AddressKind::NotWeb) {
        reportNotWeb(profile, entry, typed, {}, findings, uploadFix(entry, picture));
        return;
    }
    // The checks go on after this finding, since the shortened address is the one a browser would
    // ask for.
    if (cutShort(typed, place.address) && profile.has(ListingRule::PictureAddress))
        findings.push_back(
            {entry, QCoreApplication::translate("ListingCheck",
                                                "“%1” is cut short in the ad: a browser reads "
                                                "only “%2”.")
                        .arg(fromAdText(typed), fromAdText(place.address))});
    // Measured in PICTURE rather than TYPED, so that leading blanks count and the https fix hits
    // the right bytes.
    const std::size_t start = addressStart(picture);
    notePlainScheme(place, picture.substr(start), start);
    checkPicture(profile, place, pictures, findings);
}

// The counter's address is the program's own, so only whether it loads is the seller's concern.
void checkCounter(const ListingProfile& profile, const AdContent& content, std::string_view ad,
                  const PictureStatuses& pictures, Findings& findings)
{
    if (!content.DoRubyLane)
        return;
    const std::vector<std::string> sources = imageSources(ad);
    // Searched from the end, so when several images in the ad have this base address, the last one
    // is taken.
    const auto counter =
        std::find_if(sources.rbegin(), sources.rend(), [](const std::string& address) {
            return address.starts_with(CounterBaseAddress);
        });
    // Only loading is checked, so the place needs neither context nor scheme.
    if (counter != sources.rend())
        checkLoading(profile, {AdEntry::Counter, *counter, {}}, pictures, findings);
}

// Characters, not bytes: the 8-bit encoding may take several bytes for one character.
qsizetype characterCount(std::string_view ad)
{
    QStringDecoder decoder(QStringDecoder::System);
    const QString decoded = decoder(QByteArrayView(ad.data(), static_cast<qsizetype>(ad.size())));
    // A character outside the Basic Multilingual Plane takes two QChars, a high and a low
    // surrogate; leaving out the low ones counts it once. One letter and one emoji are 3 QChars
    // but 2 characters.
    const qsizetype lowSurrogates =
        std::count_if(decoded.begin(), decoded.end(), [](QChar ch) { return ch.isLowSurrogate(); });
    return decoded.size() - lowSurrogates;
}

void checkLength(const ListingProfile& profile, std::string_view ad, Findings& findings)
{
    // No encoding takes fewer bytes than characters, so a short ad needs no decoding.
    if (!profile.has(ListingRule::AdLength) || ad.size() <= profile.maxCharacters)
        return;
    // More bytes than the limit need not be too many characters: with a limit of 100, 60
    // characters of two bytes each are 120 bytes and still pass.
    const qsizetype characters = characterCount(ad);
    if (characters <= static_cast<qsizetype>(profile.maxCharacters))
        return;
    findings.push_back(
        {AdEntry::WholeAd,
         QCoreApplication::translate(
             "ListingCheck",
             "The ad is %1 characters long: the largest marketplace takes at most %2 "
             "characters in an item description.")
             .arg(number(characters), number(static_cast<qsizetype>(profile.maxCharacters)))});
}

} // namespace

std::vector<ListingFinding> checkListing(const ListingProfile& profile, const AdContent& content,
                                         std::string_view ad, const PictureStatuses& pictures)
{
    Findings findings;
    // The entries are checked in the order of AdEntry, and the findings keep that order within
    // faults and within the rest.
    checkSellerText(profile, AdEntry::Heading, content.Heading, pictures, findings);
    checkPictureEntry(profile, AdEntry::Picture, content.Picture, pictures, findings);
    checkSellerText(profile, AdEntry::Description, content.Description, pictures, findings);
    if (profile.has(ListingRule::MobileSummary) && isPresent(content.Description))
        checkMobileSummary(profile, content.Description, findings);
    checkPictureEntry(profile, AdEntry::Picture2, content.Picture2, pictures, findings);
    checkSellerText(profile, AdEntry::Shipping, content.Shipping, pictures, findings);
    checkCounter(profile, content, ad, pictures, findings);
    checkLength(profile, ad, findings);
    // The partition has to be stable, or the entry order would be lost. A lesser finding in the
    // heading and faults in the description and the shipping text come out as description,
    // shipping, heading.
    std::stable_partition(findings.begin(), findings.end(), [](const ListingFinding& finding) {
        return finding.severity == Severity::Fault;
    });
    return findings;
}

std::vector<ListingFinding> checkListing(const AdContent& content, std::string_view ad,
                                         const PictureStatuses& pictures)
{
    // The first profile is the default, so listingProfiles() must have at least one.
    return checkListing(listingProfiles().front(), content, ad, pictures);
}
