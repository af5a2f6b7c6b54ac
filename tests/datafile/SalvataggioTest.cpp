// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FileDati.h"
#include "datafile/FormatoDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/ComeNessuno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

class SalvataggioTest : public ::testing::Test {
protected:
    // Saves the small catalogue drawn from seme to percorso.
    CodiceErrore Salva(const std::string& percorso, std::uint32_t seme)
    {
        RiempiCatalogo(*schedario, 3, seme);
        const auto codice = ScriviFileDati(canale, percorso, *schedario);
        canale.Chiudi();
        return codice;
    }

    // The bytes the writer lays out for that catalogue.
    std::string Atteso(std::uint32_t seme)
    {
        auto s = std::make_unique<Schedario>();
        RiempiCatalogo(*s, 3, seme);
        return ComponiDati(*s);
    }

    std::string File() const { return cartella / "Brenvalo.Dat"; }
    std::string Precedente() const { return cartella / CanaleDati::NomePrecedente("Brenvalo.Dat"); }

    CartellaTemporanea cartella;
    CanaleDati canale;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
};

TEST_F(SalvataggioTest, eachSaveKeepsTheFileItReplaces)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    EXPECT_FALSE(Esiste(Precedente())) << "a first save has no previous version";

    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(1));

    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(3));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(2));
    EXPECT_EQ(Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~"}));
}

TEST_F(SalvataggioTest, previousVersionThatCannotBeKeptDoesNotStopTheSave)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    std::filesystem::create_directories(Precedente() + "/occupato");
    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_TRUE(std::filesystem::is_directory(Precedente() + "/occupato"));
}

TEST_F(SalvataggioTest, permissionBitsOfTheTargetAreKept)
{
    const mode_t umaskPrima = umask(022);
    for (const mode_t modo : {0600, 0640, 0644, 0666, 0604}) {
        ScriviFile(File(), "0\r\n");
        ASSERT_EQ(chmod(File().c_str(), modo), 0);
        ASSERT_EQ(Salva(File(), 1), NessunErrore);
        struct stat st;
        ASSERT_EQ(stat(File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, modo) << std::oct << modo;
    }
    umask(umaskPrima);
}

// A new file is made as editors make theirs, 0666 less the umask: a shared
// school account with umask 002 leaves it writable by the group.
TEST_F(SalvataggioTest, aNewFileTakesTheModeTheUmaskLeaves)
{
    for (const mode_t maschera : {022, 002}) {
        std::filesystem::remove(File());
        const mode_t prima = umask(maschera);
        const CodiceErrore codice = Salva(File(), 1);
        umask(prima);
        ASSERT_EQ(codice, NessunErrore);
        struct stat st;
        ASSERT_EQ(stat(File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~maschera) << "umask " << std::oct << maschera;
    }
}

TEST_F(SalvataggioTest, symlinkIsWrittenThroughAndStaysALink)
{
    std::filesystem::create_directories(cartella / "reale");
    const std::string reale = cartella / "reale/Catalogo.Dat";
    ScriviFile(reale, "0\r\n");
    // A relative link to a second, absolute link to the file.
    ASSERT_EQ(symlink(reale.c_str(), (cartella / "reale/assoluto").c_str()), 0);
    ASSERT_EQ(symlink("reale/assoluto", File().c_str()), 0);

    ASSERT_EQ(Salva(File(), 4), NessunErrore);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "reale/assoluto"));
    EXPECT_EQ(ContenutoFile(reale), Atteso(4));
    EXPECT_EQ(ContenutoFile(reale + "~"), "0\r\n");
    EXPECT_FALSE(Esiste(Precedente()));

    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    EXPECT_TRUE(StessoCatalogo(*letto, *schedario));
}

TEST_F(SalvataggioTest, danglingSymlinkCreatesItsTarget)
{
    ASSERT_EQ(symlink("nuovo.Dat", File().c_str()), 0);
    ASSERT_EQ(Salva(File(), 5), NessunErrore);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(ContenutoFile(cartella / "nuovo.Dat"), Atteso(5));
}

