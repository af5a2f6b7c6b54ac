#include "tests/support/Salti.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    brenvalo::prova::VietaSaltiSuCi();
    // The build lists the cases for ctest, with no display and no platform
    // chosen: a list needs no QApplication.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
