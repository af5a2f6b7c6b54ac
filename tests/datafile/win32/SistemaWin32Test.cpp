// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What Wine can show of the Win32 side: sharing and locks between two
// processes, identity, paths of Windows' forms, the recovery copies under
// another spelling, a save held off by an open file, and kills.

#include "comandi/ComandiFile.h"
#include "core/Schedario.h"
#include "datafile/BloccoFile.h"
#include "datafile/Cartelle.h"
#include "datafile/ChiamateSistema.h"
#include "datafile/FileDati.h"
#include "datafile/IdentitaFile.h"
#include "datafile/Recupero.h"
#include "datafile/Sistema.h"
#include "tests/datafile/win32/ProcessoWin32.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

std::string Maiuscolo(std::string testo)
{
    std::transform(testo.begin(), testo.end(), testo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return testo;
}

std::string Rovescia(std::string testo)
{
    std::replace(testo.begin(), testo.end(), '/', '\\');
    return testo;
}

std::unique_ptr<Schedario> Catalogo(std::int16_t n)
{
    auto schedario = std::make_unique<Schedario>();
    RiempiCatalogo(*schedario, n, static_cast<std::uint32_t>(n));
    return schedario;
}

CodiceErrore Salva(const std::string& percorso, std::int16_t n)
{
    CanaleDati canale;
    return ScriviFileDati(canale, percorso, *Catalogo(n));
}

// The records of the file, or -1 when it does not read whole.
int Records(const std::string& percorso)
{
    Schedario schedario;
    CanaleDati canale;
    if (LeggiFileDati(canale, percorso, schedario) != NessunErrore)
        return -1;
    return StessoCatalogo(schedario, *Catalogo(schedario.NumeroRecord())) ? schedario.NumeroRecord()
                                                                          : -1;
}

// The folder lock's file, which stays in the folder.
const std::string FileBlocco = "Brenvalo.blocco";

// The names in a folder but that of the folder lock's file.
std::vector<std::string> Altre(const std::string& cartella)
{
    std::vector<std::string> voci = Voci(cartella);
    std::erase(voci, FileBlocco);
    return voci;
}

class Win32Test : public ::testing::Test {
protected:
    CartellaTemporanea cartella;
    std::string File() const { return Rovescia(cartella / "Brenvalo.Dat"); }
    std::string Precedente() const { return File() + "~"; }
    // The file holds catalogue n, its backup m, and no other file is left.
    void Attesi(int n, int m) const
    {
        EXPECT_EQ(Records(File()), n);
        EXPECT_EQ(Records(Precedente()), m);
        EXPECT_EQ(Voci(cartella.Percorso()),
                  (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~", FileBlocco}));
    }
};

} // namespace

TEST(PercorsiWin32, foldersAndNamesOfEveryFormOfPath)
{
    struct Caso {
        const char* percorso;
        const char* cartella;
        const char* nome;
    };
    const Caso casi[] = {
        {"C:\\Users\\Anna\\Brenvalo.Dat", "C:\\Users\\Anna", "Brenvalo.Dat"},
        {"C:/Users\\Anna/Brenvalo.Dat", "C:/Users\\Anna", "Brenvalo.Dat"},
        {"C:\\Brenvalo.Dat", "C:\\", "Brenvalo.Dat"},
        {"C:Brenvalo.Dat", "C:", "Brenvalo.Dat"},
        {"\\\\server\\scuola\\Brenvalo.Dat", "\\\\server\\scuola\\", "Brenvalo.Dat"},
        {"\\\\server\\scuola\\biblioteca\\Brenvalo.Dat", "\\\\server\\scuola\\biblioteca",
         "Brenvalo.Dat"},
        {"\\Brenvalo.Dat", "\\", "Brenvalo.Dat"},
        {"Brenvalo.Dat", ".", "Brenvalo.Dat"},
        {"C:\\Users\\", "C:\\Users", ""},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(CartellaDi(caso.percorso), caso.cartella) << caso.percorso;
        EXPECT_EQ(NomeDi(caso.percorso), caso.nome) << caso.percorso;
    }
    EXPECT_EQ(Unisci("C:\\", "a"), "C:\\a");
    EXPECT_EQ(Unisci("C:\\x", "a"), "C:\\x\\a");
}

// By backslashes, then under another case, which Windows opens as the same
// file: the file is replaced and its backup kept, under the names it has.
TEST_F(Win32Test, aSaveByBackslashesAndUnderAnotherCaseKeepsTheFileAndItsBackup)
{
    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    ASSERT_EQ(Salva(File(), 4), NessunErrore);
    Attesi(4, 3);
    ASSERT_EQ(Salva(Rovescia(cartella.Percorso()) + "\\BRENVALO.DAT", 5), NessunErrore);
    Attesi(5, 4);
}

TEST_F(Win32Test, identityFollowsTheFileThroughRenameAndHardLinkAndTellsFilesApart)
{
    const std::string a = Rovescia(cartella / "a.dat"), b = Rovescia(cartella / "b.dat");
    ScriviFile(a, "uno");
    ScriviFile(b, "due");
    const auto ia = IdentitaDi(a), ib = IdentitaDi(b);
    ASSERT_TRUE(ia && ib);
    EXPECT_NE(ia->inode, ib->inode) << "two files taken for one";
    EXPECT_NE(ia->dispositivo, 0u);

    Descrittore aperto;
    ASSERT_EQ(sistema::ApriInLettura(a, true, aperto), sistema::Guasto::Nessuno);
    const std::string c = Rovescia(cartella / "c.dat");
    ASSERT_TRUE(::MoveFileExA(a.c_str(), c.c_str(), 0));
    const auto aperta = IdentitaDi(aperto), rinominata = IdentitaDi(c);
    ASSERT_TRUE(aperta && rinominata);
    EXPECT_EQ(*aperta, *rinominata);
    EXPECT_EQ(aperta->inode, ia->inode);
    EXPECT_TRUE(StessoFile(aperto, c));
    EXPECT_FALSE(StessoFile(aperto, b));

    const std::string d = Rovescia(cartella / "d.dat");
    ASSERT_TRUE(::CreateHardLinkA(d.c_str(), c.c_str(), nullptr));
    EXPECT_EQ(IdentitaDi(d)->inode, ia->inode);
    EXPECT_TRUE(StessoFile(aperto, d));
}

// Another program holds the file open, as an editor does: the save fails
// with its own message, the file stays whole, and the backup, made before
// the replace, already holds what the file held.
TEST_F(Win32Test, aFileHeldOpenByAnotherProgramIsNotReplacedAndTheBackupIsKept)
{
    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    ProcessoWin32 editor({"tieni", File()});
    ASSERT_EQ(editor.Riga(), "pronto");

    EXPECT_EQ(Salva(File(), 4), ErrFileInUso);
    EXPECT_EQ(Records(File()), 3);
    EXPECT_EQ(Records(Precedente()), 3);
    EXPECT_EQ(ComandiFile::MessaggioErrore(ErrFileInUso),
              "Errore di salvataggio su file: il file è aperto in un altro programma");

    editor.Termina();
    EXPECT_EQ(Salva(File(), 4), NessunErrore);
    Attesi(4, 3);
}

// The lock another process holds is seen here, lets readers read, and goes
// with that process.
TEST_F(Win32Test, theLockOfAnotherProcessIsSeenAndGoesWithIt)
{
    const std::string copia = Rovescia(cartella / "copia.recupero");
    ScriviFile(copia, "contenuto");
    ProcessoWin32 proprietario({"blocca", copia});
    ASSERT_EQ(proprietario.Riga(), "pronto");

    Descrittore blocco;
    EXPECT_EQ(BloccaSeLibero(copia, blocco), StatoBlocco::Occupato);
    EXPECT_EQ(ContenutoFile(copia), "contenuto");
    std::string letto;
    Descrittore lettore;
    ASSERT_EQ(sistema::ApriInLettura(copia, true, lettore), sistema::Guasto::Nessuno);
    EXPECT_EQ(LeggiTutto(lettore, letto, 100), NessunErrore);
    EXPECT_EQ(letto, "contenuto");

    proprietario.Termina();
    EXPECT_EQ(BloccaSeLibero(copia, blocco), StatoBlocco::Preso);
}

// The lock of saves into a folder is a hidden file of the folder's own,
// kept there; it keeps out another process and a second save of this one,
// and goes with the process that held it.
TEST_F(Win32Test, theFolderLockKeepsOutEveryOtherHolderAndGoesWithItsProcess)
{
    using sistema::Guasto;
    const std::string percorso = Rovescia(cartella.Percorso());
    sistema::Cartella qui, seconda;
    ASSERT_EQ(sistema::ApriCartella(percorso, qui), Guasto::Nessuno);
    ASSERT_EQ(sistema::ApriCartella(percorso, seconda), Guasto::Nessuno);
    {
        ProcessoWin32 altro({"cartella", percorso});
        ASSERT_EQ(altro.Riga(), "pronto");
        EXPECT_EQ(sistema::BloccaCartella(qui), Guasto::Occupato);
    }
    ASSERT_EQ(sistema::BloccaCartella(qui), Guasto::Nessuno);
    EXPECT_EQ(sistema::BloccaCartella(seconda), Guasto::Occupato);
    sistema::SbloccaCartella(qui);
    EXPECT_EQ(sistema::BloccaCartella(seconda), Guasto::Nessuno);
    sistema::SbloccaCartella(seconda);

    const DWORD attributi = ::GetFileAttributesA((percorso + "\\" + FileBlocco).c_str());
    ASSERT_NE(attributi, INVALID_FILE_ATTRIBUTES) << "no lock file left in the folder";
    EXPECT_TRUE(attributi & FILE_ATTRIBUTE_HIDDEN);
}

// A save kept from the folder lock beyond the wait goes on without it; the
// next save, which has the lock, removes the left-overs but not that save's
// temporary file, still written, and that save ends as it should.
TEST_F(Win32Test, theSweepLeavesTheTemporaryFileOfASaveStillWriting)
{
    using sistema::Guasto;
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    const std::string avanzo = Rovescia(cartella / ".Brenvalo.Dat.a1B2c3.tmp");
    ScriviFile(avanzo, "di un salvataggio ucciso");
    sistema::Cartella tenuta;
    ASSERT_EQ(sistema::ApriCartella(Rovescia(cartella.Percorso()), tenuta), Guasto::Nessuno);
    ASSERT_EQ(sistema::BloccaCartella(tenuta), Guasto::Nessuno);
    CanaleDati senzaBlocco;
    ASSERT_EQ(senzaBlocco.ApriInScrittura(File(), {}), NessunErrore);
    ASSERT_EQ(senzaBlocco.Scrivi("prima parte, "), NessunErrore);
    sistema::SbloccaCartella(tenuta);

    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_FALSE(Esiste(avanzo));
    EXPECT_EQ(Altre(cartella.Percorso()).size(), 3u) << "the file, its backup, and one save's "
                                                        "temporary file";
    ASSERT_EQ(senzaBlocco.Scrivi("seconda parte"), NessunErrore);
    EsitoScrittura esito;
    EXPECT_EQ(senzaBlocco.ConfermaScrittura(esito), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), "prima parte, seconda parte");
    EXPECT_EQ(Records(Precedente()), 2);
}

// A copy written under one spelling of the data file is found, and read, by
// a later run under another, as Windows opens the same file by both.
TEST_F(Win32Test, theRecoveryCopyIsFoundUnderAnotherSpellingOfItsFile)
{
    ScriviFile(File(), "");
    const std::string stato = Rovescia(cartella / "stato\\Brenvalo");
    {
        ProcessoWin32 corsa({"recupero", stato, File()});
        ASSERT_EQ(corsa.Riga(), "pronto");
        Recupero durante(stato);
        const auto trovate = durante.Cerca(Maiuscolo(File()));
        EXPECT_EQ(trovate.vive, 1);
        EXPECT_TRUE(trovate.orfane.empty());
    }
    Recupero dopo(stato);
    auto trovate = dopo.Cerca(Maiuscolo(File()));
    ASSERT_EQ(trovate.orfane.size(), 1u);
    CopiaRecupero copia;
    EXPECT_EQ(dopo.Leggi(trovate.orfane[0], Maiuscolo(File()), copia), NessunErrore);
    EXPECT_EQ(copia.catalogo->NumeroRecord(), 1);
    EXPECT_EQ(dopo.Cerca(File()).orfane.size(), 0u) << "the orphan is held by the first search";
}

// A run holds its copy locked, and open, while it writes the next one over
// it, which Windows lets no plain rename do.
TEST_F(Win32Test, aRunRewritesTheCopyItHoldsLocked)
{
    const std::string stato = Rovescia(cartella / "stato");
    Recupero corsa(stato);
    StatoRecupero cambiato;
    // Each write holds other state than the one before: none is skipped.
    for (int volta = 0; volta < 3; ++volta) {
        cambiato.incompleta = volta % 2 == 1;
        ASSERT_EQ(corsa.Scrivi(File(), cambiato, "0,\r\n", volta), NessunErrore) << volta;
        EXPECT_NE(ContenutoFile(corsa.FileProprio())
                      .find(cambiato.incompleta ? "incompleta 1" : "incompleta 0"),
                  std::string::npos);
        EXPECT_EQ(Altre(stato).size(), 1u);
        Descrittore blocco;
        EXPECT_EQ(BloccaSeLibero(corsa.FileProprio(), blocco), StatoBlocco::Occupato);
    }
}

// The state folder's missing parents are made along backslashes; a copy
// set aside replaces the one set aside before, so no orphan comes back.
TEST_F(Win32Test, setAsideCopiesReplaceEachOtherAndTheFolderIsMadeAlongBackslashes)
{
    ScriviFile(File(), "");
    const std::string stato = Rovescia(cartella / "a\\b\\Brenvalo");
    for (int volta = 0; volta < 2; ++volta) {
        {
            Recupero corsa(stato);
            ASSERT_EQ(corsa.Scrivi(File(), {}, "0,\r\n", volta), NessunErrore) << volta;
        }
        Recupero dopo(stato);
        auto trovate = dopo.Cerca(File());
        ASSERT_EQ(trovate.orfane.size(), 1u) << volta;
        EXPECT_EQ(dopo.Scarta(std::move(trovate.orfane[0]), File()), NessunErrore) << volta;
        EXPECT_TRUE(Recupero(stato).Cerca(File()).orfane.empty()) << volta;
    }
    EXPECT_EQ(Altre(stato).size(), 1u);
}

// Wine keeps no ACL of its own (it makes one from the Unix mode), so the
// owner-only one is for Windows to show; the folders are Windows' own.
TEST(CartelleWin32, theStateFolderIsInLocalAppDataAndHomeIsDocuments)
{
    char locale[MAX_PATH];
    ASSERT_GT(::GetEnvironmentVariableA("LOCALAPPDATA", locale, MAX_PATH), 0u);
    EXPECT_EQ(Maiuscolo(Recupero::CartellaUtente()), Maiuscolo(std::string(locale) + "\\Brenvalo"));
    char profilo[MAX_PATH];
    ASSERT_GT(::GetEnvironmentVariableA("USERPROFILE", profilo, MAX_PATH), 0u);
    EXPECT_EQ(Maiuscolo(CartellaCasa()), Maiuscolo(std::string(profilo) + "\\Documents\\"));
    CartellaTemporanea cartella;
    EXPECT_EQ(sistema::CreaCartella(Rovescia(cartella / "propria")), sistema::Guasto::Nessuno);
    EXPECT_TRUE(EsisteCartella(cartella / "propria"));
}

// TerminateProcess at random moments of a loop of saves, catalogue n after
// n - 1: the file is always whole, and its backup the catalogue before it,
// or the same one when the kill came between the backup and the replace.
TEST_F(Win32Test, killedSavesLeaveAWholeFileAndItsBackup)
{
    ASSERT_EQ(Salva(File(), 399), NessunErrore);
    ASSERT_EQ(Salva(File(), 400), NessunErrore);
    std::mt19937 caso(27);
    for (int uccisione = 0; uccisione < 25; ++uccisione) {
        {
            ProcessoWin32 salva({"salva", File()});
            ASSERT_EQ(salva.Riga(), "pronto");
            ::Sleep(std::uniform_int_distribution<DWORD>(0, 200)(caso));
        }
        const int n = Records(File()), m = Records(Precedente());
        ASSERT_GT(n, 0) << "after kill " << uccisione;
        EXPECT_TRUE(m == n || m == (n == 1 ? 400 : n - 1)) << n << " then " << m;
    }
    // The next save removes what the killed ones left.
    const int ultimo = Records(File());
    ASSERT_EQ(Salva(File(), 7), NessunErrore);
    Attesi(7, ultimo);
}
