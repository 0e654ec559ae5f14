// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A guide that cannot be read, a listing that cannot be written or searched, or a programme that
// cannot become a reminder. what() is a complete sentence that can be shown to the user.
class ListingError : public std::runtime_error
{
public:
    explicit ListingError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};
