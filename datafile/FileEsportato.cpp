// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FileEsportato.h"

#include "datafile/CanaleDati.h"

namespace brenvalo {

// Saves an export in three steps, open, write and confirm, and returns the first failure.
CodiceErrore ScriviFileEsportato(const std::string& percorso, std::string_view dati)
{
    // Being local, the channel is destroyed on every return, so the caller has nothing to close.
    CanaleDati canale;
    OpzioniScrittura opzioni;
    opzioni.conservaPrecedente = false;
    opzioni.inPosto = false;
    if (const auto codice = canale.ApriInScrittura(percorso, opzioni); codice != NessunErrore)
        return codice;
    if (const auto codice = canale.Scrivi(dati); codice != NessunErrore)
        return codice;
    EsitoScrittura esito;
    return canale.ConfermaScrittura(esito);
}

} // namespace brenvalo
