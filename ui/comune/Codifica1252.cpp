// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/comune/Codifica1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>

namespace brenvalo {

namespace {

constexpr const char* CodePage = "windows-1252";

// Byte values Windows-1252 assigns to no character; such a byte decodes to the control character
// of the same number, which NonDefinito looks for.
constexpr char16_t CodiciNonDefiniti[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool NonDefinito(QChar carattere)
{
    return std::find(std::begin(CodiciNonDefiniti), std::end(CodiciNonDefiniti),
                     carattere.unicode()) != std::end(CodiciNonDefiniti);
}

} // namespace

QString DecodificaTesto(const Testo& testo)
{
    QStringDecoder decodifica(CodePage);
    return decodifica.decode(QByteArrayView(testo.data(), qsizetype(testo.size())));
}

Testo CodificaTesto(const QString& testo)
{
    QStringEncoder codifica(CodePage);
    // A character without a code does not stop the encoder: a substitute takes its place, so a
    // caller that must lose nothing asks Rappresentabile first. U+0141 comes back as another
    // character, hence false.
    const QByteArray byte = codifica.encode(testo);
    return Testo(byte.constData(), std::size_t(byte.size()));
}

bool Rappresentabile(const QString& testo)
{
    // A round trip also catches a best-fit mapping, which would alter the text.
    return DecodificaTesto(CodificaTesto(testo)) == testo;
}

qsizetype NonDefiniti(const QString& testo)
{
    // Counts occurrences, not distinct codes: 0x81 twice gives 2.
    return std::count_if(testo.begin(), testo.end(), NonDefinito);
}

} // namespace brenvalo
