// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/CodiceErrore.h"
#include "core/Schedario.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brenvalo {

// The data file's content, apart from the file: LeggiFileDati and
// ScriviFileDati move these bytes between the store and the disk.

// Where the reader takes the bytes from, a block at a time, so that it
// holds no more of them than the item it is reading.
class SorgenteDati {
public:
    virtual ~SorgenteDati() = default;
    // Up to quanto bytes; letti is 0 at the end of the data.
    virtual CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) = 0;
};

// What a read did beside its code.
struct EsitoDati {
    // The reader changed the store before it stopped (always, on success).
    bool schedarioToccato = false;
    // Part of what the data held did not reach the store: a count that is
    // no count, records or fields of the count not taken whole, or content
    // after them. A file that lacks only the end of its last record, or
    // that holds nothing but blanks, loses nothing.
    bool perdita = false;
    // A read that succeeded on the very bytes the writer writes for the
    // catalogue it read, as a file this program saved holds.
    bool comeScritto = false;
};

// Reads the catalogue from sorgente into schedario; the same contract as
// LeggiFileDati once the file is open. The count is checked before anything
// after it is read, and a failure stops the reading at once.
CodiceErrore LeggiDati(SorgenteDati& sorgente, Schedario& schedario, EsitoDati* esito = nullptr);
// The same from bytes in memory.
CodiceErrore LeggiDati(std::string_view dati, Schedario& schedario, EsitoDati* esito = nullptr);

// The bytes of schedario's catalogue, as ScriviFileDati writes them.
std::string ComponiDati(const Schedario& schedario);

// One record as the writer lays it out inside a catalogue: its eleven
// fields, then the empty item that ends it; and back, from bytes that hold
// that and nothing more.
std::string ComponiScheda(const Scheda& scheda);
CodiceErrore LeggiScheda(std::string_view dati, Scheda& scheda);

// The right double quotation mark of Windows-1252, which a written text
// holds in place of each straight double quote the format cannot carry.
inline constexpr char VirgolettaDestra = '\x94';

} // namespace brenvalo
