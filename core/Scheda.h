// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace brenvalo {

// A text as the catalogue holds it: bytes of the Windows-1252 code page.
using Testo = std::string;

// The eleven fields of a record, in the order of the data file, of the main
// window's boxes and of every loop over the fields.
enum class Campo {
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
// The longest text a field box takes from the keyboard (Qt's default limit
// of a line edit); a loaded text may be longer.
inline constexpr std::size_t LunghezzaMassimaCampo = 32767;
static_assert(static_cast<int>(Campo::Note) + 1 == NumeroCampi);

// Every field in that order, for the loops over them.
inline constexpr std::array<Campo, NumeroCampi> Campi = {
    Campo::Collocazione, Campo::Autore, Campo::Titolo,       Campo::CasaEditrice,
    Campo::Anno,         Campo::Genere, Campo::DataPrestito, Campo::DataRientro,
    Campo::Alunno,       Campo::Classe, Campo::Note,
};

constexpr std::size_t Indice(Campo f)
{
    return static_cast<std::size_t>(f);
}

// One record: its eleven texts.
struct Scheda {
    std::array<Testo, NumeroCampi> testi;

    Testo& operator[](Campo f) { return testi[Indice(f)]; }
    const Testo& operator[](Campo f) const { return testi[Indice(f)]; }
    auto begin() { return testi.begin(); }
    auto end() { return testi.end(); }
    auto begin() const { return testi.begin(); }
    auto end() const { return testi.end(); }
    bool operator==(const Scheda&) const = default;
};

} // namespace brenvalo