// Renaming over anything but a regular file would destroy it. A FIFO is
// never opened in a way that waits for its other end: the save, the read and
// Salva's look at the file's version run in a child that an alarm ends,
// far beyond what the calls take.
TEST_F(SalvataggioTest, targetThatIsNoRegularFileIsRefusedAndKept)
{
    ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
    std::optional<std::string> fifo;
    try {
        fifo = InUnFiglio(
            [] {
                alarm(10);
                return true;
            },
            [this] {
                const CodiceErrore salva = Salva(File(), 1);
                const CodiceErrore leggi = LeggiFileDati(canale, File(), *schedario);
                return testing::PrintToString(salva) + " " + testing::PrintToString(leggi) + " " +
                       std::to_string(canale.StatoCanale()) + " " +
                       (VersioneDi(File()) == VersioneFile{} ? "none" : "a version");
            });
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << "blocked on the FIFO: " << e.what();
    }
    const std::string rifiutato = testing::PrintToString(ErrAccessoPercorso);
    EXPECT_EQ(fifo,
              rifiutato + " " + rifiutato + " " + std::to_string(CanaleDati::Chiuso) + " none");
    EXPECT_TRUE(std::filesystem::is_fifo(File()));

    const std::string cartellaDati = cartella / "cartella.Dat";
    std::filesystem::create_directories(cartellaDati + "/dentro");
    EXPECT_EQ(Salva(cartellaDati, 1), ErrAccessoPercorso);
    EXPECT_TRUE(std::filesystem::is_directory(cartellaDati + "/dentro"));

    ASSERT_EQ(symlink("cartella.Dat", (cartella / "collegamento.Dat").c_str()), 0);
    EXPECT_EQ(Salva(cartella / "collegamento.Dat", 1), ErrAccessoPercorso);
    EXPECT_TRUE(std::filesystem::is_directory(cartellaDati + "/dentro"));
    EXPECT_EQ(Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "cartella.Dat", "collegamento.Dat"}));
}

// What killed saves leave, and a link a hostile hand might put in the place
// of one, go with the next save; names that only look alike stay.
TEST_F(SalvataggioTest, leftoverTemporaryFilesAreRemovedNotFollowed)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    const std::string estraneo = cartella / "estraneo";
    ScriviFile(estraneo, "da non toccare");
    for (const char* avanzo :
         {".Brenvalo.Dat.tmp", ".Brenvalo.Dat.a1B2c3.tmp", ".Brenvalo.Dat~.Zz9yX8.tmp"})
        ScriviFile(cartella / avanzo, "resto di un salvataggio interrotto");
    ASSERT_EQ(symlink(estraneo.c_str(), (cartella / ".Brenvalo.Dat.LINK00.tmp").c_str()), 0);
    const std::vector<std::string> simili = {".Altro.Dat.a1B2c3.tmp", ".Brenvalo.Dat.corto.tmp",
                                             "Brenvalo.Dat.tmp"};
    for (const auto& nome : simili)
        ScriviFile(cartella / nome, "mio");

    ASSERT_EQ(Salva(File(), 2), NessunErrore);

    std::vector<std::string> attese = simili;
    attese.insert(attese.end(), {"Brenvalo.Dat", "Brenvalo.Dat~", "estraneo"});
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(Voci(cartella.Percorso()), attese);
    EXPECT_EQ(ContenutoFile(estraneo), "da non toccare");
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
}

TEST_F(SalvataggioTest, closingDuringAWriteAbandonsIt)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    ASSERT_EQ(canale.ApriInScrittura(File()), NessunErrore);
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::ApertoInScrittura);
    EXPECT_EQ(canale.Percorso(), File());
    ASSERT_EQ(canale.Scrivi("0\r\n"), NessunErrore);
    EXPECT_EQ(Voci(cartella.Percorso()).size(), 2u) << "the file and its temporary one";
    canale.Chiudi();
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_EQ(ContenutoFile(File()), Atteso(1));
}

