// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/DiscoSenzaRiserva.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>

#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>

using namespace brenvalo;
namespace fs = std::filesystem;

namespace {

std::string Messaggio(const std::string& testo)
{
    return "MostraMessaggio(\"" + testo + "\", IconaErrore, PulsanteOk, \"Errore\")";
}

const std::string Caricamento = Messaggio("Errore di caricamento del file");
const std::string Salvataggio = Messaggio("Errore di salvataggio su file");
const std::string GiaAperto = Messaggio("File già aperto");
const std::string Percorso = Messaggio("Impossibile trovare il percorso");
const std::string Formato = Messaggio("Formato del file non valido");
const std::string DiscoPieno = Messaggio("Disco pieno");
const std::string Estensione = Messaggio("L'estensione del file deve essere .dat");
const std::string Sovrascrivere =
    R"(MostraMessaggio("Sovrascrivere il file già esistente?", IconaDomanda, PulsantiSiNo, "Salva"))";
std::string DomandaSalva(const std::string& testo)
{
    return "MostraMessaggio(\"" + testo + "\", IconaDomanda, PulsantiSiNoPredefinitoNo, \"Salva\")";
}

std::string NonLettoPerIntero(const std::string& nome)
{
    return DomandaSalva("Il file " + nome +
                        " non è stato letto per intero: salvando, i dati che non è stato "
                        "possibile leggere andranno persi. Vuoi sovrascriverlo?");
}

const std::string ApriSalvando =
    R"(MostraMessaggio("Vuoi salvare prima di aprire un altro catalogo?", IconaDomanda, PulsantiSiNoAnnulla, "Apri"))";

std::string Dialogo(const char* show, const fs::path& cartella, const std::string& nome)
{
    std::string initDir = cartella.string();
    if (initDir.back() != '/')
        initDir += '/';
    return std::string(show) + "(InitDir=" + initDir + ", FileName=" + nome +
           ", DefaultExt=.dat, Filter=*.dat|*.dat, CancelError=1)";
}

// The dialog calls as the fake logs them, opening in cartella with nome.
std::string ShowOpen(const fs::path& cartella, const std::string& nome = "Brenvalo.Dat")
{
    return Dialogo("ShowOpen", cartella, nome);
}

std::string ShowSave(const fs::path& cartella, const std::string& nome = "Brenvalo.Dat")
{
    return Dialogo("ShowSave", cartella, nome);
}

const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");
const Scheda Tre = Libro("Carducci", "Tre", "3");

// A fresh folder as the working directory, a started window over it
// (without a data file), and a second folder beside the first.
class ComandiFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(altrove);
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    }
    void TearDown() override { EXPECT_EQ(b.servizi.RisposteAvanzate(), ""); }

    // Three records, record 2 on display, changes unsaved.
    void Sfoglia()
    {
        b.Riempi({Uno, Due, Tre});
        b.form.Modalita = ModoVisualizza;
        b.form.ImpostaVista(VistaScorrimento);
        b.archivio->ImpostaRecordCorrente(2);
        b.form.MostraRecord(2);
    }

    CartellaDiProva cartella;
    Banco b;
    const fs::path altrove = cartella.Percorso() / "altrove";
};

} // namespace

TEST(MessaggioErrore, theTableAndNothingElse)
{
    // By number too: the names must keep the numbers the messages are known by.
    const struct {
        int numero;
        CodiceErrore codice;
        const char* testo;
    } tabella[] = {
        {55, ErrFileGiaAperto, "File già aperto"},
        {57, ErrIOPeriferica, "Errore I/O periferica"},
        {61, ErrDiscoPieno, "Disco pieno"},
        {71, ErrDiscoNonPronto, "Disco non pronto"},
        {76, ErrPercorsoNonTrovato, "Impossibile trovare il percorso"},
        {288, ErrDispositivoNonPronto, "Disco non pronto"},
        {321, ErrFormatoNonValido, "Formato del file non valido"},
        {525, ErrAccessoDati, "Errore di accesso ai dati"},
        {31036, ErrSalvataggio, "Errore di salvataggio su file"},
        {31037, ErrCaricamento, "Errore di caricamento del file"},
    };
    for (const auto& riga : tabella) {
        EXPECT_EQ(riga.codice, CodiceErrore{riga.numero});
        EXPECT_EQ(ComandiFile::MessaggioErrore(riga.codice), riga.testo) << riga.codice;
    }
    for (int numero : {0, 53, 54, 56, 62, 70, 75, 77, 287, 31035, 32755})
        EXPECT_EQ(ComandiFile::MessaggioErrore(CodiceErrore{numero}), std::nullopt) << numero;
    EXPECT_EQ(ErrAnnullato, CodiceErrore{32755});
    EXPECT_EQ(ErrFileModificato, CodiceErrore{31039});
}

TEST_F(ComandiFileTest, startWithoutADataFileIsSilentAndEmpty)
{
    EXPECT_EQ(b.archivio->NumeroRecord(), 0);
    EXPECT_EQ(b.form.NomeFile, "Brenvalo.Dat");
    EXPECT_EQ(b.form.Percorso, cartella / "Brenvalo.Dat");
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.form.Vista(), VistaNascosta);
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
}

TEST_F(ComandiFileTest, startReadsBrenvaloDatAndClearsModificato)
{
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Uno, Due}));
    b.form.Modificato = true;
    EXPECT_EQ(b.file.AvvioForm1(), NessunErrore);
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due}));
    EXPECT_EQ(b.archivio->RecordCorrente(), 0);
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
}

TEST_F(ComandiFileTest, theRootFolderGetsNoSecondSlash)
{
    if (fs::exists("/Brenvalo.Dat"))
        GTEST_SKIP() << "/Brenvalo.Dat exists on this machine";
    fs::current_path("/");
    EXPECT_EQ(b.file.CaricamentoIniziale(), NessunErrore);
    EXPECT_EQ(b.form.Percorso, "/Brenvalo.Dat");
}

// A data file that is there but cannot be read whole: nothing shows during
// the load, the window reports it once on screen, and the channel the reader
// left open makes the next Salva fail with "File già aperto". The one after
// that asks before it replaces a file that held more than the store took
// in: No writes nothing and the question comes again, Sì writes.
TEST_F(ComandiFileTest, aDamagedDataFileAtStartIsReportedAndItsChannelStaysOpen)
{
    struct Caso {
        const char* nome;
        std::string contenuto;
        std::string messaggio;
        std::int16_t numero;
        bool chiede;
    };
    const Caso casi[] = {
        {"empty", "", Caricamento, 0, false},
        {"count 3, two records", DatiDi({Uno, Due}).replace(0, 1, "3"), Caricamento, 3, true},
        {"a count that is no number", "tre\r\n", Formato, 0, true},
        {"records beyond the count", DatiDi({Uno, Due}).replace(0, 1, "1"), Caricamento, 1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        Banco banco;
        ScriviFile(sua / "Brenvalo.Dat", c.contenuto);

        const CodiceErrore codice = banco.file.AvvioForm1();

        EXPECT_NE(codice, NessunErrore);
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{});
        EXPECT_EQ(banco.archivio->NumeroRecord(), c.numero);
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::ApertoInLettura);

        banco.servizi.Risposte = {RispostaOk, RispostaOk};
        banco.file.SegnalaCaricamentoFallito(codice);
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{c.messaggio});
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::ApertoInLettura);

        banco.form.Modificato = true;
        EXPECT_FALSE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, (std::vector<std::string>{c.messaggio, GiaAperto}));
        EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat"), c.contenuto);
        EXPECT_TRUE(banco.form.Modificato);
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);

        const std::vector<std::string> domanda =
            c.chiede ? std::vector<std::string>{NonLettoPerIntero("Brenvalo.Dat")}
                     : std::vector<std::string>{};
        if (c.chiede) {
            banco.servizi.Chiamate.clear();
            banco.servizi.Risposte = {RispostaNo};
            EXPECT_FALSE(banco.file.Salva());
            EXPECT_EQ(banco.servizi.Chiamate, domanda);
            EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat"), c.contenuto);
            EXPECT_TRUE(banco.form.Modificato);
            EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
            banco.servizi.Risposte = {RispostaSi};
        }
        banco.servizi.Chiamate.clear();
        EXPECT_TRUE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, domanda);
        EXPECT_FALSE(banco.form.Modificato);
        // Once written, the file holds what the store does: no more questions.
        banco.form.Modificato = true;
        banco.servizi.Chiamate.clear();
        EXPECT_TRUE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{});
        EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat").substr(0, 3),
                  std::to_string(c.numero) + "\r\n");
    }
}

