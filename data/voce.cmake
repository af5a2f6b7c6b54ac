# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Run when installing: the desktop entry with the full path of the installed
# guide, which only the install knows (cmake --install --prefix, DESTDIR).
# The path is one argument of Exec=: as it is when it holds only plain
# characters, else quoted and escaped as freedesktop.org's desktop entries
# want (\ " ` $ inside the quotes, then each \ of the string doubled, % as %%).
# Needs SORGENTE, USCITA and GUIDA.
if(NOT GUIDA MATCHES "^[A-Za-z0-9/._+-]+$")
    set(argomento "${GUIDA}")
    foreach(carattere "\\" "\"" "`" "$")
        string(REPLACE "${carattere}" "\\${carattere}" argomento "${argomento}")
    endforeach()
    string(REPLACE "\\" "\\\\" argomento "${argomento}")
    string(REPLACE "%" "%%" argomento "${argomento}")
    set(GUIDA "\"${argomento}\"")
endif()
configure_file(${SORGENTE} ${USCITA} @ONLY)