// Another process that holds the folder's lock beyond the wait (a save stuck
// on a dead device) delays a save by the wait and no more; the save then goes
// on without the lock, so it leaves the temporary files of others alone.
TEST_F(SalvataggioTest, aFolderLockHeldTooLongDelaysTheSaveOnlyByTheWait)
{
    using namespace std::chrono_literals;
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    const std::string altrui = cartella / ".Brenvalo.Dat.a1B2c3.tmp";
    ScriviFile(altrui, "del salvataggio che tiene la cartella");

    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t altro = fork();
    ASSERT_GE(altro, 0);
    if (altro == 0) {
        const int fd = open(cartella.Percorso().c_str(), O_RDONLY | O_DIRECTORY);
        const char preso = fd >= 0 && flock(fd, LOCK_EX) == 0 ? '1' : '0';
        // Held well beyond the wait, yet not for ever: a save that waited
        // for it all the same fails the test instead of hanging it.
        if (write(tubo[1], &preso, 1) == 1)
            std::this_thread::sleep_for(CanaleDati::AttesaCartella + 3s);
        _exit(0);
    }
    close(tubo[1]);
    char preso = '0';
    const bool letto = read(tubo[0], &preso, 1) == 1;
    close(tubo[0]);

    const auto inizio = std::chrono::steady_clock::now();
    const CodiceErrore codice = letto && preso == '1' ? Salva(File(), 2) : CodiceErrore{-1};
    const auto durata = std::chrono::steady_clock::now() - inizio;
    kill(altro, SIGKILL);
    waitpid(altro, nullptr, 0);

    ASSERT_TRUE(letto && preso == '1') << "the other process could not lock the folder";
    EXPECT_EQ(codice, NessunErrore);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(durata).count();
    EXPECT_GE(durata, CanaleDati::AttesaCartella) << "saved after " << ms << " ms, without waiting";
    EXPECT_LT(durata, CanaleDati::AttesaCartella + 1500ms) << "saved after " << ms << " ms";
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(1));
    EXPECT_TRUE(Esiste(altrui)) << "another save's temporary file was removed without the lock";
}

// A save told the version of the file it read replaces only that: what the
// file became since is checked under the folder lock, just before the
// replace, and a change leaves the file and its backup as they were.
TEST_F(SalvataggioTest, aSaveReplacesOnlyTheVersionItWasTold)
{
    const struct {
        const char* nome;
        bool conFile; // the file is there when the save reads it
        std::function<void(const std::string&)> cambia;
        CodiceErrore atteso;
    } casi[] = {
        {"as read", true, [](const std::string&) {}, NessunErrore},
        {"saved by another", true, [this](const std::string& f) { ScriviFile(f, Atteso(5)); },
         ErrFileModificato},
        {"the same bytes under a new inode", true,
         [this](const std::string& f) {
             ScriviFile(f + ".nuovo", Atteso(1));
             std::filesystem::rename(f + ".nuovo", f);
         },
         NessunErrore},
        {"removed", true, [](const std::string& f) { std::filesystem::remove(f); },
         ErrFileModificato},
        {"first saved by another", false,
         [this](const std::string& f) { ScriviFile(f, Atteso(5)); }, ErrFileModificato},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(Precedente());
        if (c.conFile) {
            ASSERT_EQ(Salva(File(), 1), NessunErrore);
        }
        const VersioneFile letta = VersioneDi(File());
        c.cambia(File());
        const std::string prima = Esiste(File()) ? ContenutoFile(File()) : "";

        RiempiCatalogo(*schedario, 3, 2);
        const CodiceErrore codice =
            ScriviFileDati(canale, File(), *schedario, nullptr, {}, {.attesa = letta});
        canale.Chiudi();

        EXPECT_EQ(codice, c.atteso);
        if (codice == NessunErrore) {
            EXPECT_EQ(ContenutoFile(File()), Atteso(2));
            continue;
        }
        EXPECT_EQ(Esiste(File()) ? ContenutoFile(File()) : "", prima);
        EXPECT_FALSE(Esiste(Precedente())) << "no backup of a file the save did not replace";
        EXPECT_EQ(Voci(cartella.Percorso()), Esiste(File())
                                                 ? std::vector<std::string>{"Brenvalo.Dat"}
                                                 : std::vector<std::string>{});
    }
}

