# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Every include names its folder from the source root, as "core/Testo.h", so
# that the layer it reaches shows. There is no global include path: each
# folder's target gives its users an include root that holds that folder
# alone, so a target sees exactly the folders of the targets it links and the
# compiler refuses a header of any other.

# brenvalo_strato(TARGET): TARGET's include root, a folder of the build tree
# holding, under the current source folder's path from the source root, one
# header for each header in or below it that includes the real one by its
# full path: no links, so that it builds on any file system, and the compiler's
# messages name the real files. Public for a library, the target's own for
# an executable.
function(brenvalo_strato nome)
    file(RELATIVE_PATH cartella ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / - radice ${cartella})
    set(radice ${CMAKE_BINARY_DIR}/strati/${radice})
    file(GLOB_RECURSE intestazioni CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    # A build tree from before these headers holds a link to the sources
    # here: writing through it would put the forwarding headers over them.
    if(IS_SYMLINK ${radice}/${cartella})
        file(REMOVE ${radice}/${cartella})
    endif()
    foreach(intestazione IN LISTS intestazioni)
        set(rinvio ${radice}/${cartella}/${intestazione})
        set(testo "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${intestazione}\"\n")
        # Written only when it changes, so that a new configure rebuilds nothing.
        if(EXISTS ${rinvio})
            file(READ ${rinvio} scritto)
        else()
            set(scritto "")
        endif()
        if(NOT scritto STREQUAL testo)
            file(WRITE ${rinvio} ${testo})
        endif()
    endforeach()
    file(MAKE_DIRECTORY ${radice}/${cartella})
    get_target_property(tipo ${nome} TYPE)
    if(tipo STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${nome} INTERFACE ${radice})
    elseif(tipo STREQUAL EXECUTABLE)
        target_include_directories(${nome} PRIVATE ${radice})
    else()
        target_include_directories(${nome} PUBLIC ${radice})
    endif()
endfunction()
