// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"

#include <string>

namespace brenvalo {

// The folders the File commands start from, and what is at a path.

// The working folder with a trailing separator, unless it already ends in
// one. A working folder that has gone is ErrPercorsoNonTrovato.
CodiceErrore CartellaDiLavoro(std::string& cartella);

// The user's home folder with a trailing separator: on POSIX $HOME when it
// is an absolute path, else the user's entry in the password database when
// that is one; on Windows the user's Documents folder. Empty when there is
// none.
std::string CartellaCasa();

// Whether percorso names a folder, symlinks followed.
bool EsisteCartella(const std::string& percorso);

// Whether anything at all is at percorso: a file, a folder, a dot-file, a
// link, even one that leads nowhere.
bool EsisteVoce(const std::string& percorso);

} // namespace brenvalo
