// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/IconaProgramma.h"
#include "tests/support/Salti.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    brenvalo::prova::VietaSalti();
    // The build lists the cases for ctest, with no display and no platform
    // chosen: a list needs no QApplication.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication applicazione(argc, argv);
    // As the program sets it, once for every window.
    QApplication::setWindowIcon(brenvalo::IconaProgramma());
    return RUN_ALL_TESTS();
}