// Every record whole, only the empty line that ends the last one missing, as
// some editors leave a file: nothing was lost, so neither the start nor Apri
// says anything, the channel is closed, and Salva writes the file whole.
TEST_F(ComandiFileTest, aFileMissingOnlyItsLastEmptyLineLoadsWithoutAMessage)
{
    const std::string senzaUltimaRiga = DatiDi({Uno, Due}).substr(0, DatiDi({Uno, Due}).size() - 2);
    {
        CartellaDiProva sua;
        Banco banco;
        ScriviFile(sua / "Brenvalo.Dat", senzaUltimaRiga);
        EXPECT_EQ(banco.file.AvvioForm1(), NessunErrore);
        EXPECT_EQ(banco.Contenuto(), (std::vector<Scheda>{Uno, Due}));
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
        banco.form.Modificato = true;
        EXPECT_TRUE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{});
        EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat"), DatiDi({Uno, Due}));
    }
    ScriviFile(altrove / "Altro.dat", senzaUltimaRiga);
    b.servizi.ScegliFile(altrove / "Altro.dat");
    b.file.Apri();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{ShowOpen(cartella.Percorso())});
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due}));
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
}

TEST_F(ComandiFileTest, salvaWritesTheWorkingFolderFileAndKeepsTheDisplay)
{
    Sfoglia();
    b.form.Modificato = true;
    EXPECT_TRUE(b.file.Salva());
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Uno, Due, Tre}));
    EXPECT_EQ(b.form.Percorso, cartella / "Brenvalo.Dat");
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.form.Vista(), VistaScorrimento);
    EXPECT_EQ(b.Riquadri(), Due);
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
}

TEST_F(ComandiFileTest, apriReadsTheChosenFileAndSalvaThenWritesIt)
{
    ScriviFile(altrove / "Altro.dat", DatiDi({Tre, Uno}));
    Sfoglia();
    b.form.Modificato = false;
    b.form.Modalita = ModoTrova;
    b.servizi.ScegliFile(altrove / "Altro.dat");

    b.file.Apri();

    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{ShowOpen(cartella.Percorso())});
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Tre, Uno}));
    EXPECT_EQ(b.form.Vista(), VistaNascosta);
    EXPECT_EQ(b.form.Modalita, ModoTrova);
    EXPECT_EQ(b.archivio->RecordCorrente(), 2);
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.form.NomeFile, "Altro.dat");
    EXPECT_EQ(b.form.Percorso, altrove / "Altro.dat");
    EXPECT_EQ(fs::current_path(), altrove);
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);

    b.archivio->ScriviSlot(1, Campo::Note, "cambiata");
    EXPECT_TRUE(b.file.Salva());
    EXPECT_EQ(ContenutoFile(altrove / "Altro.dat"), DatiDi({[] {
                                                                Scheda s = Tre;
                                                                s[Campo::Note] = "cambiata";
                                                                return s;
                                                            }(),
                                                            Uno}));
    EXPECT_FALSE(fs::exists(cartella / "Brenvalo.Dat"));
}

TEST_F(ComandiFileTest, cancelledDialogsEndSilently)
{
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "Salva con nome" : "Apri");
        Sfoglia();
        b.form.Modificato = false;
        b.servizi.Chiamate.clear();
        b.servizi.AnnullaDialogo();

        salva ? b.file.SalvaConNome() : b.file.Apri();

        EXPECT_EQ(b.servizi.Chiamate,
                  std::vector<std::string>{salva ? ShowSave(cartella.Percorso())
                                                 : ShowOpen(cartella.Percorso())});
        EXPECT_EQ(b.form.Vista(), VistaNascosta);
        EXPECT_EQ(b.form.Percorso, cartella.Percorso().string() + "/");
        EXPECT_EQ(b.form.NomeFile, "Brenvalo.Dat");
        EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due, Tre}));
        EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
        EXPECT_TRUE(fs::is_empty(cartella.Percorso() / "altrove"));
    }
}

TEST_F(ComandiFileTest, theExtensionTestFoldsTheLastFourCharacters)
{
    struct Caso {
        const char* nome;
        bool accettato;
    };
    const Caso casi[] = {
        {"a.dat", true},   {"B.DAT", true},   {"c.dAt", true},     {".dat", true},
        {"d.data", false}, {"edat", false},   {"f.txt", false},    {"g.dat.txt", false},
        {"dat", false},    {"h.da t", false}, {"i.d\xC0T", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        fs::create_directory(sua.Percorso() / "dentro");
        const fs::path scelto = sua.Percorso() / "dentro" / c.nome;
        ScriviFile(scelto, DatiDi({Due}));
        banco.servizi.ScegliFile(scelto);
        if (!c.accettato) {
            banco.servizi.Risposte = {RispostaOk};
            banco.servizi.AnnullaDialogo();
        }

        banco.file.Apri();

        if (c.accettato) {
            EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{ShowOpen(sua.Percorso())});
            EXPECT_EQ(banco.Contenuto(), std::vector<Scheda>{Due});
            EXPECT_EQ(banco.form.NomeFile, c.nome);
        } else {
            // Back in the refused file's folder with its bare name; the
            // cancel then ends silently and the target is as before.
            EXPECT_EQ(banco.servizi.Chiamate,
                      (std::vector<std::string>{ShowOpen(sua.Percorso()), Estensione,
                                                ShowOpen(sua.Percorso() / "dentro", c.nome)}));
            EXPECT_EQ(banco.archivio->NumeroRecord(), 0);
            EXPECT_EQ(banco.form.NomeFile, "Brenvalo.Dat");
            EXPECT_EQ(fs::current_path(), sua.Percorso());
        }
        EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");
    }
}

TEST_F(ComandiFileTest, salvaConNomeRestartsAfterARefusedNameAndWritesTheNextOne)
{
    Sfoglia();
    b.servizi.ScegliFile(altrove / "Nuovo.txt");
    b.servizi.Risposte = {RispostaOk};
    b.servizi.ScegliFile(altrove / "Nuovo.Dat");

    b.file.SalvaConNome();

    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{ShowSave(cartella.Percorso()), Estensione,
                                        ShowSave(altrove, "Nuovo.txt")}));
    EXPECT_EQ(ContenutoFile(altrove / "Nuovo.Dat"), DatiDi({Uno, Due, Tre}));
    EXPECT_FALSE(fs::exists(altrove / "Nuovo.txt"));
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.form.NomeFile, "Nuovo.Dat");
    EXPECT_EQ(fs::current_path(), altrove);
}

