// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Failure codes from real system calls: missing paths, refused access, a
// full disk and a read-only mount. Checks that need root skip without it.
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/ComeNessuno.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

// Calls the reader and writer on real paths, permissions and mounts, then compares the codes
// returned, the channel's state and the bytes left on disk. The tests work through the fixture's
// one channel, one store and one temporary folder, which gtest builds anew for each test. A
// channel left open refuses the next open with ErrFileGiaAperto, so the tests close it after a
// save that may have failed. Mounts go through Monta, which records them so that TearDown can
// detach them before the folder is removed.
class ErroriSistemaTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A lazy detach works even while the channel still holds a file open on the mount, as when
        // an ASSERT leaves the test early.
        for (const auto& punto : montati)
            umount2(punto.c_str(), MNT_DETACH);
    }

    // Mounts as root only; false (with the reason) when the machine refuses.
    bool Monta(const char* origine, const std::string& punto, const char* tipo,
               unsigned long opzioni, const char* dati, std::string& motivo)
    {
        // The reason goes back to the caller because GTEST_SKIP only returns from the function it
        // stands in, so the test body itself must skip.
        if (geteuid() != 0) {
            motivo = "needs root to mount";
            return false;
        }
        std::filesystem::create_directories(punto);
        if (mount(origine, punto.c_str(), tipo, opzioni, dati) != 0) {
            motivo = std::string("mount refused: ") + std::strerror(errno);
            return false;
        }
        // Recorded only once mounted, so TearDown never detaches a folder that is no mount point.
        montati.push_back(punto);
        return true;
    }

    // Refills the shared schedario, which afterwards holds what the save was given, whether or not
    // it succeeded. The channel is left as the writer leaves it.
    CodiceErrore Salva(const std::string& percorso, std::int16_t n, std::uint32_t seme)
    {
        RiempiCatalogo(*schedario, n, seme);
        return ScriviFileDati(canale, percorso, *schedario);
    }

    // Declared first and so destroyed last: the channel is gone before the folder is removed.
    CartellaTemporanea cartella;
    CanaleDati canale;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
    std::vector<std::string> montati;
};

TEST_F(ErroriSistemaTest, pathsThatNameNoFile)
{
    ScriviFile(cartella / "file.txt", "0\r\n");
    std::filesystem::create_directories(cartella / "cartella.Dat");
    // Only the first case differs between the two calls: a missing file in an existing folder
    // cannot be read, but a save creates it. A file used as a folder counts as a missing path.
    const struct {
        const char* percorso;
        CodiceErrore lettura, scrittura;
    } casi[] = {
        {"manca.Dat", ErrFileNonTrovato, NessunErrore},
        {"nessuna/Brenvalo.Dat", ErrPercorsoNonTrovato, ErrPercorsoNonTrovato},
        {"nessuna/altra/Brenvalo.Dat", ErrPercorsoNonTrovato, ErrPercorsoNonTrovato},
        {"file.txt/Brenvalo.Dat", ErrPercorsoNonTrovato, ErrPercorsoNonTrovato},
        {"cartella.Dat", ErrAccessoPercorso, ErrAccessoPercorso},
        {"cartella.Dat/", ErrAccessoPercorso, ErrAccessoPercorso},
    };
    for (const auto& caso : casi) {
        const std::string percorso = cartella / caso.percorso;
        EXPECT_EQ(LeggiFileDati(canale, percorso, *schedario), caso.lettura) << caso.percorso;
        // The save below reuses this channel without a Chiudi, so the failed read must have left
        // it closed.
        EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso) << caso.percorso;
        EXPECT_EQ(Salva(percorso, 2, 1), caso.scrittura) << caso.percorso;
        canale.Chiudi();
    }
    EXPECT_TRUE(std::filesystem::is_directory(cartella / "cartella.Dat"));
    EXPECT_EQ(ContenutoFile(cartella / "file.txt"), "0\r\n");
}

