# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

include(GoogleTest)

# The tests free of Qt, which the asan preset builds and runs under the
# sanitizers: Qt's own libraries are not built with them.
add_custom_target(test_senza_qt)

# brenvalo_add_test(NAME [FINESTRE] [MAIN target] [SENZA_QT] SOURCES... LIBS...
#                   [ENV VAR=value...] [PROPERTIES name value...]
#                   [NON_SU_WINE Suite.case...])
# — one GoogleTest executable per tested unit; each of its cases is a ctest
# entry of its own, NAME.Suite.Case, so that a failure names the case. It
# sees the headers of its own folder and of the libraries it links.
# GUI tests add FINESTRE: on Linux they run on the offscreen platform, with
# no display; for Windows, under Wine, on the X display that the schermo_wine
# fixture starts with a window manager (Wine's message boxes wait for one),
# one at a time since they share its focus. NON_SU_WINE leaves out of the
# Windows build's run under Wine the cases that only Linux or a real Windows
# can pass, a comment saying why. MAIN names the
# object library that brings the test's main(), each calling VietaSalti():
# by default brenvalo_prova_main, free of Qt; brenvalo_prova_qt_main creates
# the QApplication.
# SENZA_QT marks a test that links no Qt (label senza_qt, target test_senza_qt).
# ENV and PROPERTIES go on every case.
function(brenvalo_add_test name)
    cmake_parse_arguments(ARG "FINESTRE;SENZA_QT" "MAIN" "SOURCES;LIBS;ENV;PROPERTIES;NON_SU_WINE"
        ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN brenvalo_prova_main)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    brenvalo_strato(${name})
    target_link_libraries(${name} PRIVATE ${ARG_MAIN} ${ARG_LIBS} brenvalo_prova)
    set(proprieta ${ARG_PROPERTIES})
    if(ARG_SENZA_QT)
        add_dependencies(test_senza_qt ${name})
        list(APPEND proprieta LABELS senza_qt)
    endif()
    if(ARG_FINESTRE AND CMAKE_CROSSCOMPILING_EMULATOR)
        list(APPEND ARG_ENV BRENVALO_SCHERMO_WINE=${CMAKE_BINARY_DIR}/schermo-wine)
        list(APPEND proprieta FIXTURES_REQUIRED schermo_wine RESOURCE_LOCK schermo_wine)
    elseif(ARG_FINESTRE)
        list(APPEND ARG_ENV QT_QPA_PLATFORM=offscreen)
    endif()
    set(filtro "*")
    if(ARG_NON_SU_WINE AND CMAKE_CROSSCOMPILING_EMULATOR)
        list(JOIN ARG_NON_SU_WINE ":" esclusi)
        set(filtro "-${esclusi}")
    endif()
    # One ENVIRONMENT per variable: gtest_discover_tests would split a list
    # among its PROPERTIES, and ctest adds up the ENVIRONMENT it is given.
    foreach(variabile IN LISTS ARG_ENV)
        list(APPEND proprieta ENVIRONMENT ${variabile})
    endforeach()
    # The build lists the cases without the environment above, so the GUI
    # tests' main() lists them before it creates the QApplication; the time
    # allows for a busy machine.
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 30
        TEST_FILTER ${filtro} PROPERTIES ${proprieta})
    # Its cases' names, for the labels of tests/Etichette.cmake.
    set_property(DIRECTORY APPEND PROPERTY BRENVALO_SCOPERTI ${name})
endfunction()
