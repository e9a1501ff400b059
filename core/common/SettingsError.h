#pragma once

#include "core/common/AppError.h"

// A settings value of the wrong kind while loading, or settings that cannot be written.
class SettingsError : public AppError
{
public:
    using AppError::AppError;
};