TEST_F(ComandiFileTest, apriAsksToSaveUnsavedChangesFirst)
{
    struct Caso {
        const char* nome;
        Risposta risposta;
        bool salvataggioFallisce;
        bool dialogo;
        std::vector<std::string> dopoDomanda;
    };
    const Caso casi[] = {
        {"Sì", RispostaSi, false, true, {}},
        {"Sì, save fails", RispostaSi, true, false, {Salvataggio}},
        {"No", RispostaNo, false, true, {}},
        {"Annulla", RispostaAnnulla, false, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        banco.Riempi({Uno});
        banco.form.ImpostaVista(VistaScorrimento);
        banco.form.Modificato = true;
        if (c.salvataggioFallisce)
            fs::create_directory(sua / "Brenvalo.Dat");
        ScriviFile(sua / "Altro.dat", DatiDi({Due, Tre}));
        banco.servizi.Risposte = {c.risposta};
        if (c.salvataggioFallisce)
            banco.servizi.Risposte.push_back(RispostaOk);
        if (c.dialogo)
            banco.servizi.ScegliFile(sua / "Altro.dat");

        banco.file.Apri();

        std::vector<std::string> attese = {ApriSalvando};
        attese.insert(attese.end(), c.dopoDomanda.begin(), c.dopoDomanda.end());
        if (c.dialogo)
            attese.push_back(ShowOpen(sua.Percorso()));
        EXPECT_EQ(banco.servizi.Chiamate, attese);
        EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");
        const bool salvato = c.risposta == RispostaSi && !c.salvataggioFallisce;
        EXPECT_EQ(fs::is_regular_file(sua / "Brenvalo.Dat"), salvato);
        // Apri itself leaves the flag: only the save clears it.
        EXPECT_EQ(banco.form.Modificato, !salvato);
        const std::vector<Scheda> contenuto =
            c.dialogo ? std::vector<Scheda>{Due, Tre} : std::vector<Scheda>{Uno};
        EXPECT_EQ(banco.Contenuto(), contenuto);
        EXPECT_EQ(banco.form.Vista(), c.dialogo ? VistaNascosta : VistaScorrimento);
    }
}

TEST_F(ComandiFileTest, salvaConNomeAsksBeforeReplacingAnythingThatExists)
{
    enum Tipo { Assente, File, CartellaVera, CollegamentoSospeso };
    struct Caso {
        const char* nome;
        Tipo tipo;
        std::vector<Risposta> risposte;
        std::vector<std::string> dopoDialogo;
        bool scritto;
    };
    const Caso casi[] = {
        {"nuovo.dat", Assente, {}, {}, true},
        {"vecchio.dat", File, {RispostaSi}, {Sovrascrivere}, true},
        {"vecchio.dat", File, {RispostaNo}, {Sovrascrivere}, false},
        {".nascosto.dat", File, {RispostaNo}, {Sovrascrivere}, false},
        {"cartella.dat",
         CartellaVera,
         {RispostaSi, RispostaOk},
         {Sovrascrivere, Salvataggio},
         false},
        {"collegamento.dat", CollegamentoSospeso, {RispostaSi}, {Sovrascrivere}, true},
    };
    const std::string vecchio = DatiDi({Tre});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome + std::string(c.risposte.empty() || c.risposte[0] == RispostaSi
                                              ? " Sì"
                                              : " No"));
        CartellaDiProva sua;
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        fs::create_directory(sua / "dentro");
        const fs::path scelto = sua.Percorso() / "dentro" / c.nome;
        switch (c.tipo) {
        case Assente:
            break;
        case File:
            ScriviFile(scelto, vecchio);
            break;
        case CartellaVera:
            fs::create_directory(scelto);
            break;
        case CollegamentoSospeso:
            fs::create_symlink("mancante.dat", scelto);
            break;
        }
        banco.Riempi({Uno, Due});
        banco.form.Modificato = true;
        banco.servizi.ScegliFile(scelto);
        banco.servizi.Risposte.assign(c.risposte.begin(), c.risposte.end());

        banco.file.SalvaConNome();

        std::vector<std::string> attese = {ShowSave(sua.Percorso())};
        attese.insert(attese.end(), c.dopoDialogo.begin(), c.dopoDialogo.end());
        EXPECT_EQ(banco.servizi.Chiamate, attese);
        EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(banco.form.Modificato, !c.scritto);
        if (c.scritto) {
            EXPECT_EQ(ContenutoFile(scelto), DatiDi({Uno, Due}));
        } else if (c.tipo == File) {
            EXPECT_EQ(ContenutoFile(scelto), vecchio);
        } else {
            EXPECT_TRUE(fs::is_directory(scelto));
        }
        // Salva's target: the file written, or else the one before.
        EXPECT_EQ(banco.form.NomeFile, c.scritto ? c.nome : "Brenvalo.Dat");
        EXPECT_EQ(fs::current_path(), c.scritto ? scelto.parent_path() : sua.Percorso());
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
    }
}

// Salva writes the file whose content the store holds: the last one read or
// written, or one a read began to fill, never one a dialog merely named.
TEST_F(ComandiFileTest, salvaKeepsTheTargetOfTheLastReadOrWrite)
{
    enum Comando { CmdApri, CmdSalvaConNome };
    struct Caso {
        const char* nome;
        Comando comando;
        std::function<void(const fs::path&)> prepara; // the chosen path
        std::vector<Risposta> risposte;
        std::vector<std::string> dopoDialogo;
        bool bersaglioNuovo;     // Salva then writes the chosen file
        bool incompleto = false; // Salva asks first, as the file was not read whole
    };
    const Caso casi[] = {
        {"Apri, read",
         CmdApri,
         [](const fs::path& p) { ScriviFile(p, DatiDi({Tre})); },
         {},
         {},
         true},
        {"Apri, read stopped part-way",
         CmdApri,
         [](const fs::path& p) { ScriviFile(p, DatiDi({Tre}).replace(0, 1, "2")); },
         {RispostaOk},
         {Caricamento},
         true,
         true},
        {"Apri, missing file", CmdApri, [](const fs::path&) {}, {RispostaOk}, {Caricamento}, false},
        {"Apri, bad count",
         CmdApri,
         [](const fs::path& p) { ScriviFile(p, "-1\r\n"); },
         {RispostaOk},
         {Formato},
         false},
        {"Apri, a folder",
         CmdApri,
         [](const fs::path& p) { fs::create_directory(p); },
         {RispostaOk},
         {Caricamento},
         false},
        {"Salva con nome, written", CmdSalvaConNome, [](const fs::path&) {}, {}, {}, true},
        {"Salva con nome, overwrite declined",
         CmdSalvaConNome,
         [](const fs::path& p) { ScriviFile(p, DatiDi({Tre})); },
         {RispostaNo},
         {Sovrascrivere},
         false},
        {"Salva con nome, write failed",
         CmdSalvaConNome,
         [](const fs::path& p) { fs::create_directory(p); },
         {RispostaSi, RispostaOk},
         {Sovrascrivere, Salvataggio},
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        fs::create_directory(sua / "dentro");
        const fs::path scelto = sua.Percorso() / "dentro" / "Scelto.dat";
        c.prepara(scelto);
        const std::string primaScelto = fs::is_regular_file(scelto) ? ContenutoFile(scelto) : "";
        banco.Riempi({Uno, Due});
        banco.servizi.ScegliFile(scelto);
        banco.servizi.Risposte.assign(c.risposte.begin(), c.risposte.end());

        c.comando == CmdApri ? banco.file.Apri() : banco.file.SalvaConNome();

        std::vector<std::string> attese = {c.comando == CmdApri ? ShowOpen(sua.Percorso())
                                                                : ShowSave(sua.Percorso())};
        attese.insert(attese.end(), c.dopoDialogo.begin(), c.dopoDialogo.end());
        EXPECT_EQ(banco.servizi.Chiamate, attese);
        EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");

        banco.archivio->ScriviSlot(1, Campo::Note, "dopo");
        if (c.incompleto)
            banco.servizi.Risposte = {RispostaSi};
        ASSERT_TRUE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate.back() == NonLettoPerIntero("Scelto.dat"), c.incompleto);
        const std::string scritto = DatiDi(banco.Contenuto());
        if (c.bersaglioNuovo) {
            EXPECT_EQ(ContenutoFile(scelto), scritto);
            EXPECT_FALSE(fs::exists(sua / "Brenvalo.Dat"));
        } else {
            EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat"), scritto);
            if (fs::is_regular_file(scelto)) {
                EXPECT_EQ(ContenutoFile(scelto), primaScelto);
            }
        }
    }
}

