# brenvalo_add_test(NAME SOURCES... LIBS...) — one GoogleTest executable per tested unit.
# GUI tests add OFFSCREEN so they run without a display, and QT_MAIN for the
# main() that creates the QApplication first; OWN_MAIN when the test brings
# a main() of its own.
function(brenvalo_add_test name)
    cmake_parse_arguments(ARG "OFFSCREEN;OWN_MAIN;QT_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
    if(ARG_QT_MAIN)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt/main.cpp)
    elseif(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(env ${ARG_ENV})
    if(ARG_OFFSCREEN)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    endif()
    if(env)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    endif()
endfunction()
