#pragma once

#include <QString>

// The user's search text as an FTS5 query: records that contain every word of it, the last word
// of each also as the start of a longer one ("vas" finds "vase"). Every word is quoted, so nothing
// typed is read as query syntax (AND, NEAR, column names, stars, brackets). Chunks without a
// letter or digit are left out; empty when nothing is left, which means "no filter".
QString ftsQueryFor(const QString& text);