TEST_F(ComandiFileTest, aFailingDialogShowsTheCommandsGeneralMessage)
{
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "Salva con nome" : "Apri");
        b.servizi.Chiamate.clear();
        b.servizi.FallisciDialogo(CodiceErrore{20477});
        b.servizi.Risposte = {RispostaOk};
        salva ? b.file.SalvaConNome() : b.file.Apri();
        EXPECT_EQ(b.servizi.Chiamate,
                  (std::vector<std::string>{salva ? ShowSave(cartella.Percorso())
                                                  : ShowOpen(cartella.Percorso()),
                                            salva ? Salvataggio : Caricamento}));
        EXPECT_EQ(b.form.NomeFile, "Brenvalo.Dat");
    }
}

// Host failures that the table names, each ending in its message; a failed
// save keeps Modificato, and the target stays what it was.
TEST_F(ComandiFileTest, hostFailuresShowTheirMessage)
{
    enum Comando { CmdApri, CmdSalva, CmdSalvaConNome };
    struct Caso {
        const char* nome;
        Comando comando;
        std::function<fs::path(const fs::path&)> prepara; // the chosen path, if any
        std::string messaggio;
    };
    const auto sottoUnFile = [](const fs::path& qui) {
        ScriviFile(qui / "file.txt", "x");
        return qui / "file.txt" / "a.dat";
    };
    const auto cartellaMancante = [](const fs::path& qui) { return qui / "manca" / "a.dat"; };
    const Caso casi[] = {
        {"Apri, a path under a regular file", CmdApri, sottoUnFile, Percorso},
        {"Apri, a missing folder", CmdApri, cartellaMancante, Percorso},
        {"Salva con nome, a path under a regular file", CmdSalvaConNome, sottoUnFile, Percorso},
        {"Salva con nome, a missing folder", CmdSalvaConNome, cartellaMancante, Percorso},
        {"Salva, a folder in place of the file", CmdSalva,
         [](const fs::path& qui) {
             fs::create_directory(qui / "Brenvalo.Dat");
             return fs::path();
         },
         Salvataggio},
        // Nothing on Salva's way may wait for the FIFO's other end.
        {"Salva, a FIFO in place of the file", CmdSalva,
         [](const fs::path& qui) {
             ::mkfifo((qui / "Brenvalo.Dat").c_str(), 0644);
             return fs::path();
         },
         Salvataggio},
        {"Salva, the working folder removed", CmdSalva,
         [](const fs::path& qui) {
             fs::create_directory(qui / "via");
             fs::current_path(qui / "via");
             fs::remove(qui / "via");
             return fs::path();
         },
         Percorso},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        banco.Riempi({Uno});
        // Unsaved changes for the saves, none for Apri, which would ask first.
        const bool modificato = c.comando != CmdApri;
        banco.form.Modificato = modificato;
        const fs::path scelto = c.prepara(sua.Percorso());
        if (!scelto.empty())
            banco.servizi.ScegliFileSenzaCartella(scelto);
        banco.servizi.Risposte = {RispostaOk};

        switch (c.comando) {
        case CmdApri:
            banco.file.Apri();
            break;
        case CmdSalva:
            EXPECT_FALSE(banco.file.Salva());
            break;
        case CmdSalvaConNome:
            banco.file.SalvaConNome();
            break;
        }

        ASSERT_FALSE(banco.servizi.Chiamate.empty());
        EXPECT_EQ(banco.servizi.Chiamate.back(), c.messaggio);
        EXPECT_EQ(banco.servizi.Chiamate.size(), scelto.empty() ? 1u : 2u);
        EXPECT_EQ(banco.form.Modificato, modificato);
        EXPECT_EQ(banco.form.NomeFile, "Brenvalo.Dat");
        EXPECT_EQ(banco.Contenuto(), std::vector<Scheda>{Uno});
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
    }
}

namespace {

// A tmpfs of the given size at punto, a new folder; unmounted on the way out,
// whatever the test's outcome. Not montato (errno tells why) where no tmpfs
// can be mounted.
struct Montaggio {
    Montaggio(fs::path dove, const char* opzioni) : punto(std::move(dove))
    {
        fs::create_directory(punto);
        montato = ::mount("brenvalo", punto.c_str(), "tmpfs", 0, opzioni) == 0;
    }
    ~Montaggio()
    {
        if (montato)
            ::umount2(punto.c_str(), MNT_DETACH);
    }
    Montaggio(const Montaggio&) = delete;
    Montaggio& operator=(const Montaggio&) = delete;

    fs::path punto;
    bool montato;
};

} // namespace

TEST_F(ComandiFileTest, aFullDiskShowsDiscoPienoAndKeepsEverything)
{
    const Montaggio pieno(cartella.Percorso() / "pieno", "size=64k");
    if (!pieno.montato)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    fs::current_path(pieno.punto);
    ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    // Well over 64 KiB of text.
    b.Riempi(std::vector<Scheda>(300, Libro(std::string(60, 'a'), std::string(60, 't'), "x")));
    b.form.Modificato = true;
    b.servizi.Risposte = {RispostaOk, RispostaOk};

    EXPECT_FALSE(b.file.Salva());
    b.servizi.ScegliFile(pieno.punto / "Altro.dat");
    b.file.SalvaConNome();

    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{DiscoPieno, ShowSave(pieno.punto), DiscoPieno}));
    EXPECT_TRUE(b.form.Modificato);
    EXPECT_EQ(b.form.NomeFile, "Brenvalo.Dat");
    EXPECT_EQ(b.archivio->NumeroRecord(), 300);
    EXPECT_TRUE(fs::is_empty(pieno.punto));
    EXPECT_EQ(b.canale.StatoCanale(), CanaleDati::Chiuso);
    fs::current_path(cartella.Percorso());
}

namespace {

std::string Riassunto(const Banco& b)
{
    std::string r;
    for (const auto& c : b.servizi.Chiamate)
        r += c + "\n";
    return r + "Modificato=" + (b.form.Modificato ? "1" : "0") + " NomeFile=" + b.form.NomeFile +
           " cwd=" + fs::current_path().string();
}

} // namespace

TEST_F(ComandiFileTest, refusedAccessShowsTheGeneralMessage)
{
    fs::permissions(cartella.Percorso(), fs::perms(0755));
    fs::permissions(altrove, fs::perms(0755));
    ScriviFile(altrove / "Segreto.dat", DatiDi({Tre}));
    fs::permissions(altrove / "Segreto.dat", fs::perms::none);
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Due}));
    fs::permissions(cartella / "Brenvalo.Dat", fs::perms(0644));
    ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    b.Riempi({Uno});
    b.form.Modificato = true;

    const auto apri = ComeNessuno([this] {
        b.servizi.Risposte = {RispostaNo, RispostaOk};
        b.servizi.ScegliFile(altrove / "Segreto.dat");
        b.file.Apri();
        return Riassunto(b) + " numero=" + std::to_string(b.archivio->NumeroRecord());
    });
    if (!apri)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*apri, ApriSalvando + "\n" + ShowOpen(cartella.Percorso()) + "\n" + Caricamento +
                         "\nModificato=1 NomeFile=Brenvalo.Dat cwd=" +
                         cartella.Percorso().string() + " numero=1");

    const auto salva = ComeNessuno([this] {
        b.servizi.Risposte = {RispostaOk};
        const bool scritto = b.file.Salva();
        return Riassunto(b) + " scritto=" + (scritto ? "1" : "0");
    });
    ASSERT_TRUE(salva);
    EXPECT_EQ(*salva, Salvataggio + "\nModificato=1 NomeFile=Brenvalo.Dat cwd=" +
                          cartella.Percorso().string() + " scritto=0");
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Due}));
}

