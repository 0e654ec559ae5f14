// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// Every picture we draw is an SVG file; this is the one place that turns them into pixels. Each
// is rendered once per size and device pixel ratio, so it is crisp on any screen and cheap to
// paint again.
namespace SvgPicture {

// The picture at its size in device-independent pixels, rendered for the device pixel ratio.
QPixmap pixmap(const QString &path, const QSize &size, qreal devicePixelRatio);
// Paints the picture stretched over rect, at the painter's device pixel ratio.
void paint(QPainter &painter, const QString &path, const QRect &rect);

} // namespace SvgPicture
