// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/FileCSV.h"

#include "core/Carattere1252.h"

namespace brenvalo {

namespace {

// Builds the CSV text: each catalogue text is turned from Windows-1252 into UTF-8 character by
// character, then quoted and joined into rows. Three bytes are enough, as no character of that
// code page lies above U+FFFF.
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
        // A quote goes out twice: a"b becomes "a""b".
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
    // Unsigned, so that codes from 128 up do not turn negative where char is signed.
    for (unsigned char c : testo)
        AggiungiUtf8(uscita, Carattere1252(c));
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
            // The headings are already UTF-8; converting them again would garble accented letters.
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
