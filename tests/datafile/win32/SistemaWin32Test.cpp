// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// What Wine can show of the Win32 side: sharing and locks between two
// processes, identity, paths of Windows' forms, the recovery copies under
// another spelling, a save held off by an open file, and kills.

#include "comandi/ComandiFile.h"
#include "comandi/ModelloForm1.h"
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
#include "tests/support/comandi/ServiziFinti.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

std::wstring Largo(const std::string& testo)
{
    std::wstring largo(testo.size(), L'\0');
    largo.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                              largo.data(), static_cast<int>(largo.size()))));
    return largo;
}

// The working folder for the object's lifetime, set by its wide name, as
// the Start menu entry sets it; the one before comes back afterwards.
class InCartella {
public:
    explicit InCartella(const std::string& cartella)
    {
        ::GetCurrentDirectoryW(MAX_PATH, m_prima);
        m_entrata = ::SetCurrentDirectoryW(Largo(cartella).c_str());
    }
    ~InCartella() { ::SetCurrentDirectoryW(m_prima); }
    explicit operator bool() const { return m_entrata; }

private:
    wchar_t m_prima[MAX_PATH] = {};
    bool m_entrata = false;
};

// One start of the program on the state folder stato: the commands over
// the scripted services, as the program wires them.
struct Corsa {
    explicit Corsa(const std::string& stato) : recupero(stato) {}
    std::unique_ptr<Schedario> archivio = std::make_unique<Schedario>();
    ModelloForm1 form{*archivio};
    CanaleDati canale;
    ServiziFinti servizi;
    Recupero recupero;
    ComandiFile file{form, canale, servizi, &recupero};

    void Cambia(std::int16_t n)
    {
        form.schedario() = std::move(*Catalogo(n));
        form.Modificato = true;
    }
};