TEST_F(ErroriSistemaTest, refusedAccessAsAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // cartella is root's, 0755: nobody may read but not write in it.
    const std::string privato = cartella / "privato.Dat";
    ScriviFile(privato, "0\r\n");
    chmod(privato.c_str(), 0600);
    const std::string chiusa = cartella / "chiusa";
    std::filesystem::create_directories(chiusa);
    ScriviFile(chiusa + "/Brenvalo.Dat", "0\r\n");
    // Here the folder refuses the search, before the bits of the file inside count.
    chmod(chiusa.c_str(), 0700);
    // In a folder open to all, only the file's own bits protect it.
    const std::string aperta = cartella / "aperta";
    std::filesystem::create_directories(aperta);
    // Set by chmod because the umask may narrow the mode of a new folder.
    chmod(aperta.c_str(), 0777);
    const std::string solaLettura = aperta + "/Brenvalo.Dat";
    ScriviFile(solaLettura, "0\r\n");
    chmod(solaLettura.c_str(), 0444);

    const struct {
        const char* nome;
        std::function<CodiceErrore()> azione;
    } casi[] = {
        {"read a private file", [&] { return LeggiFileDati(canale, privato, *schedario); }},
        {"read in a closed folder",
         [&] { return LeggiFileDati(canale, chiusa + "/Brenvalo.Dat", *schedario); }},
        {"write into a folder of another user",
         [&] { return Salva(cartella / "nuovo.Dat", 2, 1); }},
        {"write over a read-only file", [&] { return Salva(solaLettura, 2, 1); }},
    };
    // The code travels as text, and an absent result becomes "not run", so a check that did not
    // take place cannot pass.
    for (const auto& caso : casi)
        EXPECT_EQ(
            ComeNessuno([&] { return testing::PrintToString(caso.azione()); }).value_or("not run"),
            testing::PrintToString(ErrPermessoNegato))
            << caso.nome;
    EXPECT_EQ(ContenutoFile(solaLettura), "0\r\n");
    EXPECT_FALSE(Esiste(cartella / "nuovo.Dat"));
    EXPECT_EQ(Voci(aperta), std::vector<std::string>{"Brenvalo.Dat"});
}

TEST_F(ErroriSistemaTest, fullDiskKeepsTheOldFile)
{
    const std::string disco = cartella / "disco";
    std::string motivo;
    if (!Monta("tmpfs", disco, "tmpfs", 0, "size=64k", motivo))
        GTEST_SKIP() << motivo;
    const std::string file = disco + "/Brenvalo.Dat";
    // 20 records at about 150 bytes take some 3 KB, well within the 64 KB.
    ASSERT_EQ(Salva(file, 20, 1), NessunErrore);
    const std::string vecchio = ContenutoFile(file);

    // About 150 KB into 64 KB: the write runs short, then fails.
    EXPECT_EQ(Salva(file, Schedario::MaxRecord, 2), ErrDiscoPieno);
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::ApertoInScrittura);
    // Checked before Chiudi, so the space is freed by the failed write itself and not by the
    // close.
    EXPECT_EQ(Voci(disco), std::vector<std::string>{"Brenvalo.Dat"})
        << "the failed write frees its space at once, and keeps no backup";
    canale.Chiudi();
    EXPECT_EQ(ContenutoFile(file), vecchio);

    // Nothing of the failed save stands in the way of the next one.
    ASSERT_EQ(Salva(file, 30, 3), NessunErrore);
    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, file, *letto), NessunErrore);
    // schedario still holds the 30 records of the last Salva, so it serves as the expected
    // content.
    EXPECT_TRUE(StessoCatalogo(*letto, *schedario));
}

TEST_F(ErroriSistemaTest, readOnlyMountRefusesTheSaveButReads)
{
    const std::string sorgente = cartella / "sorgente", punto = cartella / "sola-lettura";
    std::filesystem::create_directories(sorgente);
    RiempiCatalogo(*schedario, 5, 1);
    ASSERT_EQ(ScriviFileDati(canale, sorgente + "/Brenvalo.Dat", *schedario), NessunErrore);
    const std::string vecchio = ContenutoFile(sorgente + "/Brenvalo.Dat");

    std::string motivo;
    if (!Monta(sorgente.c_str(), punto, nullptr, MS_BIND, nullptr, motivo))
        GTEST_SKIP() << motivo;
    // Linux ignores MS_RDONLY on the first bind call, so read-only takes a second one. It binds
    // only this mount point; sorgente stays writable.
    if (mount(nullptr, punto.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "read-only remount refused: " << std::strerror(errno);

    const std::string file = punto + "/Brenvalo.Dat";
    // A read-only mount refuses root too, whatever the file's bits, both for replacing a file and
    // for creating one.
    EXPECT_EQ(Salva(file, 3, 2), ErrPermessoNegato);
    canale.Chiudi();
    EXPECT_EQ(Salva(punto + "/Nuovo.Dat", 3, 2), ErrPermessoNegato);
    canale.Chiudi();
    EXPECT_EQ(ContenutoFile(file), vecchio);

    // A separate store, since Salva left 3 records in schedario: the count of 5 can only come from
    // the file.
    auto letto = std::make_unique<Schedario>();
    EXPECT_EQ(LeggiFileDati(canale, file, *letto), NessunErrore);
    EXPECT_EQ(letto->NumeroRecord(), 5);
}

} // namespace