// A file there that could not be read at all loses all it holds to a save:
// the question says it was not read whole, not that another program changed it.
TEST_F(ComandiFileTest, aFileThatCouldNotBeReadIsOneNotReadWhole)
{
    fs::permissions(cartella.Percorso(), fs::perms(0777));
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Due}));
    ASSERT_EQ(::chown((cartella / "Brenvalo.Dat").c_str(), Nessuno, GruppoNessuno), 0);
    fs::permissions(cartella / "Brenvalo.Dat", fs::perms::owner_write);
    const auto esito = ComeNessuno([this] {
        b.servizi.Risposte = {RispostaOk, RispostaNo};
        const CodiceErrore codice = b.file.AvvioForm1();
        b.file.SegnalaCaricamentoFallito(codice);
        b.Riempi({Uno});
        b.form.Modificato = true;
        const bool scritto = b.file.Salva();
        return Riassunto(b) + " scritto=" + (scritto ? "1" : "0");
    });
    if (!esito)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*esito, Caricamento + "\n" + NonLettoPerIntero("Brenvalo.Dat") +
                          "\nModificato=1 NomeFile=Brenvalo.Dat cwd=" +
                          cartella.Percorso().string() + " scritto=0");
    fs::permissions(cartella / "Brenvalo.Dat", fs::perms(0644));
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Due}));
}

namespace {

// Brenvalo.Dat holding Due, nobody's, in the working folder made one only
// root may write while the object lives, and a state folder of nobody's:
// Salva as nobody rewrites the file in place, after the recovery copy.
struct SoloInPosto {
    explicit SoloInPosto(fs::path dati) : cartella(std::move(dati))
    {
        EXPECT_EQ(::chown(stato.Percorso().c_str(), Nessuno, GruppoNessuno), 0);
        ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Due}));
        EXPECT_EQ(::chown((cartella / "Brenvalo.Dat").c_str(), Nessuno, GruppoNessuno), 0);
        fs::permissions(cartella, fs::perms(0555));
    }
    ~SoloInPosto() { fs::permissions(cartella, fs::perms(0755)); }
    SoloInPosto(const SoloInPosto&) = delete;
    SoloInPosto& operator=(const SoloInPosto&) = delete;

    fs::path cartella;
    prova::CartellaTemporanea stato;
};

// Well over 16 KiB of text.
const std::vector<Scheda> Molti(200, Libro(std::string(60, 'a'), std::string(60, 't'), "x"));

// The start, with copies in the state folder of inPosto, then Salva of
// Molti with the answers given: whether it saved, none when the start
// failed.
std::optional<bool> SalvaMolti(Banco& b, const SoloInPosto& inPosto, std::deque<Risposta> risposte)
{
    b.recupero = Recupero(inPosto.stato / "brenvalo");
    if (b.file.AvvioForm1() != NessunErrore)
        return std::nullopt;
    b.Riempi(Molti);
    b.form.Modificato = true;
    b.servizi.Risposte = std::move(risposte);
    return b.file.Salva();
}

} // namespace

// A folder only root may write, with a file the librarian may: the file is
// rewritten in place once the recovery copy holds the catalogue, so the save
// goes ahead, without the backup, which cannot be made there. Where no copy
// can be written, or there is no folder for copies (a user without a home),
// the file is not touched.
TEST_F(ComandiFileTest, aFolderThatCannotBeWrittenIsSavedInPlaceAfterTheRecoveryCopy)
{
    const SoloInPosto inPosto(cartella.Percorso());
    const auto esito = ComeNessuno([&] {
        b.recupero = Recupero(inPosto.stato / "brenvalo");
        if (const CodiceErrore avvio = b.file.AvvioForm1(); avvio != NessunErrore)
            return "start failed: " + testing::PrintToString(avvio);
        const auto salva = [&](const std::vector<Scheda>& libri) {
            b.Riempi(libri);
            b.form.Modificato = true;
            b.servizi.Chiamate.clear();
            b.servizi.Risposte = {RispostaOk};
            const bool salvato = b.file.Salva();
            return Riassunto(b) + " salvato=" + std::to_string(salvato) + "\n";
        };
        std::string r = salva({Uno});
        r += "copie=" + std::to_string(prova::Voci(inPosto.stato / "brenvalo").size()) + "\n";
        // Where no copy can be written.
        fs::remove_all(inPosto.stato / "brenvalo");
        ScriviFile(inPosto.stato / "brenvalo", "a file where the folder should be");
        r += salva({Uno, Tre});
        b.recupero = Recupero("");
        return r + salva({Tre});
    });
    if (!esito)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    const std::string fine = " NomeFile=Brenvalo.Dat cwd=" + cartella.Percorso().string();
    const std::string rifiutato = Salvataggio + "\nModificato=1" + fine + " salvato=0\n";
    EXPECT_EQ(*esito, "MostraMessaggio(\"Salvataggio eseguito, ma non è stato possibile aggiornare "
                      "la copia di sicurezza Brenvalo.Dat~\", IconaAvviso, PulsanteOk, \"Salva\")\n"
                      "Modificato=0" +
                          fine + " salvato=1\ncopie=0\n" + rifiutato + rifiutato);
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Uno}));
    EXPECT_EQ(prova::Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "altrove"}));
}

// A rewrite in place that fails after the truncate, the disk full where it
// cannot reserve room first: the file is cut short by our own hand, so the
// copy stays, through the next tick too, and the next Salva asks nothing
// about another program.
TEST_F(ComandiFileTest, aRewriteInPlaceCutShortKeepsTheCopyAndIsOurOwn)
{
    const fs::path punto = cartella.Percorso() / "pieno";
    const prova::DiscoSenzaRiserva pieno(punto, 16 * 1024);
    if (!pieno.Montato())
        GTEST_SKIP() << pieno.Motivo();
    const SoloInPosto inPosto(punto);
    fs::current_path(punto);
    const std::string file = punto / "Brenvalo.Dat";
    const auto esito = ComeNessuno([&] {
        const auto salvato = SalvaMolti(b, inPosto, {RispostaOk});
        if (!salvato)
            return std::string("start failed");
        std::string r = "salvato=" + std::to_string(*salvato);
        const auto dimensione = fs::file_size(file);
        r += " tagliato=" + std::to_string(dimensione > 0 && dimensione < DatiDi(Molti).size());
        b.file.AggiornaRecupero();
        r += " copia=" +
             std::to_string(b.recupero.FileProprio() != "" &&
                            prova::Esiste(b.recupero.FileProprio())) +
             "\n";
        // Small enough for the disk.
        b.Riempi({Uno});
        b.servizi.Risposte = {RispostaOk};
        const bool rimesso = b.file.Salva();
        return r + Riassunto(b) + " salvato=" + std::to_string(rimesso) +
               " copie=" + std::to_string(prova::Voci(inPosto.stato / "brenvalo").size());
    });
    fs::current_path(cartella.Percorso());
    if (!esito)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    // Over a file our own rewrite cut short the backup is left alone, so no
    // warning about it.
    EXPECT_EQ(*esito, "salvato=0 tagliato=1 copia=1\n" + DiscoPieno +
                          "\nModificato=0 NomeFile=Brenvalo.Dat cwd=" + punto.string() +
                          " salvato=1 copie=0");
    EXPECT_EQ(ContenutoFile(file), DatiDi({Uno}));
}

