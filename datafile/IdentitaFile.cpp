// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/IdentitaFile.h"

#include "datafile/Sistema.h"

namespace brenvalo {

// Both overloads fill an Informazioni through sistema and return its identity, folding a failed
// query into nullopt, so the caller never learns the reason.
std::optional<IdentitaFile> IdentitaDi(const Descrittore& file)
{
    sistema::Informazioni info;
    if (sistema::InformazioniDi(file, info) != sistema::Guasto::Nessuno)
        return std::nullopt;
    return info.identita;
}

std::optional<IdentitaFile> IdentitaDi(const std::string& percorso)
{
    sistema::Informazioni info;
    // A folder here gives none even though the query succeeds; the overload on an open descriptor
    // makes no such check.
    if (sistema::InformazioniDi(percorso, true, info) != sistema::Guasto::Nessuno ||
        info.tipo != sistema::Tipo::File)
        return std::nullopt;
    return info.identita;
}

} // namespace brenvalo
