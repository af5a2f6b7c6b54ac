#include "Cp1252.h"

#include <gtest/gtest.h>

using namespace brenvalo;

TEST(Utf8InCp1252, mapsWhatTheCodePageHolds)
{
    struct Caso {
        std::string utf8;
        Testo cp1252;
    };
    const Caso casi[] = {
        {"", ""},
        {"Libro 3A, \"x\"", "Libro 3A, \"x\""},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"città", "citt\xE0"},
        {"PERCHÉ", "PERCH\xC9"},
        {"\u00A0\u00FF", "\xA0\xFF"},
        {"€", "\x80"},
        {"‚ƒ„…†‡ˆ‰Š‹Œ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"},
        {"Ž‘’“”•–—˜™š›œžŸ", "\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Utf8InCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Utf8InCp1252, refusesWhatItCannotHold)
{
    const std::string casi[] = {
        "\u0080",           // a C1 control the code page gives to the euro sign
        "\u009F",           // likewise, Ÿ's byte
        "o\u0151",          // ő: Latin-2, not Latin-1
        "\U0001F600",       // beyond the BMP
        "\xC3",             // cut short
        "\xE2\x82",         // cut short
        "\x80",             // a lone continuation byte
        "\xC0\x80",         // overlong NUL
        "\xE0\x80\xAF",     // overlong "/"
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xFF",
        "\xC3\x28", // a lead byte without its continuation
    };
    for (const std::string& c : casi)
        EXPECT_EQ(Utf8InCp1252(c), std::nullopt) << testing::PrintToString(c);
}
