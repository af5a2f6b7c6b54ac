#include "Cp1252.h"

#include <array>

namespace brenvalo {

namespace {

// Code points of the bytes 0x80..0x9F; a byte the code page leaves undefined
// stands for the C1 control of the same value.
constexpr std::array<char32_t, 32> Alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<unsigned char> InCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < Alti.size(); ++i)
        if (Alti[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one character at pos and moves pos past it; none when malformed
// (overlong forms, surrogates and values above U+10FFFF included).
std::optional<char32_t> Decodifica(std::string_view s, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(s[pos++]);
    if (b0 < 0x80)
        return b0;
    int seguenti = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        seguenti = 1;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        seguenti = 2;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        seguenti = 3;
    else
        return std::nullopt;
    constexpr char32_t minimi[] = {0, 0x80, 0x800, 0x10000};
    char32_t c = b0 & (0x7F >> (seguenti + 1));
    for (int k = 0; k < seguenti; ++k) {
        if (pos >= s.size())
            return std::nullopt;
        const auto b = static_cast<unsigned char>(s[pos++]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimi[seguenti] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

std::optional<Testo> Utf8InCp1252(std::string_view utf8)
{
    Testo t;
    t.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = Decodifica(utf8, pos);
        if (!c)
            return std::nullopt;
        const auto b = InCp1252(*c);
        if (!b)
            return std::nullopt;
        t.push_back(static_cast<char>(*b));
    }
    return t;
}

} // namespace brenvalo
