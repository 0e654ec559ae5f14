// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <optional>

// Guide times: "YYYYMMDDhhmmss +hhmm", where the digits may stop after any pair from the year on,
// and the offset may be missing (UTC), "Z", "UTC" or "GMT". The result is the instant as seconds
// since 1970-01-01 UTC; nullopt when the text is not such a time.
namespace XmltvTime {

std::optional<qint64> parse(QStringView text);

} // namespace XmltvTime
