# The program's modules: Qt plugins it loads on first use, so that what they
# link costs nothing at start. They live in one folder relative to the
# program, the same in the build tree and in an install.
include(GNUInstallDirs)
file(RELATIVE_PATH BRENVALO_CARTELLA_MODULI
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/brenvalo)

# brenvalo_add_modulo(name CLASS_NAME class SOURCES file...)
function(brenvalo_add_modulo nome)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CLASS_NAME" "SOURCES")
    qt_add_plugin(${nome} SHARED CLASS_NAME ${arg_CLASS_NAME})
    target_sources(${nome} PRIVATE ${arg_SOURCES})
    cmake_path(SET uscita NORMALIZE "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${BRENVALO_CARTELLA_MODULI}")
    set_target_properties(${nome} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${uscita})
    install(TARGETS ${nome} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/brenvalo)
endfunction()
