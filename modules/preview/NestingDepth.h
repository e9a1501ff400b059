#pragma once

#include <cstddef>
#include <string_view>

// How deep the elements of HTML nest, as far as LIMIT: an opening tag goes one level down and
// its closing tag back up to where that element was opened (closing what it holds, as a browser
// does). Elements that hold nothing (br, img) and those the next of their kind closes (p, li,
// td, tr, option) add no level; nor do tables, which count on their own (see tableDepth).
// Counting stops past LIMIT, so a text of a million tags costs no more than one pass.
std::size_t nestingDepth(std::string_view html, std::size_t limit);

// How deep tables nest inside each other, as far as LIMIT. Each table inside another costs
// Qt's layout far more than any other element.
std::size_t tableDepth(std::string_view html, std::size_t limit);
