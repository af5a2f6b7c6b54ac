// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Cartelle.h"

#include "datafile/Sistema.h"

namespace brenvalo {

using sistema::Guasto;

CodiceErrore CartellaDiLavoro(std::string& cartella)
{
    if (const Guasto guasto = sistema::CartellaDiLavoro(cartella); guasto != Guasto::Nessuno)
        return guasto == Guasto::Mancante ? ErrPercorsoNonTrovato : ErrAccessoPercorso;
    // A root such as "/" already ends in a separator and stays as it is, while "/a/b" becomes
    // "/a/b/", so a name can be appended directly.
    if (cartella.empty() || !sistema::EUnSeparatore(cartella.back()))
        cartella += sistema::Separatore;
    return NessunErrore;
}

std::string CartellaCasa()
{
    return sistema::CartellaCasa();
}

bool EsisteCartella(const std::string& percorso)
{
    sistema::Informazioni info;
    // A failed query also gives false, so false does not prove that the folder is missing.
    return sistema::InformazioniDi(percorso, true, info) == Guasto::Nessuno &&
           info.tipo == sistema::Tipo::Cartella;
}

bool EsisteVoce(const std::string& percorso)
{
    sistema::Informazioni info;
    // Success alone counts, whatever the entry's type.
    return sistema::InformazioniDi(percorso, false, info) == Guasto::Nessuno;
}

} // namespace brenvalo
