# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Run when installing: the desktop entry with the full paths of the
# installed guide and web page helper, which only the install knows (cmake
# --install --prefix, DESTDIR). Each path is one argument of Exec=: as it is
# when it holds only plain characters, else quoted and escaped as
# freedesktop.org's desktop entries want (\ " ` $ inside the quotes, then
# each \ of the string doubled, % as %%).
# Needs SORGENTE, USCITA, GUIDA and AUSILIARIO.
function(argomento variabile)
    set(valore "${${variabile}}")
    if(valore MATCHES "^[A-Za-z0-9/._+-]+$")
        return()
    endif()
    foreach(carattere "\\" "\"" "`" "$")
        string(REPLACE "${carattere}" "\\${carattere}" valore "${valore}")
    endforeach()
    string(REPLACE "\\" "\\\\" valore "${valore}")
    string(REPLACE "%" "%%" valore "${valore}")
    set(${variabile} "\"${valore}\"" PARENT_SCOPE)
endfunction()
argomento(GUIDA)
argomento(AUSILIARIO)
configure_file(${SORGENTE} ${USCITA} @ONLY)
