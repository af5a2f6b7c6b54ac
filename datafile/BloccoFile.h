// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "datafile/Descrittore.h"

#include <cstddef>
#include <string>

namespace brenvalo {

// Files held under a lock (sistema::Blocca) by the program that owns them:
// the system lets the lock go when that program ends, however it ends, so a
// file whose lock can be taken has no live owner.

enum class StatoBlocco { Preso, Occupato, Assente };

// Opens the file at percorso and locks it, unless another holds its lock.
// Preso: blocco holds it, and the name still names that file (an owner may
// put a new file in the old one's place, locked before it takes the name).
StatoBlocco BloccaSeLibero(const std::string& percorso, Descrittore& blocco);

// A program with unsaved changes also marks the copy it holds
// (sistema::SegnaInUso), so that a copy held by a program that is only
// asking about it tells apart. Where the file system takes no such lock,
// every held copy counts as in use.
bool InUso(const std::string& percorso);

// Whether percorso still names the file open on file.
bool StessoFile(const Descrittore& file, const std::string& percorso);

// The whole content of the file open on file, from its start; a file of
// more than massimo bytes is ErrFormatoNonValido, and no more is ever read.
CodiceErrore LeggiTutto(const Descrittore& file, std::string& dati, std::size_t massimo);

} // namespace brenvalo
