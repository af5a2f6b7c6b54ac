#pragma once

#include "CodiceErrore.h"
#include "Schedario.h"

#include <string>
#include <string_view>

namespace brenvalo {

// The data file's content, apart from the file: LeggiFileDati and
// ScriviFileDati move these bytes between the store and the disk.

// Reads the catalogue held in dati into schedario; the same contract as
// LeggiFileDati once the file's bytes are in memory.
CodiceErrore LeggiDati(std::string_view dati, Schedario& schedario,
                       bool* schedarioToccato = nullptr);

// The bytes of schedario's catalogue, as ScriviFileDati writes them.
std::string ComponiDati(const Schedario& schedario);

// The right double quotation mark of Windows-1252, which a written text
// holds in place of each straight double quote the format cannot carry.
inline constexpr char VirgolettaDestra = '\x94';

} // namespace brenvalo
