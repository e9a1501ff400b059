#pragma once

#include "core/common/Result.h"
#include "core/history/AdRecord.h"

#include <QByteArray>

#include <vector>

// Finished ads waiting for a history another program holds, on disk until they are recorded:
// one JSON object that names its format and version. The ads' 8-bit texts and HTML are kept
// byte for byte (base64), whatever their encoding.
QByteArray waitingAdsToJson(const std::vector<AdRecord>& ads);

// The ads in BYTES, oldest first; a failure with the reason for anything else.
Result<std::vector<AdRecord>> waitingAdsFromJson(const QByteArray& bytes);
