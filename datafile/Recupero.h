// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Scheda.h"
#include "core/Schedario.h"
#include "datafile/Descrittore.h"
#include "datafile/Impronta.h"
#include "datafile/VersioneFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvalo {

// What a recovery copy keeps beside the catalogue.
struct StatoRecupero {
    // The data file as the changes found it, last read or saved; none when
    // unknown (a copy made by an earlier version of the program).
    std::optional<VersioneFile> base;
    // That file held data that did not reach the store.
    bool incompleta = false;
    // The record being typed in the entry display, when a box had text.
    std::optional<Scheda> inCorso;
    // The run began rewriting that file in place with this catalogue, or
    // had cut it short so: a file that holds less is the save's own doing.
    bool riscrittura = false;
};

// A recovery copy as read back.
struct CopiaRecupero {
    std::int64_t quando = 0; // seconds since the epoch
    StatoRecupero stato;
    std::unique_ptr<Schedario> catalogo = std::make_unique<Schedario>();
    // The digest of the catalogue's bytes, as the writer lays them out.
    Impronta impronta;
};

// The recovery copies of catalogues with unsaved changes, in the user's
// state folder, never beside the data file. Each running program keeps at
// most one, for the file its changes are for, named after a hash of that
// file's absolute path and an id of the run, and holds it locked (sistema::Blocca)
// while it runs: a copy whose lock is free belongs to a program that has
// ended, however it ended. A copy holds the data file's path, the time it
// was made, the state above and the catalogue in the data file's own
// format; it is written as a save is, so that a kill leaves it absent, old
// or new.
class Recupero {
public:
    // cartella: the state folder; empty turns recovery off.
    explicit Recupero(std::string cartella);

    // $XDG_STATE_HOME/brenvalo, else ~/.local/state/brenvalo; empty (no
    // recovery) for a user without a home.
    static std::string CartellaUtente();
    const std::string& Cartella() const { return m_cartella; }

    // This run's copy: its path, empty when it has none.
    const std::string& FileProprio() const { return m_propria.file; }
    // Where this run's copy of the data file at percorsoDati (absolute) goes.
    std::string FileDi(const std::string& percorsoDati) const;
    // Where a discarded copy of it is kept, once.
    std::string ScartatoDi(const std::string& percorsoDati) const;

    // Writes this run's copy for percorsoDati, in place of its copy of any
    // other file; what the copy on disk already holds is not written again.
    // Makes the folder (mode 0700) if needed. quando: seconds since the epoch.
    CodiceErrore Scrivi(const std::string& percorsoDati, const StatoRecupero& stato,
                        std::string_view catalogo, std::int64_t quando);
    // Removes this run's copy, whatever file it was for.
    void Rimuovi();
    // Lets this run's copy go, left on disk for the next start as an ended
    // run's; this run's later copies take a name of their own.
    void Lascia();

    // Another run's copy whose program has ended, held locked by this one
    // until it is taken, set aside, removed or let go with the object.
    struct Orfana {
        std::string file;
        Descrittore blocco;
    };
    struct Trovate {
        std::vector<Orfana> orfane;
        // Copies of programs still running, with unsaved changes of the file;
        // not those another program holds only while it asks about them.
        int vive = 0;
    };
    // The other runs' copies of the data file at percorsoDati.
    Trovate Cerca(const std::string& percorsoDati) const;
    // A copy of another path, or one that does not read whole, is a failure.
    CodiceErrore Leggi(const Orfana& orfana, const std::string& percorsoDati,
                       CopiaRecupero& copia) const;
    // The orphan becomes this run's copy of percorsoDati.
    void Adotta(Orfana&& orfana, const std::string& percorsoDati);
    // Keeps it aside, replacing an earlier one, so that a wrong answer can
    // still be undone by hand; where that name is taken by something that
    // is no copy, under a name of its own beside it. A failure when it could
    // not be set aside at all: it is then left where it is, and not found
    // again by this run.
    CodiceErrore Scarta(Orfana&& orfana, const std::string& percorsoDati);
    // For a copy that holds nothing the file does not.
    CodiceErrore Elimina(Orfana&& orfana);

private:
    // The start of the names of the copies of percorsoDati.
    std::string Radice(const std::string& percorsoDati) const;

    std::string m_cartella;
    std::string m_corsa; // this run's id
    // Copies that could not be set aside, told once.
    std::vector<std::string> m_lasciate;
    struct Propria {
        std::string percorsoDati;
        std::string file;
        Descrittore blocco;
        // Of everything the copy holds but its time.
        std::optional<Impronta> contenuto;
    } m_propria;
};

} // namespace brenvalo
