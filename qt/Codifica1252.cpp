// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Codifica1252.h"

#include "core/Carattere1252.h"

#include <algorithm>
#include <iterator>

namespace brenvalo {

namespace {

// What a character outside the code page becomes, as ICU's converter makes it.
constexpr char Sostituto = 0x1A;

constexpr char16_t CodiciNonDefiniti[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool NonDefinito(QChar carattere)
{
    return std::find(std::begin(CodiciNonDefiniti), std::end(CodiciNonDefiniti),
                     carattere.unicode()) != std::end(CodiciNonDefiniti);
}

// Both ways by the code page's own table (Carattere1252): Qt's converters
// give it through ICU on Linux, but on Windows, without ICU, they drop the
// five bytes it leaves undefined.
char Byte(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    if (codice < 0x80 || (codice >= 0xA0 && codice <= 0xFF))
        return char(codice);
    for (unsigned char byte = 0x80; byte < 0xA0; ++byte) {
        if (Carattere1252(byte) == codice)
            return char(byte);
    }
    return Sostituto;
}

} // namespace

QString DecodificaTesto(const Testo& testo)
{
    QString caratteri(qsizetype(testo.size()), Qt::Uninitialized);
    std::transform(testo.begin(), testo.end(), caratteri.begin(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return QChar(Carattere1252(byte));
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
    // A character outside the code page comes back as the substitute.
    return DecodificaTesto(CodificaTesto(testo)) == testo;
}

qsizetype NonDefiniti(const QString& testo)
{
    return std::count_if(testo.begin(), testo.end(), NonDefinito);
}

} // namespace brenvalo