// The same full disk where the room can be reserved: found before the
// truncate, it leaves the file whole, so nothing was cut and No to the
// question before leaving drops the copy with the changes.
TEST_F(ComandiFileTest, aRewriteInPlaceOnAFullDiskLeavesTheFileWhole)
{
    const Montaggio pieno(cartella.Percorso() / "pieno", "size=16k");
    if (!pieno.montato)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const SoloInPosto inPosto(pieno.punto);
    fs::current_path(pieno.punto);
    const std::string file = pieno.punto / "Brenvalo.Dat";
    const auto esito = ComeNessuno([&] {
        const auto salvato = SalvaMolti(b, inPosto, {RispostaOk, RispostaNo});
        if (!salvato)
            return std::string("start failed");
        std::string r = "salvato=" + std::to_string(*salvato);
        r += " intero=" + std::to_string(ContenutoFile(file) == DatiDi({Due}));
        // The copy guards no rewrite any more: one never begun.
        r += " guardia=" +
             std::to_string(
                 ContenutoFile(b.recupero.FileProprio()).starts_with("Brenvalo recupero 3"));
        b.file.AggiornaRecupero();
        r += " copia=" +
             std::to_string(ContenutoFile(b.recupero.FileProprio()).ends_with(DatiDi(Molti))) +
             "\n";
        r += "esce=" +
             std::to_string(b.file.SalvaSeRichiesto("Vuoi salvare prima di uscire?", "Esci"));
        return r + " copie=" + std::to_string(prova::Voci(inPosto.stato / "brenvalo").size()) +
               "\n" + Riassunto(b);
    });
    fs::current_path(cartella.Percorso());
    if (!esito)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*esito, "salvato=0 intero=1 guardia=0 copia=1\nesce=1 copie=0\n" + DiscoPieno + "\n" +
                          UscireSalvando +
                          "\nModificato=1 NomeFile=Brenvalo.Dat cwd=" + pieno.punto.string());
    EXPECT_TRUE(ContenutoFile(file) == DatiDi({Due}))
        << "the file holds " << ContenutoFile(file).size() << " bytes";
}

// The panel is hidden before each dialog opens, again on the run after a
// refused name; Salva and a cancelled save question hide nothing.
TEST_F(ComandiFileTest, hidesThePanelBeforeEachDialog)
{
    const std::string Nascosta = "ImpostaVista(VistaNascosta)";
    ScriviFile(altrove / "Altro.dat", DatiDi({Tre}));
    Sfoglia();
    b.form.Modificato = false;
    b.RegistraFinestra();
    b.servizi.ScegliFile(altrove / "Altro.txt");
    b.servizi.Risposte = {RispostaOk};
    b.servizi.ScegliFile(altrove / "Altro.dat");

    b.file.Apri();

    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{Nascosta, ShowOpen(cartella.Percorso()), Estensione,
                                        Nascosta, ShowOpen(altrove, "Altro.txt")}));

    b.form.ImpostaVista(VistaScorrimento);
    b.servizi.Chiamate.clear();
    EXPECT_TRUE(b.file.Salva());
    // A change the file does not hold, for Apri to ask about.
    b.form.schedario().ScriviSlot(1, Campo::Note, "cambiata");
    b.form.Modificato = true;
    b.servizi.Risposte = {RispostaAnnulla};
    b.file.Apri();
    b.servizi.AnnullaDialogo();
    b.file.SalvaConNome();
    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{ApriSalvando, Nascosta, ShowSave(altrove, "Altro.dat")}));
}

// The save questions this program adds (Nuovo, Apri, the close box) come
// only when something would be lost: not after browsing, nor after a change
// undone by hand; Esci's own question stays as it was.
TEST_F(ComandiFileTest, theAddedQuestionsComeOnlyWhenTheCatalogueDiffersFromItsFile)
{
    const std::string NuovoSalvando =
        R"(MostraMessaggio("Vuoi salvare prima di creare un nuovo catalogo?", IconaDomanda, PulsantiSiNoAnnulla, "Nuovo"))";
    enum Comando { CmdNuovo, CmdApri, CmdChiudi, CmdEsci };
    const struct {
        const char* nome;
        Comando comando;
        std::function<void(Banco&)> dopoLoSfoglio;
        bool chiede;
        std::vector<std::string> chiamate; // with No to the save question
    } casi[] = {
        {"Nuovo after browsing", CmdNuovo, nullptr, false, {"SegnaleAcustico"}},
        {"Apri after browsing", CmdApri, nullptr, false, {ShowOpen(cartella.Percorso())}},
        {"close box after browsing", CmdChiudi, nullptr, false, {}},
        {"Esci after browsing", CmdEsci, nullptr, true, {UscireSalvando, "TerminaProgramma"}},
        {"Nuovo after a change",
         CmdNuovo,
         [](Banco& b) { b.Digita(Campo::Note, "cambiata"); },
         true,
         {NuovoSalvando, "SegnaleAcustico"}},
        {"Apri after a change",
         CmdApri,
         [](Banco& b) { b.Digita(Campo::Note, "cambiata"); },
         true,
         {ApriSalvando, ShowOpen(cartella.Percorso())}},
        {"close box after a change",
         CmdChiudi,
         [](Banco& b) { b.Digita(Campo::Note, "cambiata"); },
         true,
         {UscireSalvando}},
        {"close box after a change undone",
         CmdChiudi,
         [](Banco& b) {
             b.Digita(Campo::Note, "cambiata");
             b.Digita(Campo::Note, Due[Campo::Note]);
         },
         false,
         {}},
    };
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Uno, Due, Tre}));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A window started on the file, not the fixture's, started without one.
        Banco w;
        ASSERT_EQ(w.file.AvvioForm1(), NessunErrore);
        w.record.Visualizza();
        w.record.Succ();
        ASSERT_TRUE(w.form.Modificato) << "browsing no longer marks the catalogue modified";
        if (caso.dopoLoSfoglio)
            caso.dopoLoSfoglio(w);
        w.servizi.Chiamate.clear();
        if (caso.chiede)
            w.servizi.Risposte = {RispostaNo};
        if (caso.comando == CmdApri)
            w.servizi.AnnullaDialogo();

        switch (caso.comando) {
        case CmdNuovo:
            w.record.Nuovo();
            break;
        case CmdApri:
            w.file.Apri();
            break;
        case CmdChiudi:
            EXPECT_TRUE(w.record.ChiudiFinestra());
            break;
        case CmdEsci:
            w.record.Esci();
            break;
        }

        EXPECT_EQ(w.servizi.Chiamate, caso.chiamate);
        EXPECT_EQ(w.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Uno, Due, Tre}));
    }
}

