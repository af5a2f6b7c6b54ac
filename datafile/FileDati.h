#pragma once

#include "CanaleDati.h"
#include "CodiceErrore.h"
#include "Schedario.h"

#include <string>

namespace brenvalo {

// Writes the whole catalogue to the file at percorso through canale. The new
// content replaces the old file only once it is completely on disk.
// On failure the channel stays open, as the caller closes it.
CodiceErrore ScriviFileDati(Canale& canale, const std::string& percorso, const Schedario& schedario);

// Reads the file at percorso into schedario through canale. On failure the
// channel stays open. When schedarioToccato is given, it tells whether the
// reader changed the store before it stopped (false on success is impossible).
CodiceErrore LeggiFileDati(Canale& canale, const std::string& percorso, Schedario& schedario,
                           bool* schedarioToccato = nullptr);

} // namespace brenvalo
