# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# What a test needs of the machine, as ctest labels, so that a CI job picks
# what it can run (ctest -LE root as an unprivileged user, -L x11 ...):
#   root  acts as another user, mounts a file system or installs the package
#   x11   drives real windows on an X display (each starts its own Xvfb or
#         uses DISPLAY)
#   fuse  mounts a USB stick's file system through FUSE (needs root too)
# Each label's tests as regular expressions, one name (or family) a line,
# each matched whole against the ctest names; a GoogleTest case's name is
# EXECUTABLE.Suite.case. A case that skips as the user nobody belongs under
# root. Included at the end of tests/, when every test is declared; the
# labels go on at ctest's start, once the cases are listed.
set(root
    [[test_cartella_condivisa\..*]]
    [[test_cartella_esecuzione\.CartellaEsecuzioneTest\.someoneElsesFolderIsLeftAndNotNamed]]
    [[test_cartelle\.CartelleTest\.aHomeLinkedByRootIsTheUsers]]
    [[test_cartelle\.CartelleTest\.aUserUnknownToThePasswordDatabaseWithoutHomeHasNone]]
    [[test_cartelle\.CartelleTest\.aUserWhoDoesNotOwnTheHomeKeepsItsCopiesInItsOwn]]
    [[test_chiavetta\..*]]
    [[test_comandi_file\.ComandiFileTest\.aBackupLeftBehindIsToldWithTheSaveItHolds]]
    [[test_comandi_file\.ComandiFileTest\.aFileThatCouldNotBeReadIsOneNotReadWhole]]
    [[test_comandi_file\.ComandiFileTest\.aFolderThatCannotBeWrittenIsSavedInPlaceAfterTheRecoveryCopy]]
    [[test_comandi_file\.ComandiFileTest\.aFullDiskShowsDiscoPienoAndKeepsEverything]]
    [[test_comandi_file\.ComandiFileTest\.aRewriteInPlaceCutShortKeepsTheCopyAndIsOurOwn]]
    [[test_comandi_file\.ComandiFileTest\.aRewriteInPlaceOnAFullDiskLeavesTheFileWhole]]
    [[test_comandi_file\.ComandiFileTest\.refusedAccessShowsTheGeneralMessage]]
    [[test_errorisistema\.ErroriSistemaTest\.fullDiskKeepsTheOldFile]]
    [[test_errorisistema\.ErroriSistemaTest\.readOnlyMountRefusesTheSaveButReads]]
    [[test_errorisistema\.ErroriSistemaTest\.refusedAccessAsAnotherUser]]
    [[test_recupero\.RecuperoTest\.aStateFolderOfAnotherUserIsNeitherReadNorWritten]]
    [[test_salvataggio\.SalvataggioTest\.theReplacedFilesOwnerIsKept]]
    [[test_salvataggio_interrotto\..*]]
    [[test_uccisioni_in_posto\..*]]
    [[test_processo_web_nessuno]]
    [[pacchetto_installato]]
)
set(fuse [[test_chiavetta\..*]])
set(x11 [[e2e_.*]] [[test_processo_web.*]] [[installazione_avvio]] [[pacchetto_installato]]
    [[avvio_silenzioso]])
set(etichette root fuse x11)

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
    foreach(etichetta IN LISTS etichette)
        list(JOIN ${etichetta} "|" espressione)
        string(APPEND testo "    if(nome MATCHES [==[^(${espressione})$]==])\n"
            "        set_tests_properties(\${nome} PROPERTIES LABELS ${etichetta})\n"
            "    endif()\n")
    endforeach()
    string(APPEND testo "endforeach()\n")
    set(file ${CMAKE_CURRENT_BINARY_DIR}/etichette.cmake)
    file(WRITE ${file} "${testo}")
    list(GET cartelle -1 ultima)
    set_property(DIRECTORY ${ultima} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
brenvalo_etichette()
