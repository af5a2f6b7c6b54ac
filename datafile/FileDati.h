// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "datafile/FormatoDati.h"
#include "datafile/VersioneFile.h"

#include <functional>
#include <string>

namespace brenvalo {

// What a read tells beside its code.
struct EsitoLettura : EsitoDati {
    // The file as it was when opened, with the digest of its bytes when the
    // reader got to its end; no identity when it could not be opened.
    VersioneFile versione;
};

// Writes the whole catalogue to the file at percorso through canale. The new
// content replaces the old file only once it is completely on disk; content
// equal to the file's is not written at all. Where the folder lets the file
// only be rewritten in place (CanaleDati::InPosto), primaInPosto runs first and
// the write goes on only when it succeeds: the caller keeps the catalogue
// elsewhere there, as a kill in the middle cuts the file short. On failure
// the channel stays open, as the caller closes it (closed already when
// primaInPosto failed), the folder free for other saves. opzioni: as
// CanaleDati::ApriInScrittura takes them (the backup, the version the write
// may replace).
CodiceErrore ScriviFileDati(CanaleDati& canale, const std::string& percorso,
                            const Schedario& schedario, EsitoScrittura* esito = nullptr,
                            const std::function<CodiceErrore()>& primaInPosto = {},
                            OpzioniScrittura opzioni = {});

// Reads the file at percorso into schedario through canale. On failure the
// channel stays open.
CodiceErrore LeggiFileDati(CanaleDati& canale, const std::string& percorso, Schedario& schedario,
                           EsitoLettura* esito = nullptr);

} // namespace brenvalo
