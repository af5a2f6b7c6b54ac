#include "ui/form1/IconaProgramma.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    // As the program sets it, once for every window.
    QApplication::setWindowIcon(brenvalo::IconaProgramma());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
