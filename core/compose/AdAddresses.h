#pragma once

#include <string_view>

// Fixed addresses written into every ad. They go into the HTML unquoted (the counter) or between
// double quotes (the download page), so neither may hold a blank, ">" or a double quote. Both use
// the reserved .example domain, which can never belong to anybody else.
inline constexpr std::string_view CounterBaseAddress = "http://counter.plakaro.example";
inline constexpr std::string_view DownloadPageAddress = "http://www.plakaro.example/download.html";
