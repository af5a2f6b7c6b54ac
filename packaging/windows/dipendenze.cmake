# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# brenvalo_copia_dipendenze(DESTINAZIONE dest OBJDUMP tool STRIP tool FILE pe...
# CARTELLE dir...): copies into dest every DLL that the PE files import,
# directly or through one another, found in the folders (a name found in none
# is Windows' own), and strips the symbols off them all: MinGW's C++ runtime
# alone carries 20 MB of them.
# file(GET_RUNTIME_DEPENDENCIES) lowers the names of Windows DLLs and then
# finds none of Qt6Core.dll and its like on Linux's case-sensitive disks.
cmake_policy(VERSION 3.25)
function(brenvalo_copia_dipendenze)
    cmake_parse_arguments(ARG "" "DESTINAZIONE;OBJDUMP;STRIP" "FILE;CARTELLE" ${ARGN})
    set(note)
    foreach(cartella IN LISTS ARG_CARTELLE)
        file(GLOB dll ${cartella}/*.dll)
        foreach(percorso IN LISTS dll)
            cmake_path(GET percorso FILENAME nome)
            string(TOLOWER ${nome} nome)
            if(NOT DEFINED dll_${nome})
                set(dll_${nome} ${percorso})
            endif()
        endforeach()
    endforeach()
    set(da_leggere ${ARG_FILE})
    set(da_ridurre ${ARG_FILE})
    set(copiate)
    while(da_leggere)
        list(POP_FRONT da_leggere pe)
        execute_process(COMMAND ${ARG_OBJDUMP} -p ${pe} OUTPUT_VARIABLE intestazioni
            COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "DLL Name: [^\n]+" importate "${intestazioni}")
        foreach(riga IN LISTS importate)
            string(REGEX REPLACE "DLL Name: *" "" nome "${riga}")
            string(STRIP "${nome}" nome)
            string(TOLOWER ${nome} nome)
            if(DEFINED dll_${nome} AND NOT nome IN_LIST copiate)
                list(APPEND copiate ${nome})
                list(APPEND da_leggere ${dll_${nome}})
                file(INSTALL ${dll_${nome}} DESTINATION ${ARG_DESTINAZIONE})
                cmake_path(GET dll_${nome} FILENAME copia)
                list(APPEND da_ridurre ${ARG_DESTINAZIONE}/${copia})
            endif()
        endforeach()
    endwhile()
    execute_process(COMMAND ${ARG_STRIP} --strip-unneeded ${da_ridurre} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
