# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD=... -DSTADIO=... -DMAKENSIS=... -DSCRIPT=... -DVERSIONE=...
# -DUSCITA=... -P installatore.cmake: installs the build into STADIO afresh,
# lists for the uninstaller every file and folder it put there, and makes
# the installer. The list keeps the uninstaller from removing what it did
# not install, as RMDir /r of the folder would.
file(REMOVE_RECURSE ${STADIO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STADIO} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE file_installati RELATIVE ${STADIO} LIST_DIRECTORIES true ${STADIO}/*)
set(file_elenco)
set(cartelle_elenco)
foreach(voce IN LISTS file_installati)
    string(REPLACE "/" "\\" finestre "${voce}")
    if(IS_DIRECTORY ${STADIO}/${voce})
        list(APPEND cartelle_elenco "RMDir \"$INSTDIR\\${finestre}\"")
    else()
        list(APPEND file_elenco "Delete \"$INSTDIR\\${finestre}\"")
    endif()
endforeach()
# The deepest folders first, each empty by then.
list(SORT cartelle_elenco ORDER DESCENDING)
list(JOIN file_elenco "\n" testo_file)
list(JOIN cartelle_elenco "\n" testo_cartelle)
cmake_path(GET USCITA PARENT_PATH cartella_uscita)
set(elenco ${cartella_uscita}/disinstalla.nsh)
file(WRITE ${elenco} "${testo_file}\n${testo_cartelle}\n")

execute_process(COMMAND ${MAKENSIS} -V2 -DVERSIONE=${VERSIONE} -DSTADIO=${STADIO}
    -DUSCITA=${USCITA} -DELENCO=${elenco} ${SCRIPT}
    COMMAND_ERROR_IS_FATAL ANY)
