// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grabbers/GrabberInfo.h"

#include <QByteArray>
#include <QString>

// The test grabber in fixtures/ (built on the XMLTV grabber library, serving a local listing).
namespace TestGrabber {

QString folder();
GrabberInfo info();
// A complete configuration: region, name, the secret access key, and channels one and three.
QByteArray configuration();
inline constexpr const char *secret = "open-sesame-4711";

} // namespace TestGrabber
