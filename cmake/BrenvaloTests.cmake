# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

include(GoogleTest)

# The tests free of Qt, which the asan preset builds and runs under the
# sanitizers: Qt's own libraries are not built with them.
add_custom_target(test_senza_qt)

# brenvalo_add_test(NAME [OFFSCREEN] [QT_MAIN|OWN_MAIN] [SENZA_QT] SOURCES... LIBS...
#                   [ENV VAR=value...] [PROPERTIES name value...])
# — one GoogleTest executable per tested unit; each of its cases is a ctest
# entry of its own, NAME.Suite.Case, so that a failure names the case. It
# sees the headers of its own folder and of the libraries it links.
# GUI tests add OFFSCREEN so they run without a display, and QT_MAIN for the
# main() that creates the QApplication; OWN_MAIN when the test brings
# a main() of its own, which calls VietaSaltiSuCi() as the others do.
# SENZA_QT marks a test that links no Qt (label senza_qt, target test_senza_qt).
# PROPERTIES go on every case.
function(brenvalo_add_test name)
    cmake_parse_arguments(ARG "OFFSCREEN;OWN_MAIN;QT_MAIN;SENZA_QT" "" "SOURCES;LIBS;ENV;PROPERTIES"
        ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    brenvalo_strato(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} brenvalo_prova)
    if(ARG_QT_MAIN)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt/main.cpp)
    elseif(NOT ARG_OWN_MAIN)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/main.cpp)
    endif()
    set(proprieta ${ARG_PROPERTIES})
    if(ARG_SENZA_QT)
        add_dependencies(test_senza_qt ${name})
        list(APPEND proprieta LABELS senza_qt)
    endif()
    # The build lists the cases without the environment below, so the GUI
    # tests' main() lists them before it creates the QApplication; the time
    # allows for a busy machine.
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_TIMEOUT 30
        PROPERTIES ${proprieta})
    set(env ${ARG_ENV})
    if(ARG_OFFSCREEN)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    endif()
    if(env)
        # gtest_discover_tests would split a list among its PROPERTIES: the
        # environment goes on the cases once ctest has read their names.
        set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_ambiente.cmake)
        file(WRITE ${file} "if(${name}_TESTS)\n"
            "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n"
            "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
    endif()
endfunction()
