# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# What a test needs of the machine, as ctest labels, so that a CI job picks
# what it can run (ctest -LE root as an unprivileged user, -L x11 ...):
#   root  acts as another user, mounts a file system or installs the package
#   x11   drives real windows on an X display (each starts its own Xvfb or
#         uses DISPLAY)
#   fuse  mounts a USB stick's file system through FUSE (needs root too)
# Each label, then the ctest names it fits; a GoogleTest case's name is
# EXECUTABLE.Suite.case. Included at the end of tests/, when every test is
# declared; the labels go on at ctest's start, once the cases are listed.
set(etichette
    root [[^test_(cartella_condivisa\.CartellaCondivisaTest\.(aFolderDefaultAclDoesNotWidenAFileWithoutOne|aFolderThatCannotBeWrittenGetsTheFileRewrittenInPlace|aStickyFolderGetsTheFileRewrittenInPlaceAndNoDebris|theAclAndExtendedAttributesAreKept)|cartella_esecuzione\.CartellaEsecuzioneTest\.someoneElsesFolderIsLeftAndNotNamed|cartelle\.CartelleTest\.aUserUnknownToThePasswordDatabaseWithoutHomeHasNone|comandi_file\.ComandiFileTest\.(aFileThatCouldNotBeReadIsOneNotReadWhole|aFolderThatCannotBeWrittenIsSavedInPlaceAfterTheRecoveryCopy|aFullDiskShowsDiscoPienoAndKeepsEverything|refusedAccessShowsTheGeneralMessage)|errorisistema\.ErroriSistemaTest\.(fullDiskKeepsTheOldFile|readOnlyMountRefusesTheSaveButReads|refusedAccessAsAnotherUser)|salvataggio\.SalvataggioTest\.theReplacedFilesOwnerIsKept|uccisioni_in_posto\..*|chiavetta\..*|processo_web_nessuno)$|^pacchetto_installato$]]
    fuse [[^test_chiavetta\.]]
    x11 [[^(e2e_.*|test_processo_web.*|installazione_avvio|pacchetto_installato|avvio_silenzioso)$]]
)

# brenvalo_etichette(): a file that labels every test ctest has read, plain
# ones by name and GoogleTest's by the lists of their cases (brenvalo_add_test
# keeps their executables in BRENVALO_SCOPERTI); ctest reads it with the
# folder it reads last, when the cases are listed.
function(brenvalo_etichette)
    get_property(cartelle DIRECTORY PROPERTY SUBDIRECTORIES)
    set(testo "set(nomi \"\")\n")
    foreach(cartella IN LISTS cartelle)
        get_property(nomi DIRECTORY ${cartella} PROPERTY TESTS)
        get_property(scoperti DIRECTORY ${cartella} PROPERTY BRENVALO_SCOPERTI)
        string(APPEND testo "list(APPEND nomi \"${nomi}\")\n")
        foreach(eseguibile IN LISTS scoperti)
            string(APPEND testo "list(APPEND nomi \${${eseguibile}_TESTS})\n")
        endforeach()
    endforeach()
    string(APPEND testo "foreach(nome IN LISTS nomi)\n")
    set(coppie ${etichette})
    while(coppie)
        list(POP_FRONT coppie etichetta espressione)
        string(APPEND testo "    if(nome MATCHES [==[${espressione}]==])\n"
            "        set_tests_properties(\${nome} PROPERTIES LABELS ${etichetta})\n"
            "    endif()\n")
    endwhile()
    string(APPEND testo "endforeach()\n")
    set(file ${CMAKE_CURRENT_BINARY_DIR}/etichette.cmake)
    file(WRITE ${file} "${testo}")
    list(GET cartelle -1 ultima)
    set_property(DIRECTORY ${ultima} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
brenvalo_etichette()
