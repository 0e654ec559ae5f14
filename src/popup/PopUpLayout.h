// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where a popup window's controls go for a given client size, in twips relative to the
// content holder's top left corner. Sizes of self-sizing controls come in; positions go out.
struct PopUpLayout
{
    struct Input
    {
        int clientHeight = 0;
        int clientWidth = 0;
        QSize logo;          // empty when there is no logo picture
        QSize close;
        QSize caption;
        QSize message;
        int barHeight = 0;
        bool barInUse = false;
    };

    QRect picHolder;
    QRect imgBackground;
    QRect imgLogo;
    QRect imgClose;
    QRect shpBorder;
    QRect prgBar;
    QRect lblCaption;
    QRect lblMessage;

    static PopUpLayout compute(const Input &in);
};
