# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by ctest before it runs anything. Where skips are allowed (CI is not
# true), says so, and why the tests under X will skip when there is no
# display; with CI=true each skip fails and gives its reason itself.
if(NOT "$ENV{CI}" STREQUAL "true")
    message("A test that cannot run here is skipped: listed at the end as not run,\n"
        "its reason shown by ctest -V -R NAME. With CI=true, as scripts/test sets, it fails.")
    if("$ENV{DISPLAY}" STREQUAL "")
        message("DISPLAY is not set: the tests that drive the program under X will skip\n"
            "(scripts/test gives them an Xvfb display of its own).")
    endif()
endif()
