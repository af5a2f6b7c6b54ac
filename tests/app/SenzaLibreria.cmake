# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DAUSILIARIO=<helper> -DLIBRERIA=<library name> -DPROGRAMMI=<a;b> -P SenzaLibreria.cmake
# A library that only a helper program may link: the helper must need it and
# no program may. The first check shows that the second one can see it.
function(librerie file uscita)
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "ldd ${file} non riuscito")
    endif()
    set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

librerie(${AUSILIARIO} ausiliario)
if(NOT ausiliario MATCHES "${LIBRERIA}")
    message(FATAL_ERROR "${AUSILIARIO} non usa ${LIBRERIA}:\n${ausiliario}")
endif()
foreach(programma IN LISTS PROGRAMMI)
    librerie(${programma} testo)
    if(testo MATCHES "${LIBRERIA}")
        message(FATAL_ERROR "${programma} carica ${LIBRERIA} all'avvio:\n${testo}")
    endif()
    message(STATUS "${programma}: senza ${LIBRERIA}")
endforeach()
