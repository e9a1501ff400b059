#pragma once

#include <QString>

// The user's search text as an FTS5 query: records that hold every word of it, each word also as
// the start of a longer one ("vas" finds "vase"). Every chunk between blanks is quoted, so nothing
// typed is read as query syntax (AND, NEAR, column names, stars, brackets); chunks without a
// letter or digit are left out. Empty when nothing is left, which means "no filter".
QString ftsQueryFor(const QString& text);
