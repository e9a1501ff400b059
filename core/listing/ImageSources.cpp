/*
 * Collects picture addresses by running HtmlTagScanner over HTML, or over a tag built around a
 * single entry.
 */
#include "core/listing/ImageSources.h"

#include "core/listing/HtmlTagScanner.h"

std::vector<std::string> imageSources(std::string_view html)
{
    std::vector<std::string> sources;
    HtmlTagScanner scanner(html);
    HtmlTag tag;
    while (scanner.next(tag)) {
        if (tag.closing || !equalsIgnoringCase(tag.name, "img"))
            continue;
        if (const HtmlAttribute* source = tag.attribute("src"))
            sources.push_back(decodeAttributeValue(source->value));
    }
    return sources;
}

std::string pictureSource(std::string_view entry)
{
    // Building the real tag lets the scanner apply the rules for unquoted values: the entry "a
    // b.jpg" gives "a".
    std::string tag = "<img src=";
    tag += entry;
    tag += '>';
    const std::vector<std::string> sources = imageSources(tag);
    return sources.empty() ? std::string() : sources.front();
}
