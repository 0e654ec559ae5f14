// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/UserError.h"

// A guide that cannot be read, a listing that cannot be written or searched, or a programme that
// cannot become a reminder. what() is a complete sentence that can be shown to the user.
class ListingError : public UserError
{
public:
    using UserError::UserError;
};
