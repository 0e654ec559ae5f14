// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmMain.h"

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
{
}

frmMain::~frmMain() = default;

bool frmMain::Initialize()
{
    show();
    return true;
}
