// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// What grabbers are given and what they print.
namespace GrabberOutput {

// The last count non-empty lines of a grabber's error output, for telling the user.
QString lastLines(const QByteArray &errorOutput, int count);

// environment, with XMLTV_SUPPLEMENT pointing at the supplement files the system ships when it
// is not set, so that grabbers describe themselves without going online.
QProcessEnvironment offlineEnvironment(QProcessEnvironment environment);

} // namespace GrabberOutput
