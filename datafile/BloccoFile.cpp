// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/BloccoFile.h"

#include "datafile/ChiamateSistema.h"
#include "datafile/Sistema.h"

#include <array>
#include <cstdint>

namespace brenvalo {

using sistema::Guasto;

// Takes locks on files, tells whether they are in use, and reads whole files through an open
// descriptor. BloccaSeLibero opens and locks a file, then relies on StessoFile to confirm that the
// path still leads to it before handing the descriptor over. InUso opens the file for itself and
// leaves the lock alone.
StatoBlocco BloccaSeLibero(const std::string& percorso, Descrittore& blocco)
{
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        Descrittore file;
        if (sistema::ApriInLettura(percorso, false, file) != Guasto::Nessuno)
            return StatoBlocco::Assente;
        // Occupato is kept for a lock held by another; any other failure to lock counts as
        // Assente, like a file that cannot be opened.
        if (const Guasto guasto = sistema::Blocca(file); guasto != Guasto::Nessuno)
            return guasto == Guasto::Occupato ? StatoBlocco::Occupato : StatoBlocco::Assente;
        // This test must follow the lock: done before it, the file could still be replaced between
        // the two steps.
        if (StessoFile(file, percorso)) {
            blocco = std::move(file);
            return StatoBlocco::Preso;
        }
        // Replaced or removed between the open and the lock: look again.
    }
    // After ten replaced files in a row it gives up, with blocco left as it was.
    return StatoBlocco::Assente;
}

bool InUso(const std::string& percorso)
{
    Descrittore file;
    return sistema::ApriInLettura(percorso, false, file) == Guasto::Nessuno && sistema::InUso(file);
}

bool StessoFile(const Descrittore& file, const std::string& percorso)
{
    sistema::Informazioni aperto, nome;
    // Inode numbers are unique only within one device, so both must match. A name that cannot be
    // queried gives false.
    return sistema::InformazioniDi(file, aperto) == Guasto::Nessuno &&
           sistema::InformazioniDi(percorso, false, nome) == Guasto::Nessuno &&
           aperto.identita.dispositivo == nome.identita.dispositivo &&
           aperto.identita.inode == nome.identita.inode;
}

// On an error dati may be left empty or hold only the first part, so it counts only with
// NessunErrore.
CodiceErrore LeggiTutto(const Descrittore& file, std::string& dati, std::size_t massimo)
{
    dati.clear();
    sistema::Informazioni info;
    if (const Guasto guasto = sistema::InformazioniDi(file, info); guasto != Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    if (info.identita.dimensione < 0 ||
        static_cast<std::uintmax_t>(info.identita.dimensione) > massimo)
        return ErrFormatoNonValido;
    dati.reserve(static_cast<std::size_t>(info.identita.dimensione));
    std::array<char, 65536> blocco;
    // The loop ends at a read of 0 bytes, not at the size found above, which may have changed
    // since.
    for (std::int64_t dove = 0;;) {
        std::size_t n = 0;
        if (const Guasto guasto = sistema::LeggiDa(file, dove, blocco.data(), blocco.size(), n);
            guasto != Guasto::Nessuno)
            return CodiceDa(guasto, Fase::Trasferimento);
        if (n == 0)
            return NessunErrore;
        // Grown since: no more than the bound, whatever it has become.
        if (n > massimo - dati.size())
            return ErrFormatoNonValido;
        // dati never exceeds massimo, so the subtraction above cannot wrap: with 90 of 100 bytes
        // held, 10 more are taken and 11 refused.
        dati.append(blocco.data(), n);
        dove += static_cast<std::int64_t>(n);
    }
}

} // namespace brenvalo
