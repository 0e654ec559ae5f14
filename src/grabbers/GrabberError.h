// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A grabber's answer that cannot be used, or an answer to it that cannot be written. what() is a
// complete sentence that can be shown to the user.
class GrabberError : public std::runtime_error
{
public:
    explicit GrabberError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};
