#include "modules/preview/NestingDepth.h"

#include "core/listing/HtmlTagScanner.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// Elements with no content, and elements the next of their kind (or the end of their parent)
// closes: neither adds a level however often it comes.
constexpr std::array<std::string_view, 29> levelless{
    "area",  "base",   "br",    "col",   "embed",    "hr",     "img", "input", "link",  "meta",
    "param", "source", "track", "wbr",   "p",        "li",     "dt",  "dd",    "tr",    "td",
    "th",    "thead",  "tbody", "tfoot", "colgroup", "option", "rt",  "rp",    "table",
};

// The open elements, innermost last, and how many of each name are open, so that a closing tag
// of an element that is not open costs nothing.
class OpenElements
{
public:
    std::size_t depth() const { return m_stack.size(); }

    void open(std::string name)
    {
        ++m_open[name];
        m_stack.push_back(std::move(name));
    }

    // Closes the innermost NAME and everything inside it.
    void close(const std::string& name)
    {
        const auto found = m_open.find(name);
        if (found == m_open.end() || found->second == 0)
            return;
        while (!m_stack.empty()) {
            const std::string innermost = std::move(m_stack.back());
            m_stack.pop_back();
            --m_open[innermost];
            if (innermost == name)
                return;
        }
    }

private:
    std::vector<std::string> m_stack;
    std::map<std::string, std::size_t, std::less<>> m_open;
};

template <typename Counts>
std::size_t deepest(std::string_view html, std::size_t limit, Counts counts)
{
    OpenElements open;
    std::size_t deepest = 0;
    HtmlTagScanner scanner(html);
    HtmlTag tag;
    while (deepest <= limit && scanner.next(tag)) {
        std::string name = asciiLowerCase(tag.name);
        if (!counts(name))
            continue;
        if (tag.closing) {
            open.close(name);
        } else {
            open.open(std::move(name));
            deepest = std::max(deepest, open.depth());
        }
    }
    return deepest;
}

} // namespace

std::size_t nestingDepth(std::string_view html, std::size_t limit)
{
    return deepest(html, limit, [](std::string_view name) {
        return std::find(levelless.begin(), levelless.end(), name) == levelless.end();
    });
}

std::size_t tableDepth(std::string_view html, std::size_t limit)
{
    return deepest(html, limit, [](std::string_view name) { return name == "table"; });
}
