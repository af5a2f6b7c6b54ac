// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills a process at random moments while it writes a recovery copy, as a
// power cut would: the copy is always the old one or the new one, whole.
#include "datafile/CanaleDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"
#include "tests/support/Uccisioni.h"
#include "ui/comandi/Recupero.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

// The seeds differ so that the old and the new copy can be told apart by their contents.
constexpr std::uint32_t Semi[2] = {31, 42};

TEST(UccisioniRecupero, aKilledWriteLeavesTheOldOrTheNewCopy)
{
    CartellaTemporanea cartella;
    const std::string stato = cartella / "stato";
    const std::string dati = cartella / "Brenvalo.Dat";
    const Recupero recupero(stato);
    const std::string nome = std::filesystem::path(recupero.FileDi(dati)).filename().string();
    const auto scrittura = [&](std::uint32_t seme) {
        return std::vector<std::string>{DRIVER_RECUPERO, stato, dati,
                                        std::to_string(Schedario::MaxRecord), std::to_string(seme)};
    };
    std::unique_ptr<Schedario> cataloghi[2] = {std::make_unique<Schedario>(),
                                               std::make_unique<Schedario>()};
    for (int c = 0; c < 2; ++c)
        RiempiCatalogo(*cataloghi[c], Schedario::MaxRecord, Semi[c]);
    // This first write runs to its end: without it, a kill before the first replacement would
    // leave no copy, which the check below counts as damaged.
    ASSERT_EQ(EseguiFinoInFondo(scrittura(Semi[0])), 0);

    int attuale = 0, nuovo = 1, danneggiate = 0;
    auto letto = std::make_unique<Schedario>();
    const EsitoUccisioni esito = UccidiAlCaso(
        [&] {
            // The write is of the catalogue not on disk: with attuale 0 it is 1, and after a kill
            // that left 0 in place it is 1 again.
            nuovo = 1 - attuale;
            return scrittura(Semi[nuovo]);
        },
        [&](bool ucciso) {
            std::int64_t quando = 0;
            const bool leggibile = recupero.Leggi(dati, *letto, quando) == NessunErrore;
            // The contents decide, not ucciso, since a kill can land when the new copy is already
            // in place.
            if (leggibile && StessoCatalogo(*letto, *cataloghi[nuovo]))
                attuale = nuovo;
            else if (!leggibile || !StessoCatalogo(*letto, *cataloghi[attuale]))
                ++danneggiate;
            // A killed write may leave its temporary file behind; after a completed one no entry
            // may bear such a name, leftovers of earlier kills included.
            if (!ucciso) {
                EXPECT_EQ(attuale, nuovo) << "a completed write must leave the new copy";
                for (const auto& voce : Voci(stato))
                    EXPECT_FALSE(Canale::NomeTemporaneo(voce, nome)) << voce;
            }
        },
        200);

    std::printf("%d kills, %d damaged copies (%d writes completed, %lld us per write)\n",
                esito.uccisioni, danneggiate, esito.completati,
                static_cast<long long>(esito.durata.count()));
    // Without this, a run whose writes all finished before the kill would pass with no damaged
    // copy.
    EXPECT_GE(esito.uccisioni, 200);
    EXPECT_EQ(danneggiate, 0);
}

} // namespace
