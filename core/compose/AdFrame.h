#pragma once

#include <string_view>

// The fixed pieces of HTML around the entries of an ad. The composer writes them and the reader
// looks for them, so both take them from here.
namespace AdFrame {

inline constexpr std::string_view start = "<blockquote><center>";
inline constexpr std::string_view end = "</center></blockquote>";

inline constexpr std::string_view headingOpen = "<font size=+2 color=";
inline constexpr std::string_view headingAfterColor = "><b><i>";
inline constexpr std::string_view headingClose = "</b></i></font><p>";

inline constexpr std::string_view pictureOpen = "<img src=";
inline constexpr std::string_view pictureClose = "><p>";

inline constexpr std::string_view blockUncentre = "</center>";
inline constexpr std::string_view blockOpen = "<font size=+1 color=";
inline constexpr std::string_view blockAfterColor = ">";
inline constexpr std::string_view blockClose = "</font><p>";
inline constexpr std::string_view descriptionRecentre = "<center>";
// The shipping block closes the centring a second time; ads have always been made this way.
inline constexpr std::string_view shippingRecentre = "</center>";

inline constexpr std::string_view emptyLine = "<p>";

inline constexpr std::string_view counterOpen =
    "<br><center><table><tr><td align=center><font face=arial size=1>";
inline constexpr std::string_view counterLink = "<b>Page views:<br><a href=";
inline constexpr std::string_view counterAfterLink = " target=_top><img src=";
inline constexpr std::string_view counterClose =
    "/box.gif width=60 height=20 border=0><br>Ruby Lane</a></td></tr></table></center><p>";

inline constexpr std::string_view footerBeforeVersion =
    "<center><hr><p>This ad was created by <B>Plakaro ";
inline constexpr std::string_view version = "3.0";
inline constexpr std::string_view footerAfterVersion = "</B><BR>Go to <A HREF=\"";
inline constexpr std::string_view footerEnd = "\">Fennimar</a> to download a copy today!<P>";

} // namespace AdFrame
