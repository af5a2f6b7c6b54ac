// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <array>

namespace brenvalo {

// A field's name as a heading says it: the lists' columns, an export's first row.
inline constexpr std::array<const char*, NumeroCampi> NomiCampi = {
    "Collocazione",  "Autore",       "Titolo", "Casa editrice", "Anno", "Genere",
    "Data prestito", "Data rientro", "Alunno", "Classe",        "Note",
};

constexpr const char* NomeCampo(Campo campo)
{
    return NomiCampi[Indice(campo)];
}

} // namespace brenvalo
