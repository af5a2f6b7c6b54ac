// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/CatalogoProva.h"

#include "datafile/FormatoDati.h"

#include <memory>
#include <random>
#include <sstream>

namespace brenvalo::prova {

// Builds catalogues from a seed or a list of records, and compares two of them whole or by a short
// hash. Records count from 1, and the loops take them in that order with the fields in the order
// of Campi, so a change of that order changes both the generated texts and the fingerprint. When
// filling, the count is set before any slot is written. DatiDi fills a catalogue through Riempi
// and has ComponiDati write it out.
void RiempiCatalogo(Schedario& schedario, std::int16_t n, std::uint32_t seme)
{
    static constexpr std::string_view alfabeto =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789  ,,.';-\r\n";
    std::mt19937 caso(seme);
    std::uniform_int_distribution<int> lunghezza(0, 20), scelta(0, 99);
    // Both bounds are included, hence the - 1. The blank and the comma stand twice in alfabeto, so
    // each comes up twice as often as a letter.
    std::uniform_int_distribution<std::size_t> lettera(0, alfabeto.size() - 1);
    std::uniform_int_distribution<int> alto(128, 255);

    schedario.ImpostaNumeroRecord(n);
    for (std::int16_t i = 1; i <= n; ++i) {
        for (const Campo f : Campi) {
            Testo t(static_cast<std::size_t>(lunghezza(caso)), ' ');
            // scelta gives 0 to 99, so the values 0 to 9 make about one character in ten a byte
            // from 128 up.
            for (char& c : t)
                c = scelta(caso) < 10 ? static_cast<char>(alto(caso)) : alfabeto[lettera(caso)];
            schedario.ScriviSlot(i, f, std::move(t));
        }
    }
}

void Riempi(Schedario& schedario, const std::vector<Scheda>& schede)
{
    // The count is a 16-bit number, so schede may hold at most 32767 records.
    schedario.ImpostaNumeroRecord(static_cast<std::int16_t>(schede.size()));
    for (std::size_t i = 0; i < schede.size(); ++i)
        for (const Campo f : Campi)
            schedario.ScriviSlot(static_cast<std::int16_t>(i + 1), f, schede[i][f]);
}

std::string DatiDi(const std::vector<Scheda>& schede)
{
    auto schedario = std::make_unique<Schedario>();
    Riempi(*schedario, schede);
    return ComponiDati(*schedario);
}

bool StessoCatalogo(const Schedario& a, const Schedario& b)
{
    // With the counts equal, the loop reads only records that both have.
    if (a.NumeroRecord() != b.NumeroRecord())
        return false;
    for (std::int16_t i = 1; i <= a.NumeroRecord(); ++i) {
        if (a.Record(i) != b.Record(i))
            return false;
    }
    return true;
}

std::string Impronta(const Schedario& schedario)
{
    // FNV-1a over the count and every field with its length.
    std::uint64_t h = 14695981039346656037ull;
    const auto mescola = [&h](std::string_view byte) {
        // Unsigned, because a byte from 128 up taken as a negative char would flip the high bits
        // of h as well.
        for (const unsigned char c : byte) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    mescola(std::to_string(schedario.NumeroRecord()));
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
        for (const Campo f : Campi) {
            const Testo& t = schedario.TestoDi(i, f);
            // The length keeps the fields apart: "ab", "c" goes in as 2:ab1:c and "a", "bc" as
            // 1:a2:bc, where the bare texts would both be abc.
            mescola(std::to_string(t.size()) + ":");
            mescola(t);
        }
    }
    std::ostringstream testo;
    testo << schedario.NumeroRecord() << ' ' << std::hex << h;
    return testo.str();
}

} // namespace brenvalo::prova
