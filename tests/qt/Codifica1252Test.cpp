// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Codifica1252.h"

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

TEST(Codifica1252, everyByteSurvivesTheRoundTripThroughTheBoxes)
{
    Testo tutti;
    for (int b = 1; b < 256; ++b)
        tutti.push_back(char(b));
    const QString testo = DecodificaTesto(tutti);
    EXPECT_EQ(testo.size(), 255);
    EXPECT_TRUE(Rappresentabile(testo));
    EXPECT_EQ(CodificaTesto(testo), tutti);
    // Plain ASCII and empty texts take a shorter way; it must agree.
    for (const Testo& semplice : {Testo("Rossi, Mario (1980) ~"), Testo()}) {
        EXPECT_EQ(DecodificaTesto(semplice),
                  QString::fromLatin1(semplice.data(), qsizetype(semplice.size())));
        EXPECT_EQ(CodificaTesto(DecodificaTesto(semplice)), semplice);
    }
}

TEST(Codifica1252, bytesDecodeToTheirCodePageCharacters)
{
    const std::pair<unsigned char, char16_t> casi[] = {
        {0x01, 0x0001},
        {0x41, u'A'},
        {0x7F, 0x007F},
        {0x80, 0x20AC},
        {0x8A, 0x0160},
        {0x93, 0x201C},
        {0x94, 0x201D},
        {0x96, 0x2013},
        {0x9C, 0x0153},
        {0xA0, 0x00A0},
        {0xE0, 0x00E0},
        {0xFF, 0x00FF},
        // The five bytes the code page leaves undefined keep their own value.
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
    };
    for (const auto& [byte, carattere] : casi) {
        SCOPED_TRACE(int(byte));
        EXPECT_EQ(DecodificaTesto(Testo(1, char(byte))), QString(QChar(carattere)));
    }
}

TEST(Codifica1252, onlyCodePageCharactersAreRepresentable)
{
    const std::pair<const char*, bool> casi[] = {
        {"", true},
        {"Città € œ “x” – …", true},
        {"\u0081\u009d", true},
        {"Ā", false},
        {"Šimon Ćosić", false},
        {"Ａ", false}, // a best fit to "A" would alter the text
        {"😀", false},
        {"ok→", false},
    };
    for (const auto& [testo, atteso] : casi) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(Rappresentabile(QString::fromUtf8(testo)), atteso);
    }
}

} // namespace
