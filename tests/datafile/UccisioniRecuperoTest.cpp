// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills a process at random moments while it writes its recovery copy, as a
// power cut would: the copy is always absent, the first one or the second
// one, whole.
#include "datafile/CanaleDati.h"
#include "datafile/Recupero.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"
#include "tests/support/Uccisioni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

// The driver gets both seeds in this order, and the test draws the same two catalogues from them:
// index 0 is what the first write holds, index 1 what the second holds.
constexpr std::uint32_t Semi[2] = {31, 42};

TEST(UccisioniRecupero, aKilledWriteLeavesNoCopyOrAWholeOne)
{
    CartellaTemporanea cartella;
    const std::string stato = cartella / "stato";
    // The test itself never writes this file. The path goes to the driver, Cerca and Leggi alike,
    // so that all three speak of the same data file.
    const std::string dati = cartella / "Brenvalo.Dat";
    std::unique_ptr<Schedario> cataloghi[2] = {std::make_unique<Schedario>(),
                                               std::make_unique<Schedario>()};
    for (int c = 0; c < 2; ++c)
        RiempiCatalogo(*cataloghi[c], Schedario::MaxRecord, Semi[c]);
    // The record count and the seeds must be those used for cataloghi above; otherwise an intact
    // copy would match neither catalogue and count as damaged.
    const std::vector<std::string> scrittura = {DRIVER_RECUPERO,
                                                stato,
                                                dati,
                                                std::to_string(Schedario::MaxRecord),
                                                std::to_string(Semi[0]),
                                                std::to_string(Semi[1])};

    // Damage is counted rather than asserted on the spot, so the kills go on and the total is
    // printed before the test fails.
    int danneggiate = 0;
    const Recupero lettore(stato);
    auto letto = std::make_unique<Schedario>();
    const EsitoUccisioni esito =
        UccidiAlCaso([&] { return scrittura; },
                     [&](bool ucciso) {
                         // The run has ended: its copy, if any, is an orphan now.
                         Recupero::Trovate trovate = lettore.Cerca(dati);
                         EXPECT_EQ(trovate.vive, 0);
                         // None is a valid result here, since a kill can land before the first
                         // copy is in place. A completed run is held to exactly one further down.
                         EXPECT_LE(trovate.orfane.size(), 1u);
                         for (const auto& orfana : trovate.orfane) {
                             CopiaRecupero copia;
                             const bool leggibile =
                                 lettore.Leggi(orfana, dati, copia) == NessunErrore;
                             // The read result is tested first, so the catalogue is dereferenced
                             // for comparison only after Leggi succeeded.
                             if (!leggibile || (!StessoCatalogo(*copia.catalogo, *cataloghi[0]) &&
                                                !StessoCatalogo(*copia.catalogo, *cataloghi[1])))
                                 ++danneggiate;
                             if (!ucciso) {
                                 EXPECT_TRUE(StessoCatalogo(*copia.catalogo, *cataloghi[1]))
                                     << "a completed run must leave the second copy";
                             }
                             // Each round must start without a copy. One left here would be found
                             // again after the next run, and a run killed before writing anything
                             // would be judged by it.
                             std::filesystem::remove(orfana.file);
                         }
                         if (!ucciso) {
                             EXPECT_EQ(trovate.orfane.size(), 1u);
                             // Temporary names are looked for only after a completed run, because
                             // a killed one may have had no chance to remove its own.
                             for (const auto& voce : Voci(stato))
                                 EXPECT_EQ(voce.find(".tmp"), std::string::npos) << voce;
                         }
                     },
                     200);

    std::printf("%d kills, %d damaged copies (%d runs of two writes completed, %lld us per run)\n",
                esito.uccisioni, danneggiate, esito.completati,
                static_cast<long long>(esito.durata.count()));
    // Without enough kills, a count of zero damaged copies would prove nothing.
    EXPECT_GE(esito.uccisioni, 200);
    EXPECT_EQ(danneggiate, 0);
}

} // namespace
