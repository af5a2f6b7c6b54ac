// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Schedario.h"

#include <cstdint>
#include <map>
#include <string>

namespace brenvalo {

// The recovery copies of catalogues with unsaved changes, one a data file,
// in the user's state folder, never beside the data file. A copy is named
// after a hash of the data file's absolute path and holds that path, the
// time it was made and the catalogue in the data file's own format; it is
// written as a save is, so that a kill leaves it absent, old or new.
class Recupero {
public:
    // cartella: the state folder; empty turns recovery off.
    explicit Recupero(std::string cartella) : m_cartella(std::move(cartella)) {}

    // $XDG_STATE_HOME/brenvalo, else ~/.local/state/brenvalo.
    static std::string CartellaUtente();
    const std::string& Cartella() const { return m_cartella; }

    // The copy's path for the data file at percorsoDati (absolute).
    std::string FileDi(const std::string& percorsoDati) const;
    // Where a discarded copy is kept once.
    std::string ScartatoDi(const std::string& percorsoDati) const;

    bool Esiste(const std::string& percorsoDati) const;
    // Makes the folder (mode 0700) if needed. quando: seconds since the epoch.
    // A catalogue already in the copy is not written again.
    CodiceErrore Scrivi(const std::string& percorsoDati, const Schedario& schedario,
                        std::int64_t quando);
    // Reads the copy into schedario, a spare store: on failure it holds
    // whatever the reader left. A copy of another path is a failure too.
    CodiceErrore Leggi(const std::string& percorsoDati, Schedario& schedario,
                       std::int64_t& quando) const;
    void Rimuovi(const std::string& percorsoDati);
    // Keeps the copy aside, replacing an earlier one, so that a wrong answer
    // can still be undone by hand.
    void Scarta(const std::string& percorsoDati);

private:
    std::string m_cartella;
    // The catalogue bytes last written for each path.
    std::map<std::string, std::string> m_scritti;
};

} // namespace brenvalo
