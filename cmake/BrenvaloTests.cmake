# brenvalo_add_test(NAME SOURCES... LIBS...) — one GoogleTest executable per tested unit.
# GUI tests add OFFSCREEN so they run without a display; OWN_MAIN when the test
# provides main() itself (for instance to create a QApplication first).
function(brenvalo_add_test name)
    cmake_parse_arguments(ARG "OFFSCREEN;OWN_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
    if(NOT ARG_OWN_MAIN)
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
