# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by ctest before it runs anything. Where skips are allowed
# (BRENVALO_NO_SKIP is not 1), says so, and why the tests under X will skip
# when there is no display; with BRENVALO_NO_SKIP=1 each skip fails and gives
# its reason itself.
if(NOT "$ENV{BRENVALO_NO_SKIP}" STREQUAL "1")
    message("A test that cannot run here is skipped: listed at the end as not run,\n"
        "its reason shown by ctest -V -R NAME. With BRENVALO_NO_SKIP=1, as scripts/test\n"
        "sets, it fails. The labels root, x11 and fuse pick by need (ctest -LE root).")
    if("$ENV{DISPLAY}" STREQUAL "")
        message("DISPLAY is not set: the tests that drive the program under X will skip\n"
            "(scripts/test gives them an Xvfb display of its own).")
    endif()
endif()
