#include "tests/support/Salti.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    brenvalo::prova::VietaSaltiSuCi();
    return RUN_ALL_TESTS();
}
