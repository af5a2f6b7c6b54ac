// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "datafile/Descrittore.h"
#include "datafile/Sistema.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brenvalo {

// What the data channel makes of the system seam's steps: their failures
// as codes, and the loops over them.

enum class Fase { Apertura, Trasferimento };

CodiceErrore CodiceDa(sistema::Guasto guasto, Fase fase);

// The folder part of a path: "." when there is none, the root for a file in it.
std::string CartellaDi(const std::string& percorso);
// The last part of a path, after its folder; empty when it names a folder.
std::string NomeDi(const std::string& percorso);
// cartella and nome joined by one separator.
std::string Unisci(const std::string& cartella, std::string_view nome);

// A missing file in an existing folder, or a missing folder on the path.
CodiceErrore CodiceMancante(const std::string& percorso);

// Up to quanto bytes from file; letti is 0 at the end of the file.
CodiceErrore LeggiParte(const Descrittore& file, char* dove, std::size_t quanto,
                        std::size_t& letti);
// All of dati to file; a write that takes nothing means a full disk.
CodiceErrore ScriviTutto(const Descrittore& file, std::string_view dati);

// The rest of src appended to dst.
sistema::Guasto CopiaContenuto(const Descrittore& src, const Descrittore& dst);
// True when the file open on file, read from its start, holds exactly dati;
// with intero false, the start of dati, all of it or less, as a rewrite of
// dati cut short leaves it.
bool StessoContenuto(const Descrittore& file, std::string_view dati, bool intero = true);

// Six letters or digits, for names that no other save picks at once.
std::string SuffissoCasuale();
// Whether testo is one or more ASCII letters or digits, as those names are.
bool SoloLettereECifre(std::string_view testo);

} // namespace brenvalo
