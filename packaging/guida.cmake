# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# The librarian's guide as a web page: the Markdown rendered by cmark-gfm
# (with its tables) into the page's frame, its title the guide's first heading.
# cmake -DCMARK=cmark-gfm -DSORGENTE=guida.md -DMODELLO=guida.html.in -DUSCITA=index.html -P guida.cmake
execute_process(COMMAND ${CMARK} --to html --extension table ${SORGENTE}
    OUTPUT_VARIABLE CORPO RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${CMARK} could not render ${SORGENTE}: ${esito}")
endif()
file(STRINGS ${SORGENTE} TITOLO REGEX "^# " LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" TITOLO "${TITOLO}")
string(REPLACE "&" "&amp;" TITOLO "${TITOLO}")
string(REPLACE "<" "&lt;" TITOLO "${TITOLO}")
configure_file(${MODELLO} ${USCITA} @ONLY)
