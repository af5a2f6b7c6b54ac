// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Avvio.h"

int main(int argc, char* argv[])
{
    return brenvalo::EseguiProgramma(argc, argv);
}
