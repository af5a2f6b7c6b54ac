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
        maiuscola >= 'A' && maiuscola <= 'Z' ? maiuscola + ('a' - 'A') : maiuscola;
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

namespace {

// Windows-1252's codes 0x80 to 0x9F; 0 for the undefined ones. The others
// are Latin-1's.
constexpr char32_t Da80a9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AggiungiUtf8(std::string& uscita, char32_t c)
{
    if (c < 0x80) {
        uscita += char(c);
    } else if (c < 0x800) {
        uscita += char(0xC0 | (c >> 6));
        uscita += char(0x80 | (c & 0x3F));
    } else {
        uscita += char(0xE0 | (c >> 12));
        uscita += char(0x80 | ((c >> 6) & 0x3F));
        uscita += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string InUtf8(std::string_view testo)
{
    std::string uscita;
    for (const char byte : testo) {
        const auto codice = static_cast<unsigned char>(byte);
        char32_t c = codice;
        if (codice >= 0x80 && codice <= 0x9F)
            c = Da80a9F[codice - 0x80] ? Da80a9F[codice - 0x80] : char32_t(0xFFFD);
        AggiungiUtf8(uscita, c);
    }
    return uscita;
}

} // namespace brenvalo
