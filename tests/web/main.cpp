// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Applicazione.h"
#include "tests/support/Salti.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    brenvalo::prova::VietaSalti();
    // The build lists the cases for ctest, with no display and no platform
    // chosen: a list needs no QApplication.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Chromium refuses its sandbox to root: for this test and the helpers it
    // starts only.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The tests never reach the network: every address but the loopback
    // goes to a proxy that is not there.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=127.0.0.1:9");
    // The tests of the real helper want the X display, and skip without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QApplication applicazione(argc, argv);
    // As the helper does, before the engine starts.
    brenvalo::PreparaApplicazione();
    return RUN_ALL_TESTS();
}
