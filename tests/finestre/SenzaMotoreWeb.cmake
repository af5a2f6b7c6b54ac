# cmake -DMODULO=<web page module> -DPROGRAMMI=<a;b> -P SenzaMotoreWeb.cmake
# The module must need the web engine and no program may: the first check
# shows that the second one can see it.
function(librerie file uscita)
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE testo RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
        message(FATAL_ERROR "ldd ${file} non riuscito")
    endif()
    set(${uscita} "${testo}" PARENT_SCOPE)
endfunction()

librerie(${MODULO} modulo)
if(NOT modulo MATCHES "libQt6WebEngineCore")
    message(FATAL_ERROR "${MODULO} non usa il motore web:\n${modulo}")
endif()
foreach(programma IN LISTS PROGRAMMI)
    librerie(${programma} testo)
    if(testo MATCHES "WebEngine")
        message(FATAL_ERROR "${programma} carica il motore web all'avvio:\n${testo}")
    endif()
    message(STATUS "${programma}: senza motore web")
endforeach()