// The recovery copies in a folder, by the data layer's own listing.
std::size_t Copie(const std::string& stato)
{
    const std::vector<std::string> voci = sistema::Voci(stato);
    return static_cast<std::size_t>(std::count_if(
        voci.begin(), voci.end(), [](const std::string& v) { return v.ends_with(".recupero"); }));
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

// A librarian whose profile and folder leave ASCII (the ANSI code page
// spells "Niccolò" and "Città" otherwise): the start finds the file in the
// working folder, Salva keeps its backup, the changes go to the state folder
// of that profile, a second window is told of them while the first runs,
// and a start after the first has ended, in the folder spelled in another
// case and with '/', finds the copy, recovers it and saves it.
TEST_F(Win32Test, aProfileAndFolderOutsideAsciiKeepFileBackupAndRecovery)
{
    const std::string base = Rovescia(cartella.Percorso());
    const std::string documenti = base + "\\Niccolò\\Documents\\Città";
    const std::string file = documenti + "\\Brenvalo.Dat";
    const std::string stato = base + "\\Niccolò\\AppData\\Local\\Brenvalo";
    for (const char* parte : {"\\Niccolò", "\\Niccolò\\Documents", "\\Niccolò\\Documents\\Città"})
        ASSERT_EQ(sistema::CreaCartella(base + parte), sistema::Guasto::Nessuno) << parte;
    ASSERT_EQ(Salva(file, 3), NessunErrore);

    auto prima = std::make_unique<Corsa>(stato);
    {
        const InCartella qui(documenti);
        ASSERT_TRUE(qui);
        ASSERT_EQ(prima->file.AvvioForm1(), NessunErrore);
        EXPECT_EQ(prima->form.schedario().NumeroRecord(), 3);
        prima->Cambia(4);
        ASSERT_TRUE(prima->file.Salva());
        prima->Cambia(5);
        prima->file.AggiornaRecupero();
    }
    EXPECT_EQ(Records(file), 4);
    EXPECT_EQ(Records(file + "~"), 3);
    EXPECT_EQ(Copie(stato), 1u);

    const InCartella altrove(base + "/NICCOLÒ/documents/CITTÀ");
    ASSERT_TRUE(altrove);
    {
        Corsa seconda(stato);
        ASSERT_EQ(seconda.file.AvvioForm1(), NessunErrore);
        seconda.servizi.Risposte = {RispostaOk};
        seconda.file.OffriRecupero();
        EXPECT_EQ(seconda.servizi.Chiamate, std::vector<std::string>{AltraFinestra});
    }
    // Ended as a kill ends it: the copy stays, its lock goes.
    prima.reset();
    Corsa dopo(stato);
    ASSERT_EQ(dopo.file.AvvioForm1(), NessunErrore);
    EXPECT_EQ(dopo.form.schedario().NumeroRecord(), 4);
    dopo.servizi.Risposte = {RispostaSi};
    dopo.file.OffriRecupero();
    ASSERT_EQ(dopo.servizi.Chiamate.size(), 1u);
    EXPECT_TRUE(dopo.servizi.Chiamate[0].starts_with(
        R"(MostraMessaggio("Sono state trovate modifiche non salvate di Brenvalo.Dat )"))
        << dopo.servizi.Chiamate[0];
    EXPECT_EQ(dopo.form.schedario().NumeroRecord(), 5);
    ASSERT_TRUE(dopo.file.Salva());
    EXPECT_EQ(Records(file), 5);
    EXPECT_EQ(Records(file + "~"), 4);
    EXPECT_EQ(Copie(stato), 0u);
}

// The names in a folder that are the test's own: on a real share or stick
// others may be there.
std::vector<std::string> Proprie(const std::string& cartella)
{
    std::vector<std::string> voci = sistema::Voci(cartella);
    std::erase_if(voci, [](const std::string& v) { return v.find("Prova") == std::string::npos; });
    std::sort(voci.begin(), voci.end());
    return voci;
}

// A catalogue on a share by its UNC path and at the share's root, by the
// drive letter the share is mapped to, and at the root of a USB stick's
// drive, each then named in another spelling: the folder of the file, the
// temporary file beside it (none left), the backup, the folder lock, the
// working folder there, the file's identity, and the recovery copy's key.
// Named Prova, so that a real share's catalogue is never touched.
TEST(UnitaWin32, aShareItsMappedDriveAndADriveRootKeepFileBackupLockAndCopies)
{
    const char* condivisione = std::getenv("BRENVALO_CONDIVISIONE");
    const char* mappata = std::getenv("BRENVALO_UNITA_CONDIVISA");
    const char* chiavetta = std::getenv("BRENVALO_CHIAVETTA");
    if (!condivisione || !mappata || !chiavetta)
        GTEST_SKIP() << "no share, mapped drive and stick named by BRENVALO_CONDIVISIONE, "
                        "BRENVALO_UNITA_CONDIVISA and BRENVALO_CHIAVETTA";
    const std::string unc = Rovescia(condivisione), unita = mappata, stick = chiavetta;
    // Deeper than MAX_PATH: "\\?\UNC\" for Windows.
    const std::string lunga =
        "\\Biblioteca\\" + std::string(120, 'l') + "\\" + std::string(120, 'm');
    struct Caso {
        std::string file, cartella, altro;
    };
    const Caso casi[] = {
        {unc + "\\Biblioteca\\Prova.Dat", unc + "\\Biblioteca", unita + "/biblioteca/PROVA.DAT"},
        {unc + "\\Prova.Dat", unc + "\\", Maiuscolo(unita) + "\\prova.dat"},
        {unita + "\\Biblioteca\\Prova.Dat", unita + "\\Biblioteca",
         std::string(condivisione) + "/BIBLIOTECA/prova.dat"},
        {stick + "\\Prova.Dat", stick + "\\", stick + "/PROVA.DAT"},
        {unc + lunga + "\\Prova.Dat", unc + lunga, Maiuscolo(unita + lunga) + "\\prova.dat"},
    };
    for (const std::string& cartella :
         {unc + "\\Biblioteca", unc + "\\Biblioteca\\" + std::string(120, 'l'), unc + lunga}) {
        const sistema::Guasto fatta = sistema::CreaCartella(cartella);
        ASSERT_TRUE(fatta == sistema::Guasto::Nessuno || fatta == sistema::Guasto::Esistente);
    }
    CartellaTemporanea stato;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file);
        std::ignore = sistema::Elimina(caso.file);
        std::ignore = sistema::Elimina(caso.file + "~");
        EXPECT_EQ(CartellaDi(caso.file), caso.cartella);
        ASSERT_EQ(Salva(caso.file, 3), NessunErrore);
        ASSERT_EQ(Salva(caso.file, 4), NessunErrore);
        EXPECT_EQ(Records(caso.file + "~"), 3);
        EXPECT_EQ(Proprie(caso.cartella), (std::vector<std::string>{"Prova.Dat", "Prova.Dat~"}));
        const std::vector<std::string> voci = sistema::Voci(caso.cartella);
        EXPECT_NE(std::find(voci.begin(), voci.end(), FileBlocco), voci.end());
        {
            const InCartella qui(caso.cartella);
            ASSERT_TRUE(qui);
            std::string lavoro;
            ASSERT_EQ(CartellaDiLavoro(lavoro), NessunErrore);
            EXPECT_EQ(Records(lavoro + "Prova.Dat"), 4) << lavoro;
        }
        EXPECT_EQ(IdentitaDi(caso.altro), IdentitaDi(caso.file));
        ASSERT_EQ(Recupero(stato.Percorso()).Scrivi(caso.file, {}, "0,\r\n", 1), NessunErrore);
        Recupero dopo(stato.Percorso());
        auto trovate = dopo.Cerca(caso.altro);
        ASSERT_EQ(trovate.orfane.size(), 1u);
        CopiaRecupero copia;
        EXPECT_EQ(dopo.Leggi(trovate.orfane[0], caso.altro, copia), NessunErrore);
        EXPECT_EQ(dopo.Elimina(std::move(trovate.orfane[0])), NessunErrore);
        EXPECT_EQ(sistema::Elimina(caso.file), sistema::Guasto::Nessuno);
        EXPECT_EQ(sistema::Elimina(caso.file + "~"), sistema::Guasto::Nessuno);
    }
}

