// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One grabber program found on the system and what it said of itself.
struct GrabberInfo
{
    QString program;     // absolute path
    QString name;        // file name, tv_grab_...
    QString description; // its --description, e.g. "Finland"
    QStringList capabilities;
    QString problem; // why it cannot be used (it failed to describe itself); empty when usable

    bool usable() const { return problem.isEmpty(); }
    bool has(const QString &capability) const { return capabilities.contains(capability); }
    // Set up through its own questions in Showbell's dialogs, rather than in a terminal.
    bool hasApiConfig() const { return has(QStringLiteral("apiconfig")); }
};
Q_DECLARE_METATYPE(GrabberInfo)
