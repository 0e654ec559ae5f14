// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The program's icon at each size drawn for it, compiled in as premultiplied RGBA bytes, from
// the smallest size to the largest.
struct IconPicture
{
    int side;
    const unsigned char *rgba; // side * side * 4 bytes, row by row
};

std::span<const IconPicture> iconPictures();