// A path longer than MAX_PATH, as folders nested deep make it: Windows
// takes one only whole, prefixed with "\\?\", where no '/' or ".." is
// resolved for it; Wine takes it either way, so here the test shows that
// the forms given to the calls lead to the right files: the folders, the
// file, its backup and temporary file, the lock, and the copy's key under
// another spelling.
TEST_F(Win32Test, aPathLongerThanMaxPathKeepsFileBackupAndCopy)
{
    std::string profonda = Rovescia(cartella.Percorso());
    for (const char lettera : {'a', 'b', 'c', 'd'}) {
        profonda += "\\" + std::string(70, lettera);
        ASSERT_EQ(sistema::CreaCartella(profonda), sistema::Guasto::Nessuno) << profonda.size();
    }
    const std::string file = profonda + "\\Brenvalo.Dat";
    ASSERT_GT(file.size(), std::size_t{MAX_PATH});
    ASSERT_EQ(Salva(file, 3), NessunErrore);
    ASSERT_EQ(Salva(file, 4), NessunErrore);
    EXPECT_EQ(Records(file), 4);
    EXPECT_EQ(Records(file + "~"), 3);
    std::vector<std::string> voci = sistema::Voci(profonda);
    std::sort(voci.begin(), voci.end());
    EXPECT_EQ(voci, (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~", FileBlocco}));

    const std::string stato = profonda + "\\stato";
    ASSERT_EQ(Recupero(stato).Scrivi(file, {}, "0,\r\n", 1), NessunErrore);
    // Another case, '/' and a ".." that the prefixed form would take as a name.
    std::string altro = Maiuscolo(profonda) + "/../" + std::string(70, 'd') + "/brenvalo.dat";
    EXPECT_EQ(IdentitaDi(altro), IdentitaDi(file));
    Recupero dopo(stato);
    auto trovate = dopo.Cerca(altro);
    ASSERT_EQ(trovate.orfane.size(), 1u);
    CopiaRecupero copia;
    EXPECT_EQ(dopo.Leggi(trovate.orfane[0], altro, copia), NessunErrore);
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
