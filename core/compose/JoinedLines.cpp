#include "core/compose/JoinedLines.h"

#include "core/compose/AdComposer.h"
#include "core/compose/AdFrame.h"

namespace {

bool startsWithAt(std::string_view text, std::size_t at, std::string_view piece)
{
    return text.substr(at).starts_with(piece);
}

// A "<p>" that an empty line may have written: the next line starts with a blank (its own or
// the one the rule put in front), another empty line follows, or the text ends.
bool emptyLineAt(std::string_view joined, std::size_t at)
{
    if (!startsWithAt(joined, at, AdFrame::emptyLine))
        return false;
    const std::size_t after = at + AdFrame::emptyLine.size();
    return after == joined.size() || joined[after] == ' ' ||
           startsWithAt(joined, after, AdFrame::emptyLine);
}

// Where the next "<p>" that may be an empty line starts, or the end.
std::size_t nextEmptyLine(std::string_view joined, std::size_t from)
{
    for (std::size_t at = joined.find(AdFrame::emptyLine, from); at != std::string_view::npos;
         at = joined.find(AdFrame::emptyLine, at + 1)) {
        if (emptyLineAt(joined, at))
            return at;
    }
    return joined.size();
}

// After a ">" every line that is not empty starts with a blank. It is the rule's own unless the
// line itself starts with one (two blanks), or nothing but an empty line follows it.
std::size_t lineStart(std::string_view joined, std::size_t blank)
{
    const std::size_t next = blank + 1;
    if (next == joined.size() || joined[next] == ' ' || emptyLineAt(joined, next))
        return blank;
    return next;
}

std::optional<std::string> paragraphsAndEmptyLines(std::string_view joined)
{
    std::string text;
    std::size_t at = 0;
    bool first = true;
    while (at < joined.size()) {
        if (!first)
            text += '\n';
        first = false;
        if (emptyLineAt(joined, at)) {
            at += AdFrame::emptyLine.size();
            continue;
        }
        if (joined[at] != ' ')
            return std::nullopt;
        std::size_t end = lineStart(joined, at);
        const std::size_t start = end;
        end = nextEmptyLine(joined, end);
        text += joined.substr(start, end - start);
        at = end;
    }
    // An empty line at the end needs a break after it, or it would be no line at all.
    if (joined.ends_with(AdFrame::emptyLine) && emptyLineAt(joined, joined.size() - 3))
        text += '\n';
    return text;
}

} // namespace

std::optional<std::string> splitJoinedLines(std::string_view joined)
{
    if (joined.find('\r') != std::string_view::npos || joined.find('\n') != std::string_view::npos)
        return std::nullopt;
    if (auto text = paragraphsAndEmptyLines(joined); text && isPresent(*text))
        return text;
    // Every paragraph was blank: after the empty lines at the front, the "<p>"s must be the
    // seller's own text, in one line.
    std::string text;
    std::size_t at = 0;
    while (joined.substr(at).starts_with(AdFrame::emptyLine)) {
        text += '\n';
        at += AdFrame::emptyLine.size();
    }
    const std::string_view rest = joined.substr(at);
    if (rest.empty() || rest[0] != ' ')
        return std::nullopt;
    const bool ruleBlank = rest.size() > 1 && rest[1] != ' ';
    text += rest.substr(ruleBlank ? 1 : 0);
    if (!isPresent(text))
        return std::nullopt;
    return text;
}
