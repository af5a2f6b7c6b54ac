// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/FileCSV.h"

namespace brenvalo {

namespace {

// Windows-1252 where it differs from Latin-1: the codes 0x80 to 0x9F.
constexpr char32_t Da80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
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

void AggiungiCampo(std::string& uscita, const std::string& utf8)
{
    uscita += '"';
    for (char c : utf8) {
        if (c == '"')
            uscita += '"';
        uscita += c;
    }
    uscita += '"';
}

} // namespace

std::string Utf8Da1252(const Testo& testo)
{
    std::string uscita;
    uscita.reserve(testo.size());
    for (unsigned char c : testo)
        AggiungiUtf8(uscita, c >= 0x80 && c <= 0x9F ? Da80a9F[c - 0x80] : char32_t(c));
    return uscita;
}

std::string ComponiCSV(const std::vector<std::string>& intestazioni,
                       const std::vector<std::vector<Testo>>& righe)
{
    std::string uscita = "\xEF\xBB\xBF";
    auto riga = [&uscita](const std::vector<std::string>& campi, bool converti) {
        for (std::size_t i = 0; i < campi.size(); ++i) {
            if (i > 0)
                uscita += ';';
            AggiungiCampo(uscita, converti ? Utf8Da1252(campi[i]) : campi[i]);
        }
        uscita += "\r\n";
    };
    riga(intestazioni, false);
    for (const auto& r : righe)
        riga(r, true);
    return uscita;
}

} // namespace brenvalo