// A start on an empty data file leaves the channel open. Each command that
// ends before it reads or writes closes it silently; one that gets to its
// read or write fails with "File già aperto" and closes it; the command
// after either one works.
TEST_F(ComandiFileTest, theChannelLeftOpenAtStartClosesOnEveryWayOut)
{
    struct Caso {
        const char* nome;
        bool salvaConNome;
        // Scripts the answers for a choice in the folder dentro and gives
        // the calls expected after the first dialog.
        std::function<std::vector<std::string>(ServiziFinti&, const fs::path& dentro)> prepara;
    };
    const Caso casi[] = {
        {"Apri, cancelled", false,
         [](ServiziFinti& s, const fs::path&) {
             s.AnnullaDialogo();
             return std::vector<std::string>{};
         }},
        {"Apri, refused name, then cancelled", false,
         [](ServiziFinti& s, const fs::path& dentro) {
             s.ScegliFile(dentro / "a.txt");
             s.Risposte = {RispostaOk};
             s.AnnullaDialogo();
             return std::vector<std::string>{Estensione, ShowOpen(dentro, "a.txt")};
         }},
        {"Apri, a file to read", false,
         [](ServiziFinti& s, const fs::path& dentro) {
             ScriviFile(dentro / "a.dat", DatiDi({Tre}));
             s.ScegliFile(dentro / "a.dat");
             s.Risposte = {RispostaOk};
             return std::vector<std::string>{GiaAperto};
         }},
        {"Salva con nome, cancelled", true,
         [](ServiziFinti& s, const fs::path&) {
             s.AnnullaDialogo();
             return std::vector<std::string>{};
         }},
        {"Salva con nome, overwrite declined", true,
         [](ServiziFinti& s, const fs::path& dentro) {
             ScriviFile(dentro / "a.dat", DatiDi({Tre}));
             s.ScegliFile(dentro / "a.dat");
             s.Risposte = {RispostaNo};
             return std::vector<std::string>{Sovrascrivere};
         }},
        {"Salva con nome, a new name", true,
         [](ServiziFinti& s, const fs::path& dentro) {
             s.ScegliFile(dentro / "a.dat");
             s.Risposte = {RispostaOk};
             return std::vector<std::string>{GiaAperto};
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva sua;
        ScriviFile(sua / "Brenvalo.Dat", "");
        Banco banco;
        ASSERT_NE(banco.file.AvvioForm1(), NessunErrore);
        ASSERT_EQ(banco.canale.StatoCanale(), CanaleDati::ApertoInLettura);
        banco.Riempi({Uno});
        // Unsaved changes for Salva con nome to keep; none for Apri, which
        // would ask first.
        banco.form.Modificato = c.salvaConNome;
        const fs::path dentro = sua.Percorso() / "dentro";
        fs::create_directory(dentro);
        std::vector<std::string> attese = {c.salvaConNome ? ShowSave(sua.Percorso())
                                                          : ShowOpen(sua.Percorso())};
        const auto dopo = c.prepara(banco.servizi, dentro);
        attese.insert(attese.end(), dopo.begin(), dopo.end());

        c.salvaConNome ? banco.file.SalvaConNome() : banco.file.Apri();

        EXPECT_EQ(banco.servizi.Chiamate, attese);
        EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
        EXPECT_EQ(banco.Contenuto(), std::vector<Scheda>{Uno});
        EXPECT_EQ(banco.form.Modificato, c.salvaConNome);
        EXPECT_EQ(banco.form.NomeFile, "Brenvalo.Dat");
        EXPECT_EQ(fs::current_path(), sua.Percorso());
        if (fs::exists(dentro / "a.dat")) {
            EXPECT_EQ(ContenutoFile(dentro / "a.dat"), DatiDi({Tre}));
        }

        banco.servizi.Chiamate.clear();
        EXPECT_TRUE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{});
        EXPECT_EQ(ContenutoFile(sua / "Brenvalo.Dat"), DatiDi({Uno}));
    }
}

// Another program, or a second copy of this one, changed the file's bytes
// since it was read: Salva asks before it replaces the other's work, whatever
// the metadata say, and only then.
TEST_F(ComandiFileTest, salvaAsksBeforeReplacingAFileChangedByAnotherProgram)
{
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> cambia; // what the other program does
        bool chiede;
        std::string letto = DatiDi({Uno, Due}); // the file at start
    };
    // The times a file had, put back after it was written.
    const auto conTempi = [](const fs::path& p, long spostamento, const std::function<void()>& f) {
        struct stat st;
        ::stat(p.c_str(), &st);
        f();
        const timespec tempi[2] = {st.st_atim,
                                   {st.st_mtim.tv_sec + spostamento, st.st_mtim.tv_nsec}};
        ::utimensat(AT_FDCWD, p.c_str(), tempi, 0);
    };
    const Caso casi[] = {
        {"nothing", [](const fs::path&) {}, false},
        {"replaced by a rename",
         [](const fs::path& p) {
             ScriviFile(p.string() + ".nuovo", DatiDi({Tre}));
             fs::rename(p.string() + ".nuovo", p);
         },
         true},
        {"rewritten in place, same length",
         [&](const fs::path& p) {
             conTempi(p, 1, [&] { ScriviFile(p, DatiDi({Libro("Alfieri", "Uno", "9"), Due})); });
         },
         true},
        // As within the two seconds a USB stick's times can tell apart.
        {"rewritten in place, same length and times",
         [&](const fs::path& p) {
             conTempi(p, 0, [&] { ScriviFile(p, DatiDi({Libro("Alfieri", "Uno", "9"), Due})); });
         },
         true},
        {"rewritten in place, longer",
         [](const fs::path& p) {
             ScriviFile(p, DatiDi({Uno, Due, Tre}));
         },
         true},
        {"removed and made again",
         [](const fs::path& p) {
             fs::remove(p);
             ScriviFile(p, DatiDi({Uno, Tre}));
         },
         true},
        // As a USB stick's file system does when the kernel forgets the file.
        {"the same bytes under a new inode",
         [](const fs::path& p) {
             ScriviFile(p.string() + ".nuovo", DatiDi({Uno, Due}));
             fs::rename(p.string() + ".nuovo", p);
         },
         false},
        {"removed", [](const fs::path& p) { fs::remove(p); }, false},
        // Read to its end but not whole, so its digest is known: the other
        // program's work is at stake, not only what the store lacks.
        {"not read whole, then rewritten in place",
         [](const fs::path& p) {
             ScriviFile(p, DatiDi({Uno, Tre}));
         },
         true, DatiDi({Uno, Due}).replace(0, 1, "3")},
    };
    for (const Caso& c : casi) {
        for (const Risposta risposta : {RispostaNo, RispostaSi}) {
            SCOPED_TRACE(std::string(c.nome) + (risposta == RispostaSi ? ", Sì" : ", No"));
            CartellaDiProva sua;
            const fs::path file = sua / "Brenvalo.Dat";
            ScriviFile(file, c.letto);
            Banco banco;
            ASSERT_EQ(banco.file.AvvioForm1() == NessunErrore, c.letto == DatiDi({Uno, Due}));
            // A read that failed left the channel open, for the next command.
            banco.file.ChiudiCanale();
            banco.archivio->ScriviSlot(1, Campo::Note, "mia");
            banco.form.Modificato = true;
            c.cambia(file);
            const std::string altrui = fs::exists(file) ? ContenutoFile(file) : "";
            if (c.chiede)
                banco.servizi.Risposte = {risposta};

            const bool salvato = banco.file.Salva();

            EXPECT_EQ(banco.servizi.Chiamate,
                      c.chiede ? std::vector<std::string>{ModificatoAltrove("Brenvalo.Dat")}
                               : std::vector<std::string>{});
            const bool scritto = !c.chiede || risposta == RispostaSi;
            EXPECT_EQ(salvato, scritto);
            EXPECT_EQ(banco.form.Modificato, !scritto);
            EXPECT_EQ(ContenutoFile(file), scritto ? DatiDi(banco.Contenuto()) : altrui);
            EXPECT_EQ(banco.canale.StatoCanale(), CanaleDati::Chiuso);
            if (!c.chiede)
                break;
            // Once written, or still unchanged since the question, it is ours.
            if (scritto) {
                banco.servizi.Chiamate.clear();
                banco.archivio->ScriviSlot(1, Campo::Note, "di nuovo");
                EXPECT_TRUE(banco.file.Salva());
                EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{});
            }
        }
    }
}

