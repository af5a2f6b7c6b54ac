# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# What the facts of the top CMakeLists.txt give the files configured from
# them, and the changelog, which Debian's tools read as it is, held to them.

# The About box's line, "Versione <version> <month> <year>", the month in Italian.
if(NOT BRENVALO_DATA_RILASCIO MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$")
    message(FATAL_ERROR "BRENVALO_DATA_RILASCIO is ${BRENVALO_DATA_RILASCIO}, not YYYY-MM-DD")
endif()
set(anno ${CMAKE_MATCH_1})
math(EXPR mese "${CMAKE_MATCH_2} - 1")
set(mesi Gennaio Febbraio Marzo Aprile Maggio Giugno Luglio Agosto Settembre Ottobre Novembre
    Dicembre)
list(GET mesi ${mese} mese)
set(BRENVALO_TESTO_VERSIONE "Versione ${PROJECT_VERSION} ${mese} ${anno}")
set(BRENVALO_CONTATTO "${BRENVALO_AUTORE} <${BRENVALO_EMAIL}>")

# The changelog's top entry is the package's version and names its maker:
# a release that bumps one without the other stops here.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} righe)
list(GET righe 0 prima)
if(NOT prima MATCHES "^brenvalo \\(([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog: the first line names no version: ${prima}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: its top entry is ${CMAKE_MATCH_1}, the project "
        "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
list(FILTER righe INCLUDE REGEX "^ -- ")
list(GET righe 0 firma)
string(FIND "${firma}" " -- ${BRENVALO_CONTATTO}  " dove)
if(NOT dove EQUAL 0)
    message(FATAL_ERROR "packaging/changelog: its top entry is signed \"${firma}\", not by "
        "${BRENVALO_CONTATTO}")
endif()
