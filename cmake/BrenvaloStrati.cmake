# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Every include names its folder from the source root, as "core/Testo.h", so
# that the layer it reaches shows. There is no global include path: each
# folder's target gives its users an include root that holds that folder
# alone, so a target sees exactly the folders of the targets it links and the
# compiler refuses a header of any other.

# brenvalo_strato(TARGET): TARGET's include root, a folder of the build tree
# holding a link to the current source folder under its path from the source
# root; public for a library, the target's own for an executable.
function(brenvalo_strato nome)
    file(RELATIVE_PATH cartella ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / - radice ${cartella})
    set(radice ${CMAKE_BINARY_DIR}/strati/${radice})
    cmake_path(GET cartella PARENT_PATH sopra)
    file(MAKE_DIRECTORY ${radice}/${sopra})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${radice}/${cartella} SYMBOLIC)
    get_target_property(tipo ${nome} TYPE)
    if(tipo STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${nome} INTERFACE ${radice})
    elseif(tipo STREQUAL EXECUTABLE)
        target_include_directories(${nome} PRIVATE ${radice})
    else()
        target_include_directories(${nome} PUBLIC ${radice})
    endif()
endfunction()
