# cmake -DMODULO=<module> -DLIBRERIA=<library name> -DPROGRAMMI=<a;b> -P SenzaLibreria.cmake
# A library that only a module loaded on first use may link: the module must
# need it and no program may. The first check shows that the second one can
# see it.
function(librerie file uscita)
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "ldd ${file} non riuscito")
    endif()
    set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

librerie(${MODULO} modulo)
if(NOT modulo MATCHES "${LIBRERIA}")
    message(FATAL_ERROR "${MODULO} non usa ${LIBRERIA}:\n${modulo}")
endif()
foreach(programma IN LISTS PROGRAMMI)
    librerie(${programma} testo)
    if(testo MATCHES "${LIBRERIA}")
        message(FATAL_ERROR "${programma} carica ${LIBRERIA} all'avvio:\n${testo}")
    endif()
    message(STATUS "${programma}: senza ${LIBRERIA}")
endforeach()
