#include "core/listing/ListingCheck.h"

#include "core/common/AdText.h"
#include "core/common/WebAddress.h"
#include "core/compose/AdAddresses.h"
#include "core/compose/AdComposer.h"
#include "core/listing/ImageSources.h"
#include "core/listing/TagBalance.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <string>

namespace {

using Findings = std::vector<ListingFinding>;

QString number(qsizetype value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

void checkLoading(AdEntry entry, const std::string& address, const PictureStatuses& pictures,
                  Findings& findings)
{
    const auto found = pictures.find(address);
    if (found == pictures.end())
        return;
    const PictureStatus& status = found->second;
    if (status.state == PictureStatus::State::Failed)
        findings.push_back(
            {entry, QCoreApplication::translate("ListingCheck", "“%1” could not be loaded: %2.")
                        .arg(fromAdText(address), status.reason)});
    else if (status.state == PictureStatus::State::Loaded && status.width > maxPictureWidth)
        findings.push_back(
            {entry, QCoreApplication::translate(
                        "ListingCheck", "“%1” is %2 pixels wide: marketplaces shrink or reject "
                                        "pictures wider than %3 pixels.")
                        .arg(fromAdText(address), QString::number(status.width),
                             QString::number(maxPictureWidth))});
}

void checkPicture(AdEntry entry, const std::string& address, const PictureStatuses& pictures,
                  Findings& findings)
{
    if (addressKind(address) == AddressKind::Plain)
        findings.push_back({entry, QCoreApplication::translate(
                                       "ListingCheck", "“%1” starts with http://: marketplaces "
                                                       "increasingly accept only https addresses.")
                                       .arg(fromAdText(address))});
    checkLoading(entry, address, pictures, findings);
}

void reportNotWeb(AdEntry entry, std::string_view address, Findings& findings)
{
    findings.push_back({entry, QCoreApplication::translate(
                                   "ListingCheck", "“%1” is %2: buyers cannot see a picture on the "
                                                   "seller's computer.")
                                   .arg(fromAdText(address), notWebAddressReason())});
}

std::string_view trimmed(std::string_view entry)
{
    const auto blank = [](char ch) { return static_cast<unsigned char>(ch) <= 0x20; };
    while (!entry.empty() && blank(entry.front()))
        entry.remove_prefix(1);
    while (!entry.empty() && blank(entry.back()))
        entry.remove_suffix(1);
    return entry;
}

// A picture entry goes into the ad unquoted, so a blank (or '>') in it ends the address early.
bool cutShort(std::string_view typed, std::string_view source)
{
    if (typed.size() >= 2 && (typed.front() == '"' || typed.front() == '\'') &&
        typed.back() == typed.front())
        typed = typed.substr(1, typed.size() - 2);
    return source != typed;
}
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
            .arg(tag, QString::number(imbalance.count), consequence);
    }
    if (imbalance.count == 1)
        return QCoreApplication::translate("ListingCheck",
                                           "</%1> closes a tag that was not opened: %2")
            .arg(tag, consequence);
    return QCoreApplication::translate("ListingCheck",
                                       "</%1> closes a tag that was not opened, %2 times: %3")
        .arg(tag, QString::number(imbalance.count), consequence);
}

// A text of the seller's own: its tags, and any pictures it shows itself.
void checkSellerText(AdEntry entry, std::string_view sellerText, const PictureStatuses& pictures,
                     Findings& findings)
{
    if (!isPresent(sellerText))
        return;
    for (const TagImbalance& imbalance : unbalancedTags(sellerText))
        findings.push_back({entry, imbalanceMessage(imbalance)});
    for (const std::string& address : imageSources(sellerText)) {
        if (addressKind(address) == AddressKind::NotWeb)
            reportNotWeb(entry, address, findings);
        else
            checkPicture(entry, address, pictures, findings);
    }
}

// Nothing is fetched for an address that is no web address, so only that is said of it, in the
// words the seller typed.
void checkPictureEntry(AdEntry entry, std::string_view picture, const PictureStatuses& pictures,
                       Findings& findings)
{
    if (!isPresent(picture))
        return;
    const std::string_view typed = trimmed(picture);
    const std::string source = pictureSource(picture);
    if (addressKind(source) == AddressKind::NotWeb) {
        reportNotWeb(entry, typed, findings);
        return;
    }
    if (cutShort(typed, source))
        findings.push_back(
            {entry, QCoreApplication::translate("ListingCheck",
                                                "“%1” is cut short in the ad: a browser reads "
                                                "only “%2”.")
                        .arg(fromAdText(typed), fromAdText(source))});
    checkPicture(entry, source, pictures, findings);
}

// The counter's address is the program's own, so only whether it loads is the seller's concern.
void checkCounter(const AdContent& content, std::string_view ad, const PictureStatuses& pictures,
                  Findings& findings)
{
    if (!content.DoRubyLane)
        return;
    const std::vector<std::string> sources = imageSources(ad);
    const auto counter =
        std::find_if(sources.rbegin(), sources.rend(), [](const std::string& address) {
            return address.starts_with(CounterBaseAddress);
        });
    if (counter != sources.rend())
        checkLoading(AdEntry::Counter, *counter, pictures, findings);
}

// Characters, not bytes: the 8-bit encoding may take several bytes for one character.
qsizetype characterCount(std::string_view ad)
{
    QStringDecoder decoder(QStringDecoder::System);
    const QString decoded = decoder(QByteArrayView(ad.data(), static_cast<qsizetype>(ad.size())));
    const qsizetype lowSurrogates =
        std::count_if(decoded.begin(), decoded.end(), [](QChar ch) { return ch.isLowSurrogate(); });
    return decoded.size() - lowSurrogates;
}

void checkLength(std::string_view ad, Findings& findings)
{
    // No encoding takes fewer bytes than characters, so a short ad needs no decoding.
    if (ad.size() <= maxAdCharacters)
        return;
    const qsizetype characters = characterCount(ad);
    if (characters <= static_cast<qsizetype>(maxAdCharacters))
        return;
    findings.push_back(
        {AdEntry::WholeAd,
         QCoreApplication::translate(
             "ListingCheck",
             "The ad is %1 characters long: the largest marketplace takes at most %2 "
             "characters in an item description.")
             .arg(number(characters), number(static_cast<qsizetype>(maxAdCharacters)))});
}

} // namespace

std::vector<ListingFinding> checkListing(const AdContent& content, std::string_view ad,
                                         const PictureStatuses& pictures)
{
    Findings findings;
    checkSellerText(AdEntry::Heading, content.Heading, pictures, findings);
    checkPictureEntry(AdEntry::Picture, content.Picture, pictures, findings);
    checkSellerText(AdEntry::Description, content.Description, pictures, findings);
    checkPictureEntry(AdEntry::Picture2, content.Picture2, pictures, findings);
    checkSellerText(AdEntry::Shipping, content.Shipping, pictures, findings);
    checkCounter(content, ad, pictures, findings);
    checkLength(ad, findings);
    return findings;
}
