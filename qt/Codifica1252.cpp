// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Codifica1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <iterator>

namespace brenvalo {

namespace {

constexpr const char* CodePage = "windows-1252";

constexpr char16_t CodiciNonDefiniti[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool NonDefinito(QChar carattere)
{
    return std::find(std::begin(CodiciNonDefiniti), std::end(CodiciNonDefiniti),
                     carattere.unicode()) != std::end(CodiciNonDefiniti);
}

// The code page is ASCII below 0x80. Plain texts, empty ones among them,
// skip the converter, which loads ICU's conversion tables on first use.
bool Ascii(const Testo& testo)
{
    return std::all_of(testo.begin(), testo.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool Ascii(const QString& testo)
{
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Each code's character, as the converter gives it, asked once: a converter
// made for every text would cost more than the text (the loans list decodes
// thousands of texts as it sorts).
const std::array<char16_t, 256>& Caratteri1252()
{
    static const std::array<char16_t, 256> tabella = [] {
        std::array<char16_t, 256> t{};
        QStringDecoder decodifica(CodePage);
        for (int codice = 0; codice < 256; ++codice) {
            const char byte = char(codice);
            const QString carattere = decodifica.decode(QByteArrayView(&byte, 1));
            t[std::size_t(codice)] = carattere.size() == 1 ? carattere[0].unicode() : u'\uFFFD';
        }
        return t;
    }();
    return tabella;
}

} // namespace

QString DecodificaTesto(const Testo& testo)
{
    if (Ascii(testo))
        return QString::fromLatin1(testo.data(), qsizetype(testo.size()));
    const auto& caratteri = Caratteri1252();
    QString decodificato(qsizetype(testo.size()), Qt::Uninitialized);
    QChar* dove = decodificato.data();
    for (unsigned char codice : testo)
        *dove++ = QChar(caratteri[codice]);
    return decodificato;
}

Testo CodificaTesto(const QString& testo)
{
    if (Ascii(testo)) {
        const QByteArray byte = testo.toLatin1();
        return Testo(byte.constData(), std::size_t(byte.size()));
    }
    QStringEncoder codifica(CodePage);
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
    return std::count_if(testo.begin(), testo.end(), NonDefinito);
}

} // namespace brenvalo
