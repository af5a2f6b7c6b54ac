# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's helpers: programs of their own that it starts when needed, so
# that what they link costs it nothing. They live in one folder relative to
# the program, the same in the build tree and in an install.
include(GNUInstallDirs)
file(RELATIVE_PATH BRENVALO_CARTELLA_AUSILIARI
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/brenvalo)

# brenvalo_ausiliario(target): builds and installs the executable target there.
function(brenvalo_ausiliario nome)
    cmake_path(SET uscita NORMALIZE
        "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${BRENVALO_CARTELLA_AUSILIARI}")
    set_target_properties(${nome} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${uscita})
    install(TARGETS ${nome} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/brenvalo)
endfunction()
