// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/VersioneFile.h"

#include "datafile/ChiamateSistema.h"
#include "datafile/Descrittore.h"
#include "datafile/Sistema.h"

#include <array>

namespace brenvalo {

// Takes a snapshot of a file, its identity plus a digest of its bytes, and compares two of them.
// VersioneDi fills the identity first and the digest last, so an early return yields a snapshot
// that knows less. Cambiata works with what both sides know, while InizioDi checks content without
// a snapshot.
VersioneFile VersioneDi(const std::string& percorso, const VersioneFile* confronto)
{
    VersioneFile versione;
    Descrittore fd;
    if (sistema::ApriInLettura(percorso, true, fd) != sistema::Guasto::Nessuno) {
        versione.identita = IdentitaDi(percorso);
        return versione;
    }
    sistema::Informazioni info;
    if (sistema::InformazioniDi(fd, info) != sistema::Guasto::Nessuno ||
        info.tipo != sistema::Tipo::File)
        return versione;
    versione.identita = info.identita;
    // Returning without a digest here makes Cambiata fall back on the identities.
    if (confronto && (!confronto->impronta || !confronto->identita ||
                      confronto->identita->dimensione != versione.identita->dimensione))
        return versione;
    CalcoloImpronta calcolo;
    std::array<char, 65536> blocco;
    for (;;) {
        std::size_t n = 0;
        // A failed read drops the partial digest, so impronta never covers only some of the bytes.
        if (LeggiParte(fd, blocco.data(), blocco.size(), n) != NessunErrore)
            return versione;
        if (n == 0)
            break;
        calcolo.Aggiungi(std::string_view(blocco.data(), n));
    }
    versione.impronta = calcolo.Risultato();
    return versione;
}

bool InizioDi(const std::string& percorso, std::string_view dati)
{
    Descrittore fd;
    sistema::Informazioni info;
    // The order matters: info.tipo is meaningful only after both calls have succeeded.
    return sistema::ApriInLettura(percorso, true, fd) == sistema::Guasto::Nessuno &&
           sistema::InformazioniDi(fd, info) == sistema::Guasto::Nessuno &&
           info.tipo == sistema::Tipo::File && StessoContenuto(fd, dati, false);
}

bool Cambiata(const VersioneFile& prima, const VersioneFile& ora)
{
    // Two missing identities count as unchanged, one as a change, whatever the digests say.
    if (!prima.identita || !ora.identita)
        return prima.identita.has_value() != ora.identita.has_value();
    if (prima.impronta && ora.impronta)
        return prima.impronta != ora.impronta;
    return prima.identita != ora.identita;
}

} // namespace brenvalo
