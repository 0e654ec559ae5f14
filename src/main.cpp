// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modLoader.h"

// modLoader::Main does all the work, and its result becomes the exit status.
int main(int argc, char *argv[])
{
    return modLoader::Main(argc, argv);
}
