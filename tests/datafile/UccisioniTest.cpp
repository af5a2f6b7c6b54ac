// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills the driver with SIGKILL at random moments while it saves a full
// catalogue: the data file must always hold exactly the old or the new one,
// and, once a save has kept one, the backup a complete catalogue too.
#include "tests/support/Uccisioni.h"
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

constexpr int UccisioniMinime = 200;
constexpr std::uint32_t Semi[2] = {11, 22};

// Builds the driver's command line for one save. The record count and seed are the ones
// RiempiCatalogo gets in the test, so the saved file can be compared with a catalogue in memory.
std::vector<std::string> Salvataggio(const std::string& file, std::uint32_t seme)
{
    return {DRIVER_FILEDATI, "salva", file, std::to_string(Schedario::MaxRecord),
            std::to_string(seme)};
}

TEST(Uccisioni, killedSaveLeavesOldOrNewCatalogue)
{
    CartellaTemporanea cartella;
    const std::string file = cartella / "Brenvalo.Dat";
    const std::string precedente = cartella / CanaleDati::NomePrecedente("Brenvalo.Dat");
    const auto temporanei = [&cartella] {
        int n = 0;
        for (const auto& voce : Voci(cartella.Percorso()))
            n += CanaleDati::NomeTemporaneo(voce, "Brenvalo.Dat");
        return n;
    };
    std::unique_ptr<Schedario> cataloghi[2] = {std::make_unique<Schedario>(),
                                               std::make_unique<Schedario>()};
    for (int c = 0; c < 2; ++c)
        RiempiCatalogo(*cataloghi[c], Schedario::MaxRecord, Semi[c]);
    // If both seeds gave the same catalogue, old and new could not be told apart and the checks
    // below would lose their meaning.
    ASSERT_FALSE(StessoCatalogo(*cataloghi[0], *cataloghi[1]));
    // This save runs to its end, so the first kill already finds an old catalogue, index 0, to
    // preserve.
    ASSERT_EQ(EseguiFinoInFondo(Salvataggio(file, Semi[0])), 0);

    // attuale is the catalogue last found in the file, nuovo the one being saved. From 0 the run
    // saves 1: if the file still holds 0 afterwards, the next run tries 1 again; if it holds 1,
    // the next run saves 0.
    int attuale = 0, nuovo = 1, danneggiati = 0, senzaCopia = 0;
    auto letto = std::make_unique<Schedario>();
    const EsitoUccisioni esito = UccidiAlCaso(
        [&] {
            // Always the catalogue the file does not hold, as saving identical bytes again would
            // replace nothing and leave the kill nothing to interrupt.
            nuovo = 1 - attuale;
            return Salvataggio(file, Semi[nuovo]);
        },
        [&](bool ucciso) {
            CanaleDati canale;
            const bool leggibile = LeggiFileDati(canale, file, *letto) == NessunErrore;
            // What the file holds decides, not ucciso: a kill may land after the new file is in
            // place but before the process exits.
            if (leggibile && StessoCatalogo(*letto, *cataloghi[nuovo]))
                attuale = nuovo;
            else if (!leggibile || !StessoCatalogo(*letto, *cataloghi[attuale]))
                ++danneggiati;
            // The backup holds one of the two catalogues: never missing, never cut.
            const bool copiaLeggibile = LeggiFileDati(canale, precedente, *letto) == NessunErrore;
            // Either catalogue is accepted, because the kill may land before or after the backup
            // is renewed. Reusing letto is fine here, as the data file has already been compared.
            if (!copiaLeggibile ||
                (!StessoCatalogo(*letto, *cataloghi[0]) && !StessoCatalogo(*letto, *cataloghi[1])))
                ++senzaCopia;
            if (!ucciso) {
                EXPECT_EQ(attuale, nuovo) << "a completed save must leave the new catalogue";
                EXPECT_EQ(temporanei(), 0) << "temporary file left after a completed save: "
                                           << testing::PrintToString(Voci(cartella.Percorso()));
            }
        },
        UccisioniMinime);
    // A last uninterrupted save follows the kills, and whatever temporary files they left must be
    // gone after it.
    ASSERT_EQ(EseguiFinoInFondo(Salvataggio(file, Semi[1 - attuale])), 0);
    EXPECT_EQ(temporanei(), 0);

    std::printf("%d kills, %d damaged, %d without backup (%d saves completed, %lld us per save)\n",
                esito.uccisioni, danneggiati, senzaCopia, esito.completati,
                static_cast<long long>(esito.durata.count()));
    EXPECT_GE(esito.uccisioni, UccisioniMinime);
    EXPECT_EQ(danneggiati, 0);
    EXPECT_EQ(senzaCopia, 0);
}

} // namespace
