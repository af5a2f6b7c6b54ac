// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Testo.h"

#include <gtest/gtest.h>

#include <utility>

using namespace brenvalo;

namespace {

// Windows-1252 bytes of a few accented letters.
const std::string a_grave = "\xE0", A_grave = "\xC0", E_grave = "\xC8";

struct Caso {
    std::string Parola1, Parola2;
    bool atteso;
};

} // namespace

TEST(Upper, foldsOnlyAsciiLetters)
{
    EXPECT_EQ(Upper("Pi\xF9 citt" + a_grave + ", 2a"), "PI\xF9 CITT" + a_grave + ", 2A");
    EXPECT_EQ(Upper(""), "");
    EXPECT_EQ(Upper("az{`@[AZ"), "AZ{`@[AZ");
}

TEST(OrdineSTR, firstDifferingPositionDecides)
{
    const Caso casi[] = {
        {"Pane", "Nave", true},
        {"Nave", "Pane", false},
        {"BA", "AB", true},
        {"AB", "BA", false},
        {"nave", "NAVE", false},
        {"NAVE", "nave", false},
        {"Sole", "Soletta", false},
        {"Soletta", "Sole", false},
        {"", "Sole", false},
        {"Sole", "", false},
        {"", "", false},
        {E_grave + "ra", "Zeta", true},
        {"Zeta", E_grave + "ra", false},
        {"b", "A", true},
        {"[", "z", true}, // '[' (91) sorts after the folded 'Z' (90)
    };
    for (const auto& c : casi)
        EXPECT_EQ(OrdineSTR(c.Parola1, c.Parola2), c.atteso) << c.Parola1 << " / " << c.Parola2;
}

TEST(ContenutoSTR, findsFoldedContiguousRun)
{
    const Caso casi[] = {
        {"La casa sul mare", "MARE", true},
        {"ABAC", "AC", true},
        {"citt" + a_grave, "CITT" + A_grave, false},
        {"citt" + a_grave, "CITT" + a_grave, true},
        {"mare", "mare nostro", false},
        {"", "a", false},
        {"qualsiasi", "", true},
        {"", "", true},
        {"mare", "MARE", true},
        {" mare ", " m", true},
        {"mare", " m", false},
        {"aab", "ab", true},
        {"mare", "re", true},
        {"MARE", "ma", true},
        // Codes 32 apart that are not letters stay apart, first or later.
        {"`ab", "@AB", false},
        {"x{", "X[", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ContenutoSTR(c.Parola1, c.Parola2), c.atteso) << c.Parola1 << " / " << c.Parola2;
}

// Only the blanks around a text go: those inside stay, and a tab or a
// no-break space (0xA0) is no blank.
TEST(SenzaSpazi, takesOnlyTheBlanksAroundTheText)
{
    const std::pair<std::string, std::string> casi[] = {
        {"3A", "3A"}, {"  3A ", "3A"},      {"3 A", "3 A"},     {"   ", ""},
        {"", ""},     {"\t3A\t", "\t3A\t"}, {"\xA0x", "\xA0x"}, {" Citt\xE0 ", "Citt\xE0"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(SenzaSpazi(testo), atteso) << '"' << testo << '"';
}