// Another window saves while this one asks about a third program's change:
// Sì answered that change, not the other window's save, which the write
// finds under the folder lock and asks about in turn. No leaves the other
// window's catalogue in the file; Sì replaces it, keeping it as the backup.
TEST_F(ComandiFileTest, aSaveByAnotherWindowDuringTheQuestionIsAskedAbout)
{
    const fs::path file = cartella / "Brenvalo.Dat";
    for (const Risposta risposta : {RispostaNo, RispostaSi}) {
        SCOPED_TRACE(risposta == RispostaSi ? "Sì" : "No");
        fs::remove(cartella / "Brenvalo.Dat~");
        ScriviFile(file, DatiDi({Uno, Due}));
        Banco questa, altra;
        ASSERT_EQ(questa.file.AvvioForm1(), NessunErrore);
        ASSERT_EQ(altra.file.AvvioForm1(), NessunErrore);
        questa.Riempi({Uno});
        questa.form.Modificato = true;
        altra.Riempi({Tre});
        altra.form.Modificato = true;
        ScriviFile(file, DatiDi({Uno, Due, Tre})); // by a third program
        altra.servizi.Risposte = {RispostaSi};
        bool salvataAltrove = false;
        questa.servizi.PrimaDiRispondere = [&] {
            if (!std::exchange(salvataAltrove, true)) {
                EXPECT_TRUE(altra.file.Salva());
            }
        };
        questa.servizi.Risposte = {RispostaSi, risposta};

        const bool salvato = questa.file.Salva();

        EXPECT_EQ(questa.servizi.Chiamate,
                  (std::vector<std::string>{ModificatoAltrove("Brenvalo.Dat"),
                                            ModificatoAltrove("Brenvalo.Dat")}));
        EXPECT_EQ(salvato, risposta == RispostaSi);
        EXPECT_EQ(questa.form.Modificato, risposta == RispostaNo);
        EXPECT_EQ(ContenutoFile(file), DatiDi({risposta == RispostaSi ? Uno : Tre}));
        EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat~"),
                  DatiDi(risposta == RispostaSi ? std::vector<Scheda>{Tre}
                                                : std::vector<Scheda>{Uno, Due, Tre}));
        EXPECT_EQ(questa.canale.StatoCanale(), CanaleDati::Chiuso);
        EXPECT_EQ(questa.servizi.RisposteAvanzate(), "");
    }
}

// Nuovo, Salva, Salva: the second save has nothing new, so the backup still
// holds the catalogue before Nuovo.
TEST_F(ComandiFileTest, aSaveWithNothingNewKeepsTheBackup)
{
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Uno, Due}));
    ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    b.record.Nuovo();
    b.servizi.Chiamate.clear();
    EXPECT_TRUE(b.file.Salva());
    EXPECT_TRUE(b.file.Salva());
    b.form.Modificato = true; // browsing sets it without changing anything
    EXPECT_TRUE(b.file.Salva());
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({}));
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat~"), DatiDi({Uno, Due}));
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
}

TEST_F(ComandiFileTest, aBackupThatCannotBeMadeIsReportedAfterTheSave)
{
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Uno}));
    ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    fs::create_directory(cartella / "Brenvalo.Dat~");
    b.Riempi({Uno, Due});
    b.form.Modificato = true;
    b.servizi.Risposte = {RispostaOk};

    EXPECT_TRUE(b.file.Salva());

    EXPECT_EQ(b.servizi.Chiamate,
              std::vector<std::string>{
                  "MostraMessaggio(\"Salvataggio eseguito, ma non è stato possibile aggiornare la "
                  "copia di sicurezza Brenvalo.Dat~\", IconaAvviso, PulsanteOk, \"Salva\")"});
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Uno, Due}));
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_TRUE(fs::is_directory(cartella / "Brenvalo.Dat~"));
}

// A backup another account left in a shared sticky folder cannot be
// replaced: the warning says which older save it still holds, so that it
// is not restored as the latest.
TEST_F(ComandiFileTest, aBackupLeftBehindIsToldWithTheSaveItHolds)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as nobody";
    fs::permissions(cartella.Percorso(), fs::perms(01777));
    ScriviFile(cartella / "Brenvalo.Dat", DatiDi({Uno}));
    ASSERT_EQ(::chown((cartella / "Brenvalo.Dat").c_str(), Nessuno, GruppoNessuno), 0);
    ScriviFile(cartella / "Brenvalo.Dat~", DatiDi({Due}));
    const std::time_t quando = 1798711200; // 2026-12-31 10:40 UTC
    const timespec tempi[2] = {{quando, 0}, {quando, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (cartella / "Brenvalo.Dat~").c_str(), tempi, 0), 0);
    const auto esito = ComeNessuno([&] {
        Banco suo;
        if (const CodiceErrore avvio = suo.file.AvvioForm1(); avvio != NessunErrore)
            return "start failed: " + testing::PrintToString(avvio);
        suo.Riempi({Uno, Tre});
        suo.form.Modificato = true;
        suo.servizi.Risposte = {RispostaOk};
        const bool salvato = suo.file.Salva();
        return suo.servizi.Chiamate.at(0) + " salvato=" + std::to_string(salvato);
    });
    fs::permissions(cartella.Percorso(), fs::perms(0755));
    ASSERT_TRUE(esito.has_value());
    char data[40];
    std::strftime(data, sizeof data, "del %d/%m/%Y alle %H:%M", std::localtime(&quando));
    EXPECT_EQ(*esito, "MostraMessaggio(\"Salvataggio eseguito, ma non è stato possibile aggiornare "
                      "la copia di sicurezza Brenvalo.Dat~: contiene ancora il catalogo " +
                          std::string(data) +
                          ", non quello di prima di questo salvataggio.\", IconaAvviso, "
                          "PulsanteOk, \"Salva\") salvato=1");
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat"), DatiDi({Uno, Tre}));
    EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat~"), DatiDi({Due}));
}

// The catalogue's folder deleted, or its USB stick pulled out: Salva cannot
// reach it, but Salva con nome opens its dialog all the same, in the folder
// of that name if there is one again, else in the home folder, and saves
// wherever the user chooses.
TEST_F(ComandiFileTest, salvaConNomeOpensItsDialogWhenTheFolderHasGone)
{
    const passwd* utente = ::getpwuid(::getuid());
    ASSERT_NE(utente, nullptr);
    const std::string casa = std::string(utente->pw_dir) + "/";
    for (const bool ricreata : {false, true}) {
        SCOPED_TRACE(ricreata ? "folder made again" : "folder gone");
        CartellaDiProva sua;
        const fs::path via = sua.Percorso() / "chiavetta";
        fs::create_directory(via);
        fs::current_path(via);
        Banco banco;
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
        banco.Riempi({Uno, Due});
        banco.form.Modificato = true;
        fs::remove(via);
        if (ricreata)
            fs::create_directory(via);

        banco.servizi.Risposte = {RispostaOk};
        EXPECT_FALSE(banco.file.Salva());
        EXPECT_EQ(banco.servizi.Chiamate, std::vector<std::string>{Percorso});

        banco.servizi.Chiamate.clear();
        const fs::path scelto = sua.Percorso() / "salvo.dat";
        banco.servizi.ScegliFile(scelto);
        banco.file.SalvaConNome();

        EXPECT_EQ(banco.servizi.Chiamate,
                  std::vector<std::string>{ricreata ? ShowSave(via) : ShowSave(casa)});
        EXPECT_EQ(ContenutoFile(scelto), DatiDi({Uno, Due}));
        EXPECT_FALSE(banco.form.Modificato);
        EXPECT_EQ(banco.form.NomeFile, "salvo.dat");
        banco.servizi.Chiamate.clear();
        banco.form.Modificato = true;
        EXPECT_TRUE(banco.file.Salva());
    }
}

// A text bigger than the memory left is a failed read, with the command's
// message, and the program goes on.
TEST_F(ComandiFileTest, aFileTooBigForMemoryIsAFailedReadNotACrash)
{
    const fs::path enorme = altrove / "enorme.dat";
    ScriviFile(enorme, "1\r\n\"");
    fs::resize_file(enorme, 1ULL << 30); // a quoted text of a GiB of zeros
    b.Riempi({Uno});
    const auto esito = ConMemoriaLimitata(256u << 20, [this, &enorme] {
        b.servizi.ScegliFile(enorme);
        b.servizi.Risposte = {RispostaOk};
        b.file.Apri();
        return Riassunto(b) + " numero=" + std::to_string(b.archivio->NumeroRecord()) +
               " campo=" + std::to_string(b.archivio->TestoDi(1, Campo::Collocazione).size());
    });
    EXPECT_EQ(esito.value_or("no limit set"), ShowOpen(cartella.Percorso()) + "\n" + Caricamento +
                                                  "\nModificato=0 NomeFile=enorme.dat cwd=" +
                                                  altrove.string() + " numero=1 campo=0");
}
