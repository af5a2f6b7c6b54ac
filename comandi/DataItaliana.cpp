// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/DataItaliana.h"

#include "core/Testo.h"

namespace brenvalo {

namespace {

// Reads a date from free text by consuming it from the front: day, separator, month, the same
// separator, year. The calendar check comes last, once the year is full, and a text that fails any
// step gives none.
bool Cifra(char c)
{
    return c >= '0' && c <= '9';
}

// Up to massimo digits at the start of testo, consumed; none when there is none.
std::optional<int> Numero(std::string_view& testo, std::size_t massimo, std::size_t& cifre)
{
    cifre = 0;
    int valore = 0;
    while (cifre < testo.size() && cifre < massimo && Cifra(testo[cifre]))
        valore = valore * 10 + (testo[cifre++] - '0');
    // A digit beyond the limit refuses the number instead of splitting it: "123/4/2025" does not
    // read as day 12.
    if (cifre == 0 || (cifre < testo.size() && Cifra(testo[cifre])))
        return std::nullopt;
    testo.remove_prefix(cifre);
    return valore;
}

int GiorniDel(int mese, int anno)
{
    constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    // Needs mese from 1 to 12, as it indexes the table.
    return mese == 2 && bisestile ? 29 : giorni[mese - 1];
}

} // namespace

std::optional<Data> LeggiData(std::string_view testo)
{
    testo = SenzaSpazi(testo);
    std::size_t cifre = 0;
    const auto giorno = Numero(testo, 2, cifre);
    if (!giorno || testo.empty())
        return std::nullopt;
    const char separatore = testo.front();
    if (separatore != '/' && separatore != '-' && separatore != '.')
        return std::nullopt;
    testo.remove_prefix(1);
    const auto mese = Numero(testo, 2, cifre);
    if (!mese || testo.empty() || testo.front() != separatore)
        return std::nullopt;
    testo.remove_prefix(1);
    auto anno = Numero(testo, 4, cifre);
    // Text after the year is refused, and so is a year of one or three digits.
    if (!anno || !testo.empty() || (cifre != 2 && cifre != 4))
        return std::nullopt;
    if (cifre == 2)
        *anno += *anno < 70 ? 2000 : 1900;
    // The month is tested before GiorniDel uses it.
    if (*mese < 1 || *mese > 12 || *giorno < 1 || *giorno > GiorniDel(*mese, *anno))
        return std::nullopt;
    return Data{*anno, *mese, *giorno};
}

} // namespace brenvalo
