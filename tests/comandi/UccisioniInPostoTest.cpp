// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills the program at random moments while it saves a full catalogue into
// a folder only root may write, as the user nobody, who may write the file:
// the save rewrites the file in place, so a kill may cut it short; then the
// recovery copy written before must hold the new catalogue whole.
#include "datafile/FileDati.h"
#include "datafile/Recupero.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/ComeNessuno.h"
#include "tests/support/FileProva.h"
#include "tests/support/Uccisioni.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

constexpr std::uint32_t Semi[2] = {51, 62};

TEST(UccisioniInPosto, aKilledRewriteInPlaceIsRecoveredFromTheCopy)
{
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "needs root and setpriv to act as nobody";
    CartellaTemporanea cartella, temporanea;
    const std::string file = cartella / "Brenvalo.Dat";
    const std::string stato = temporanea / "brenvalo";
    ASSERT_EQ(chown(temporanea.Percorso().c_str(), Nessuno, GruppoNessuno), 0);
    std::unique_ptr<Schedario> cataloghi[2] = {std::make_unique<Schedario>(),
                                               std::make_unique<Schedario>()};
    for (int c = 0; c < 2; ++c)
        RiempiCatalogo(*cataloghi[c], Schedario::MaxRecord, Semi[c]);
    {
        CanaleDati canale;
        ASSERT_EQ(ScriviFileDati(canale, file, *cataloghi[0]), NessunErrore);
    }
    ASSERT_EQ(chown(file.c_str(), Nessuno, GruppoNessuno), 0);
    ASSERT_EQ(chmod(cartella.Percorso().c_str(), 0555), 0);
    const auto salvataggio = [&](std::uint32_t seme) {
        return std::vector<std::string>{"/usr/bin/setpriv",
                                        "--reuid=" + std::to_string(Nessuno),
                                        "--regid=" + std::to_string(GruppoNessuno),
                                        "--clear-groups",
                                        "--",
                                        DRIVER_COMANDI,
                                        stato,
                                        "risposte",
                                        "Ok", // the backup cannot be made there
                                        "avvio",
                                        "riempi",
                                        std::to_string(Schedario::MaxRecord),
                                        std::to_string(seme),
                                        "salva"};
    };
    ASSERT_EQ(chdir(cartella.Percorso().c_str()), 0);

    int attuale = 0, nuovo = 1, danneggiate = 0, irrecuperabili = 0, tagliati = 0;
    const Recupero lettore(stato);
    auto letto = std::make_unique<Schedario>();
    const EsitoUccisioni esito = UccidiAlCaso(
        [&] {
            nuovo = 1 - attuale;
            return salvataggio(Semi[nuovo]);
        },
        [&](bool ucciso) {
            CanaleDati canale;
            const bool leggibile = LeggiFileDati(canale, file, *letto) == NessunErrore;
            const bool intero = leggibile && (StessoCatalogo(*letto, *cataloghi[0]) ||
                                              StessoCatalogo(*letto, *cataloghi[1]));
            // What the next start would offer: a copy with the new catalogue.
            // Nobody's copies, which root's own search would not trust.
            bool recuperabile = false;
            Recupero::Trovate trovate;
            if (std::filesystem::exists(stato))
                for (const auto& voce : Voci(stato))
                    if (voce.ends_with(".recupero")) // not a killed write's temporary file
                        trovate.orfane.push_back(
                            {stato + "/" + voce, Descrittore(::open((stato + "/" + voce).c_str(),
                                                                    O_RDONLY | O_CLOEXEC))});
            for (auto& orfana : trovate.orfane) {
                CopiaRecupero copia;
                if (lettore.Leggi(orfana, file, copia) != NessunErrore)
                    ++danneggiate;
                else if (StessoCatalogo(*copia.catalogo, *cataloghi[nuovo]))
                    recuperabile = true;
                else
                    ++danneggiate;
                std::filesystem::remove(orfana.file);
            }
            if (intero) {
                if (StessoCatalogo(*letto, *cataloghi[nuovo]))
                    attuale = nuovo;
            } else {
                ++tagliati;
                if (!recuperabile)
                    ++irrecuperabili;
                // As Sì and Salva at the next start would put it back.
                CanaleDati ripristino;
                EXPECT_EQ(ScriviFileDati(ripristino, file, *cataloghi[nuovo]), NessunErrore);
                std::filesystem::remove(file + "~");
                attuale = nuovo;
            }
            if (!ucciso) {
                EXPECT_EQ(attuale, nuovo) << "a completed save must leave the new catalogue";
                EXPECT_TRUE(trovate.orfane.empty()) << "a completed save keeps no copy";
                for (const auto& voce : Voci(cartella.Percorso()))
                    EXPECT_EQ(voce, "Brenvalo.Dat");
            }
        },
        200);
    chmod(cartella.Percorso().c_str(), 0755);
    chdir("/");

    std::printf("%d kills, %d damaged, %d unrecoverable (%d files cut short and recovered from "
                "the copy, %d saves completed, %lld us per save)\n",
                esito.uccisioni, danneggiate, irrecuperabili, tagliati - irrecuperabili,
                esito.completati, static_cast<long long>(esito.durata.count()));
    EXPECT_GE(esito.uccisioni, 200);
    EXPECT_EQ(danneggiate, 0);
    EXPECT_EQ(irrecuperabili, 0);
}

} // namespace
