// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "datafile/IdentitaFile.h"

#include <optional>
#include <string>

namespace brenvalo {

// What a read tells beside its code.
struct EsitoLettura {
    // The file as it was when opened; none when it could not be opened.
    std::optional<IdentitaFile> identita;
    // The reader changed the store before it stopped (always, on success).
    bool schedarioToccato = false;
};

// Writes the whole catalogue to the file at percorso through canale. The new
// content replaces the old file only once it is completely on disk; content
// equal to the file's is not written at all. On failure the channel stays
// open, as the caller closes it.
CodiceErrore ScriviFileDati(Canale& canale, const std::string& percorso, const Schedario& schedario,
                            EsitoScrittura* esito = nullptr);

// Reads the file at percorso into schedario through canale. On failure the
// channel stays open.
CodiceErrore LeggiFileDati(Canale& canale, const std::string& percorso, Schedario& schedario,
                           EsitoLettura* esito = nullptr);

} // namespace brenvalo
