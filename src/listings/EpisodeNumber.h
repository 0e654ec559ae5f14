// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace EpisodeNumber {

// The xmltv_ns form "season.episode.part", each zero-based and optionally "n/total", shown as
// people count: "1.4.0/2" is "S2 E5 P1/2", ".4/10." is "E5/10". Empty when it cannot be read.
QString fromXmltvNs(QStringView text);

} // namespace EpisodeNumber
