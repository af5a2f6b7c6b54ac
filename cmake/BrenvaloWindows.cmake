# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as its installer copies it, all in one folder (Qt 6.4
# has windeployqt only in qttools): brenvalo.exe with the DLLs it loads
# beside it, found by CMake in the cross-built Qt and in MinGW-w64's
# runtime; Qt's plugins under plugins/ and its Italian texts under
# translations/, where qt.conf tells Qt to look; the guide, and the licences
# with where Qt's source came from.
set(BRENVALO_CARTELLA_GUIDA guida)

get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core PARENT_PATH qt_bin)
cmake_path(GET qt_bin PARENT_PATH qt_prefisso)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(GET libstdcxx PARENT_PATH cartella_gcc)
# Qt's Italian texts: Debian's, of the same Qt.
find_file(qtbase_it qtbase_it.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
cmake_path(GET winpthread PARENT_PATH cartella_mingw)

# brenvalo_distribuzione_windows(target): installs target with everything
# it and Qt's plugins load but Windows' own DLLs.
function(brenvalo_distribuzione_windows programma)
    set_target_properties(${programma} PROPERTIES WIN32_EXECUTABLE ON)
    install(TARGETS ${programma} RUNTIME DESTINATION .)
    set(pe "\${CMAKE_INSTALL_PREFIX}/$<TARGET_FILE_NAME:${programma}>")
    foreach(plugin Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
            Qt6::QJpegPlugin Qt6::QICOPlugin)
        get_target_property(tipo ${plugin} QT_PLUGIN_TYPE)
        install(IMPORTED_RUNTIME_ARTIFACTS ${plugin}
            LIBRARY DESTINATION plugins/${tipo} RUNTIME DESTINATION plugins/${tipo})
        list(APPEND pe "\${CMAKE_INSTALL_PREFIX}/plugins/${tipo}/$<TARGET_FILE_NAME:${plugin}>")
    endforeach()
    install(CODE "
        include(\"${PROJECT_SOURCE_DIR}/packaging/windows/dipendenze.cmake\")
        brenvalo_copia_dipendenze(DESTINAZIONE \"\${CMAKE_INSTALL_PREFIX}\"
            OBJDUMP \"${CMAKE_OBJDUMP}\" STRIP \"${CMAKE_STRIP}\" FILE ${pe}
            CARTELLE \"${qt_bin}\" \"${cartella_gcc}\" \"${cartella_mingw}\")
    ")
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
    install(FILES ${qtbase_it} DESTINATION translations)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licenze)
    install(DIRECTORY ${qt_prefisso}/licenze/ DESTINATION licenze/qt)
endfunction()
