#pragma once

#include <array>
#include <string>

namespace brenvalo {

// A text as the catalogue holds it: bytes of the Windows-1252 code page.
using Testo = std::string;

// The eleven fields of a record, in the order of the data file, of the main
// window's boxes and of every loop over the fields.
enum Campo : int {
    Collocazione,
    Autore,
    Titolo,
    CasaEditrice,
    Anno,
    Genere,
    DataPrestito,
    DataRientro,
    Alunno,
    Classe,
    Note,
};

inline constexpr int NumeroCampi = 11;

using Scheda = std::array<Testo, NumeroCampi>;

} // namespace brenvalo
