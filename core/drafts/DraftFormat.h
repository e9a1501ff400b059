#pragma once

#include "core/common/Result.h"
#include "core/drafts/Draft.h"

#include <QByteArray>

// A draft on disk: one JSON object in UTF-8 that names its format and version, so a later
// program can tell a draft it does not understand from a damaged one. Texts keep every
// character; the page is one of the wizard's pages.
QByteArray draftToJson(const Draft& draft);

// The draft in BYTES; a failure (with the reason) for anything that is not a whole draft of this
// version: broken JSON, another format or version, a missing or mistyped field.
Result<Draft> draftFromJson(const QByteArray& bytes);
