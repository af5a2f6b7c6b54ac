// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Testo.h"

#include <algorithm>

namespace brenvalo {

namespace {

// Without a branch: letters and other codes alternate at random in a text,
// which a predicted branch would keep getting wrong.
unsigned char Piega(char c)
{
    const auto codice = static_cast<unsigned char>(c);
    const bool minuscola = static_cast<unsigned>(codice - 'a') < 26u;
    return static_cast<unsigned char>(codice - minuscola * ('a' - 'A'));
}

} // namespace

Testo Upper(std::string_view Parola)
{
    Testo risultato(Parola.size(), '\0');
    std::transform(Parola.begin(), Parola.end(), risultato.begin(),
                   [](char c) { return static_cast<char>(Piega(c)); });
    return risultato;
}

bool OrdineSTR(std::string_view Parola1, std::string_view Parola2)
{
    const auto n = std::min(Parola1.size(), Parola2.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = Piega(Parola1[i]);
        const auto b = Piega(Parola2[i]);
        if (a != b)
            return b < a;
    }
    return false;
}

bool ContenutoSTR(std::string_view Parola1, std::string_view Parola2)
{
    if (Parola2.size() > Parola1.size())
        return false;
    if (Parola2.empty())
        return true;
    // Starts are found by the first character in either case, without
    // folding each byte; only the places where Parola2 still fits are tried.
    const char maiuscola = static_cast<char>(Piega(Parola2.front()));
    const char minuscola =
        maiuscola >= 'A' && maiuscola <= 'Z' ? char(maiuscola + ('a' - 'A')) : maiuscola;
    const std::string_view resto = Parola2.substr(1);
    const char* const ultimo = Parola1.data() + (Parola1.size() - Parola2.size());
    for (const char* p = Parola1.data(); p <= ultimo; ++p) {
        if (*p != maiuscola && *p != minuscola)
            continue;
        std::size_t k = 0;
        while (k < resto.size() && Piega(p[1 + k]) == Piega(resto[k]))
            ++k;
        if (k == resto.size())
            return true;
    }
    return false;
}

std::string_view SenzaSpazi(std::string_view testo)
{
    while (!testo.empty() && testo.front() == ' ')
        testo.remove_prefix(1);
    while (!testo.empty() && testo.back() == ' ')
        testo.remove_suffix(1);
    return testo;
}

} // namespace brenvalo