// Two programs that read the same file save at once, the second opening
// while the first holds the folder: however the two interleave, one
// catalogue is in the file and the other save is told the file changed,
// never replacing the first's without a word.
TEST_F(SalvataggioTest, ofTwoSavesAtOnceTheSecondFindsTheFirstsFile)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    const VersioneFile letta = VersioneDi(File());
    RiempiCatalogo(*schedario, 3, 2);
    const std::string primo = ComponiDati(*schedario);
    ASSERT_EQ(canale.ApriInScrittura(File(), {.attesa = letta}), NessunErrore);
    ASSERT_EQ(canale.Scrivi(primo), NessunErrore);

    CodiceErrore secondo = NessunErrore;
    std::thread altro([&] {
        CanaleDati suo;
        auto suoi = std::make_unique<Schedario>();
        RiempiCatalogo(*suoi, 3, 3);
        secondo = ScriviFileDati(suo, File(), *suoi, nullptr, {}, {.attesa = letta});
    });
    EsitoScrittura esito;
    const CodiceErrore codice = canale.ConfermaScrittura(esito);
    canale.Chiudi();
    altro.join();

    ASSERT_NE(codice == NessunErrore, secondo == NessunErrore)
        << "first " << codice << ", second " << secondo;
    EXPECT_EQ(codice == NessunErrore ? secondo : codice, ErrFileModificato);
    EXPECT_EQ(ContenutoFile(File()), codice == NessunErrore ? primo : Atteso(3));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(1));
}

// Browsing marks the catalogue modified, so a save often has nothing new:
// it must not rotate the only earlier version out of the backup.
TEST_F(SalvataggioTest, theSameBytesAreNotWrittenAgain)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    const auto prima = IdentitaDi(File());
    const auto backupPrima = IdentitaDi(Precedente());

    EsitoScrittura esito;
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario, &esito), NessunErrore);
    EXPECT_TRUE(esito.invariato);
    EXPECT_EQ(esito.versione.identita, prima);
    EXPECT_EQ(IdentitaDi(File()), prima);
    EXPECT_EQ(IdentitaDi(Precedente()), backupPrima);
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(1));
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso);

    // A different catalogue of the same length is written.
    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(3));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(2));
}

TEST_F(SalvataggioTest, aWriteReportsTheFileItPutInPlace)
{
    EsitoScrittura esito;
    RiempiCatalogo(*schedario, 3, 1);
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario, &esito), NessunErrore);
    EXPECT_FALSE(esito.invariato);
    EXPECT_EQ(esito.copiaNonAggiornata, "") << "there was no earlier file to keep";
    ASSERT_TRUE(esito.versione.identita);
    EXPECT_EQ(esito.versione.identita, IdentitaDi(File()));
    EXPECT_EQ(esito.versione.identita->dimensione,
              static_cast<std::int64_t>(ContenutoFile(File()).size()));
    EXPECT_EQ(esito.versione, VersioneDi(File())) << "the digest of the bytes written";
}

// The file comes first: a backup that cannot be brought up to date stops
// nothing, keeps what it held, and is reported.
TEST_F(SalvataggioTest, aBackupThatCannotBeMadeIsReportedAndTheFileStillSaved)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    std::filesystem::create_directories(Precedente() + "/occupato");
    RiempiCatalogo(*schedario, 3, 2);
    EsitoScrittura esito;
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario, &esito), NessunErrore);
    EXPECT_EQ(esito.copiaNonAggiornata, "Brenvalo.Dat~");
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_TRUE(std::filesystem::is_directory(Precedente() + "/occupato"));
    EXPECT_EQ(Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~"}));
}

// A save by root keeps a user's file theirs; an unprivileged user, who
// may not give a file away, still saves.
TEST_F(SalvataggioTest, theReplacedFilesOwnerIsKept)
{
    chmod(cartella.Percorso().c_str(), 0777);
    ScriviFile(File(), "0\r\n");
    chmod(File().c_str(), 0666);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(File().c_str(), Nessuno, GruppoNessuno), 0);
        ASSERT_EQ(Salva(File(), 1), NessunErrore);
        struct stat st;
        ASSERT_EQ(stat(File().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Nessuno);
        EXPECT_EQ(st.st_gid, GruppoNessuno);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        ASSERT_EQ(chown(File().c_str(), 0, 0), 0);
    }
    const auto comeNessuno = ComeNessuno([this] {
        RiempiCatalogo(*schedario, 3, 2);
        CanaleDati suo;
        return testing::PrintToString(ScriviFileDati(suo, File(), *schedario));
    });
    if (!comeNessuno)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*comeNessuno, testing::PrintToString(NessunErrore));
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
}

} // namespace
