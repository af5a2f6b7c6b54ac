// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Codifica1252.h"

#include <algorithm>
#include <iterator>

namespace brenvalo {

namespace {

// The code page's own table: ASCII below 0x80, Latin-1 from 0xA0, and these
// for 0x80 to 0x9F, the five bytes it leaves undefined keeping their own
// value. Qt's converters give this through ICU on Linux, but on Windows,
// without ICU, they drop those five bytes.
constexpr char16_t Da80A9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// What a character outside the code page becomes, as ICU's converter makes it.
constexpr char Sostituto = 0x1A;

constexpr char16_t CodiciNonDefiniti[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool NonDefinito(QChar carattere)
{
    return std::find(std::begin(CodiciNonDefiniti), std::end(CodiciNonDefiniti),
                     carattere.unicode()) != std::end(CodiciNonDefiniti);
}

char Byte(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    if (codice < 0x80 || (codice >= 0xA0 && codice <= 0xFF))
        return char(codice);
    const char16_t* trovato = std::find(std::begin(Da80A9F), std::end(Da80A9F), codice);
    return trovato == std::end(Da80A9F) ? Sostituto : char(0x80 + (trovato - Da80A9F));
}

} // namespace

QString DecodificaTesto(const Testo& testo)
{
    QString caratteri(qsizetype(testo.size()), Qt::Uninitialized);
    std::transform(testo.begin(), testo.end(), caratteri.begin(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return QChar(byte >= 0x80 && byte < 0xA0 ? Da80A9F[byte - 0x80] : char16_t(byte));
    });
    return caratteri;
}

Testo CodificaTesto(const QString& testo)
{
    Testo byte(std::size_t(testo.size()), '\0');
    std::transform(testo.begin(), testo.end(), byte.begin(), Byte);
    return byte;
}

bool Rappresentabile(const QString& testo)
{
    // A round trip also catches a best-fit mapping, which would alter the text.
    return DecodificaTesto(CodificaTesto(testo)) == testo;
}

qsizetype NonDefiniti(const QString& testo)
{
    return std::count_if(testo.begin(), testo.end(), NonDefinito);
}

} // namespace brenvalo
