// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FormatoDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>

using namespace brenvalo;
namespace fs = std::filesystem;

namespace {

const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");
const Scheda Tre = Libro("Carducci", "Tre", "3");

std::string Domanda(const std::string& testo, const char* pulsanti, const char* titolo)
{
    return "MostraMessaggio(\"" + testo + "\", IconaDomanda, " + pulsanti + ", \"" + titolo + "\")";
}

std::string DataDi(std::int64_t quando)
{
    char data[40];
    const std::time_t t = quando;
    std::strftime(data, sizeof data, "del %d/%m/%Y alle %H:%M", std::localtime(&t));
    return data;
}

// The recovery question about a copy made at quando; dettagli: what it says
// between the time and the question mark's sentence.
std::string DomandaRecupero(std::int64_t quando, const std::string& dettagli)
{
    return Domanda("Sono state trovate modifiche non salvate di Brenvalo.Dat " + DataDi(quando) +
                       ": " + dettagli + " Vuoi recuperarle?",
                   "PulsantiSiNoChiudiAnnulla", "Recupero");
}

const std::string Danneggiata =
    "MostraMessaggio(\"La copia delle modifiche non salvate di Brenvalo.Dat è danneggiata e non "
    "può essere recuperata: è stata messa da parte.\", IconaAvviso, PulsanteOk, \"Recupero\")";

// A working folder holding Brenvalo.Dat with Uno and Due, a started window
// over it, and recovery copies in a state folder of the test's own. Further
// runs of the program on the same folders are Banco objects of their own: one
// that goes away without a word is a program that was killed.
class RecuperoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ScriviFile(Dati(), DatiDi({Uno, Due}));
        Avvia(b);
    }

    void Avvia(Banco& banco)
    {
        banco.recupero = Recupero(stato);
        ASSERT_EQ(banco.file.AvvioForm1(), NessunErrore);
    }

    std::string Dati() const { return cartella / "Brenvalo.Dat"; }

    // Record 1 edited in place, as typing into a shown record does.
    static void Modifica(Banco& banco, const std::string& nota)
    {
        banco.archivio->ImpostaRecordCorrente(1);
        banco.form.MostraRecord(1);
        banco.Digita(Campo::Note, nota);
        ASSERT_TRUE(banco.form.Modificato);
    }

    // A program that made its copy of Modifica(nota), then was killed.
    std::vector<Scheda> Interrotto(const std::string& nota)
    {
        Banco interrotto;
        Avvia(interrotto);
        Modifica(interrotto, nota);
        interrotto.file.AggiornaRecupero();
        EXPECT_NE(interrotto.recupero.FileProprio(), "");
        return interrotto.Contenuto();
    }

    // The copies in the state folder (the discarded ones apart).
    std::vector<std::string> Copie() const
    {
        std::vector<std::string> copie;
        if (fs::exists(stato))
            for (const auto& voce : prova::Voci(stato))
                if (voce.ends_with(".recupero"))
                    copie.push_back(voce);
        return copie;
    }

    // The time of the one copy in the state folder.
    std::int64_t Quando() const
    {
        const auto copie = Copie();
        EXPECT_EQ(copie.size(), 1u);
        const std::string contenuto = ContenutoFile(stato + "/" + copie.at(0));
        const auto riga = contenuto.find("\r\n", contenuto.find("\r\n") + 2);
        return std::stoll(contenuto.substr(riga + 2));
    }

    std::string Scartato() const { return b.recupero.ScartatoDi(Dati()); }

    CartellaDiProva cartella;
    prova::CartellaTemporanea temporanea;
    const std::string stato = temporanea / "stato/brenvalo";
    Banco b;
};

} // namespace

// In the state folder (mode 0700), never beside the data file; named after
// the data file's path and the run; holding the path, the time, the file's
// version the changes started from, and the catalogue.
TEST_F(RecuperoTest, theCopyLivesInTheStateFolderNamedAfterThePathAndTheRun)
{
    Modifica(b, "cambiata");
    const std::time_t prima = std::time(nullptr);
    b.file.AggiornaRecupero();

    const std::string copia = b.recupero.FileProprio();
    EXPECT_EQ(copia, b.recupero.FileDi(Dati()));
    ASSERT_TRUE(prova::Esiste(copia));
    EXPECT_EQ(fs::path(copia).parent_path(), fs::path(stato));
    struct stat st;
    ASSERT_EQ(::stat(stato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(prova::Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_NE(b.recupero.FileDi(cartella / "Altro.dat"), copia);
    const Recupero altraCorsa(stato);
    EXPECT_NE(altraCorsa.FileDi(Dati()), copia);
    EXPECT_EQ(altraCorsa.FileDi(Dati()).substr(0, copia.find('.')),
              copia.substr(0, copia.find('.')))
        << "named after the same path";

    const std::string contenuto = ContenutoFile(copia);
    const VersioneFile letta = VersioneDi(Dati());
    ASSERT_TRUE(letta.identita && letta.impronta);
    const std::string versione =
        "versione " + std::to_string(letta.identita->dispositivo) + " " +
        std::to_string(letta.identita->inode) + " " + std::to_string(letta.identita->dimensione) +
        " " + std::to_string(letta.identita->secondi) + " " +
        std::to_string(letta.identita->nanosecondi) + " " + letta.impronta->Testo();
    // The layout the version before reads too: only a copy that guards a
    // rewrite in place needs the line it does not know.
    const std::string inizio = "Brenvalo recupero 2\r\n\"" + Dati() + "\"\r\n";
    ASSERT_EQ(contenuto.substr(0, inizio.size()), inizio);
    const std::int64_t quando = Quando();
    EXPECT_GE(quando, prima);
    EXPECT_LE(quando, std::time(nullptr));
    EXPECT_EQ(contenuto.substr(inizio.size()), std::to_string(quando) + "\r\n" + versione +
                                                   "\r\nincompleta 0\r\ninserimento 0\r\n" +
                                                   DatiDi(b.Contenuto()));
    EXPECT_EQ(ContenutoFile(Dati()), DatiDi({Uno, Due})) << "the data file is not written";
}

// A burst of typing is one write: a copy already up to date is not written
// again, unless it is no longer on disk.
TEST_F(RecuperoTest, anUnchangedCopyIsNotWrittenAgainUnlessItWentMissing)
{
    Modifica(b, "una");
    b.file.AggiornaRecupero();
    const std::string copia = b.recupero.FileProprio();
    struct stat prima, dopo;
    ASSERT_EQ(::stat(copia.c_str(), &prima), 0);
    b.file.AggiornaRecupero();
    ASSERT_EQ(::stat(copia.c_str(), &dopo), 0);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    b.Digita(Campo::Note, "due");
    b.file.AggiornaRecupero();
    ASSERT_EQ(::stat(copia.c_str(), &dopo), 0);
    EXPECT_NE(dopo.st_ino, prima.st_ino);
    fs::remove(copia);
    b.file.AggiornaRecupero();
    EXPECT_TRUE(prova::Esiste(copia));
}

// Showing records marks the catalogue modified without changing it: no copy,
// so no question after a crash. A change made and undone leaves none either.
TEST_F(RecuperoTest, aCatalogueAsInTheFileKeepsNoCopy)
{
    b.archivio->ImpostaRecordCorrente(2);
    b.form.MostraRecord(2);
    ASSERT_TRUE(b.form.Modificato);
    b.file.AggiornaRecupero();
    EXPECT_EQ(Copie(), std::vector<std::string>{});

    b.Digita(Campo::Note, "cambiata");
    b.file.AggiornaRecupero();
    EXPECT_EQ(Copie().size(), 1u);
    b.Digita(Campo::Note, Due[Campo::Note]);
    b.file.AggiornaRecupero();
    EXPECT_EQ(Copie(), std::vector<std::string>{});
}

// The copy goes when the changes are saved, or dropped on purpose; it stays
// when the question is cancelled.
TEST_F(RecuperoTest, saveOrAnswerNoRemovesTheCopyCancelKeepsIt)
{
    enum Comando { CmdSalva, CmdSalvaConNome, CmdEsci };
    const struct {
        const char* nome;
        Comando comando;
        std::vector<Risposta> risposte;
        bool resta;
    } casi[] = {
        {"Salva", CmdSalva, {}, false},
        {"Salva con nome", CmdSalvaConNome, {}, false},
        {"Esci, No", CmdEsci, {RispostaNo}, false},
        {"Esci, Sì", CmdEsci, {RispostaSi}, false},
        {"Esci, Annulla", CmdEsci, {RispostaAnnulla}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Modifica(b, c.nome);
        b.file.AggiornaRecupero();
        ASSERT_EQ(Copie().size(), 1u);
        b.servizi.Chiamate.clear();
        b.servizi.Risposte.assign(c.risposte.begin(), c.risposte.end());
        switch (c.comando) {
        case CmdSalva:
            EXPECT_TRUE(b.file.Salva());
            break;
        case CmdSalvaConNome:
            b.servizi.ScegliFile(cartella / "Nuovo.dat");
            b.file.SalvaConNome();
            break;
        case CmdEsci:
            b.record.Esci();
            break;
        }
        EXPECT_EQ(Copie().size(), c.resta ? 1u : 0u);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        // Back to the first file for the next case.
        fs::current_path(cartella.Percorso());
        b.form.NomeFile = "Brenvalo.Dat";
        ScriviFile(Dati(), DatiDi({Uno, Due}));
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
        b.recupero.Rimuovi();
    }
}

// Salva con nome leaves no copy that could undo it: neither of the file the
// changes were for nor of the file they went to.
TEST_F(RecuperoTest, salvaConNomeLeavesNoCopyOfEitherFile)
{
    Modifica(b, "per Brenvalo.Dat");
    b.file.AggiornaRecupero();
    b.servizi.ScegliFile(cartella / "Altro.dat");
    b.file.SalvaConNome();
    ASSERT_EQ(ContenutoFile(cartella / "Altro.dat"), DatiDi(b.Contenuto()));
    b.Digita(Campo::Note, "per Altro.dat");
    b.file.AggiornaRecupero();
    EXPECT_EQ(b.recupero.FileProprio(), b.recupero.FileDi(cartella / "Altro.dat"));
    EXPECT_EQ(Copie().size(), 1u) << "the copy of Brenvalo.Dat went with the first save";
    b.servizi.ScegliFile(Dati());
    b.servizi.Risposte = {RispostaSi};
    b.file.SalvaConNome();
    EXPECT_EQ(ContenutoFile(Dati()), DatiDi(b.Contenuto()));
    EXPECT_EQ(Copie(), std::vector<std::string>{});
    EXPECT_EQ(b.recupero.FileProprio(), "");
}

// A run keeps one copy: written for another file (as Salva con nome does
// before a rewrite in place, which may then fail), it takes the first one's
// place and is held locked as a live run's.
TEST_F(RecuperoTest, aCopyForAnotherFileReplacesTheFirstAndStaysLocked)
{
    const std::string altro = cartella / "Altro.dat";
    ASSERT_EQ(b.recupero.Scrivi(Dati(), {}, DatiDi({Uno}), 1), NessunErrore);
    ASSERT_EQ(b.recupero.Scrivi(altro, {}, DatiDi({Due}), 2), NessunErrore);
    EXPECT_EQ(Copie(),
              std::vector<std::string>{fs::path(b.recupero.FileDi(altro)).filename().string()});
    const Recupero altraCorsa(stato);
    const Recupero::Trovate trovate = altraCorsa.Cerca(altro);
    EXPECT_EQ(trovate.vive, 1);
    EXPECT_TRUE(trovate.orfane.empty());
}

// Before a question that may be the program's last moment (Esci, Nuovo,
// Apri, the close box), the copy is brought up to date at once.
TEST_F(RecuperoTest, theCopyIsWrittenBeforeTheSaveQuestion)
{
    Modifica(b, "prima della domanda");
    bool esisteAllaDomanda = false;
    b.servizi.Risposte = {RispostaAnnulla};
    b.servizi.PrimaDiRispondere = [&] { esisteAllaDomanda = Copie().size() == 1; };
    EXPECT_FALSE(b.record.ChiudiFinestra());
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{UscireSalvando});
    EXPECT_TRUE(esisteAllaDomanda);
}

// At the next start: Sì takes the changes back, unsaved, and the copy becomes
// the new run's own (a second crash keeps it); No keeps it aside once; a box
// closed any other way leaves it, and the next start asks again.
TEST_F(RecuperoTest, theQuestionTakesTheChangesBackSetsThemAsideOrLeavesThem)
{
    for (const Risposta risposta : {RispostaSi, RispostaNo, RispostaAnnulla}) {
        SCOPED_TRACE(risposta);
        const std::vector<Scheda> modificato = Interrotto("da recuperare");
        const std::int64_t quando = Quando();

        Banco dopo;
        Avvia(dopo);
        EXPECT_EQ(dopo.Contenuto(), (std::vector<Scheda>{Uno, Due}));
        dopo.servizi.Risposte = {risposta};
        dopo.file.OffriRecupero();

        EXPECT_EQ(dopo.servizi.Chiamate,
                  std::vector<std::string>{DomandaRecupero(
                      quando, "il catalogo recuperato ha 2 record, il file ne ha 2.")});
        EXPECT_EQ(ContenutoFile(Dati()), DatiDi({Uno, Due})) << "the data file stays untouched";
        const std::vector<Scheda> attesi =
            risposta == RispostaSi ? modificato : std::vector<Scheda>{Uno, Due};
        EXPECT_EQ(dopo.Contenuto(), attesi);
        EXPECT_EQ(dopo.form.Modificato, risposta == RispostaSi);
        EXPECT_EQ(Copie().size(), risposta == RispostaNo ? 0u : 1u);
        EXPECT_EQ(prova::Esiste(Scartato()), risposta == RispostaNo);
        if (risposta == RispostaSi) {
            EXPECT_EQ(dopo.recupero.FileProprio(), stato + "/" + Copie().at(0));
        }

        // Another start meanwhile: the copy taken is the running program's,
        // the one set aside is gone, the one left is asked about again.
        {
            Banco ancora;
            Avvia(ancora);
            ancora.servizi.Risposte = {RispostaOk};
            ancora.file.OffriRecupero();
            const std::vector<std::string> attese[] = {
                {AltraFinestra},
                {},
                {DomandaRecupero(quando, "il catalogo recuperato ha 2 record, il file ne ha 2.")}};
            EXPECT_EQ(ancora.servizi.Chiamate, attese[risposta == RispostaSi   ? 0
                                                      : risposta == RispostaNo ? 1
                                                                               : 2]);
        }
        if (risposta == RispostaSi) {
            EXPECT_TRUE(dopo.file.Salva());
            EXPECT_EQ(ContenutoFile(Dati()), DatiDi(modificato));
            ScriviFile(Dati(), DatiDi({Uno, Due}));
        }
        for (const auto& copia : Copie())
            fs::remove(stato + "/" + copia);
        fs::remove(Scartato());
    }
}

// Changes taken back are this run's own: a second crash keeps them, with
// what was added since, and the version of the file they started from.
TEST_F(RecuperoTest, changesTakenBackSurviveASecondCrash)
{
    Interrotto("prima interruzione");
    {
        Banco dopo;
        Avvia(dopo);
        dopo.servizi.Risposte = {RispostaSi};
        dopo.file.OffriRecupero();
        dopo.archivio->ScriviSlot(2, Campo::Note, "seconda interruzione");
        dopo.file.AggiornaRecupero();
        EXPECT_EQ(Copie().size(), 1u);
    }
    ScriviFile(Dati(), DatiDi({Uno, Due, Tre}));
    const std::int64_t quando = Quando();
    Banco terzo;
    Avvia(terzo);
    terzo.servizi.Risposte = {RispostaSi};
    terzo.file.OffriRecupero();
    EXPECT_EQ(terzo.servizi.Chiamate,
              std::vector<std::string>{DomandaRecupero(
                  quando, "il catalogo recuperato ha 2 record, il file ne ha 3. Il file è stato "
                          "modificato dopo queste modifiche.")});
    EXPECT_EQ(terzo.archivio->TestoDi(1, Campo::Note), "prima interruzione");
    EXPECT_EQ(terzo.archivio->TestoDi(2, Campo::Note), "seconda interruzione");
}

// The question tells how many records the copy and the file hold, whether
// the file changed after the copy's changes, or is not there; and a Salva
// after Sì asks before it replaces a file that changed since.
TEST_F(RecuperoTest, theQuestionTellsTheCountsAndAChangedFile)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> poi; // done to the file after the crash
        std::string dettagli;
        bool chiede; // Salva then asks
    };
    const Caso casi[] = {
        {"the file as it was", [](const std::string&) {},
         "il catalogo recuperato ha 2 record, il file ne ha 2.", false},
        {"a newer catalogue saved over it",
         [](const std::string& p) {
             ScriviFile(p, DatiDi({Uno, Due, Tre}));
         },
         "il catalogo recuperato ha 2 record, il file ne ha 3. Il file è stato modificato dopo "
         "queste modifiche.",
         true},
        // Salva con nome leaves an ended run's copy of the file it replaces:
        // the copy is that run's work, and it cannot undo the save unasked.
        {"this program's Salva con nome over it",
         [this](const std::string& p) {
             Banco altro;
             Avvia(altro);
             altro.Riempi({Uno, Due, Tre});
             altro.form.Modificato = true;
             altro.servizi.ScegliFile(p);
             altro.servizi.Risposte = {RispostaSi};
             altro.file.SalvaConNome();
         },
         "il catalogo recuperato ha 2 record, il file ne ha 3. Il file è stato modificato dopo "
         "queste modifiche.",
         true},
        {"the file removed", [](const std::string& p) { fs::remove(p); },
         "il catalogo recuperato ha 2 record; il file non esiste.", false},
        // A USB stick's file system gives the file a new inode: same bytes.
        {"the same bytes under a new inode",
         [](const std::string& p) {
             ScriviFile(p + ".nuovo", DatiDi({Uno, Due}));
             fs::rename(p + ".nuovo", p);
         },
         "il catalogo recuperato ha 2 record, il file ne ha 2.", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<Scheda> modificato = Interrotto(c.nome);
        const std::int64_t quando = Quando();
        c.poi(Dati());
        const std::string altrui = ContenutoFile(Dati());

        Banco dopo;
        Avvia(dopo);
        dopo.servizi.Risposte = {RispostaSi};
        dopo.file.OffriRecupero();
        EXPECT_EQ(dopo.servizi.Chiamate,
                  std::vector<std::string>{DomandaRecupero(quando, c.dettagli)});
        EXPECT_EQ(dopo.Contenuto(), modificato);

        dopo.servizi.Chiamate.clear();
        if (c.chiede)
            dopo.servizi.Risposte = {RispostaNo};
        EXPECT_EQ(dopo.file.Salva(), !c.chiede);
        EXPECT_EQ(dopo.servizi.Chiamate,
                  c.chiede ? std::vector<std::string>{ModificatoAltrove("Brenvalo.Dat")}
                           : std::vector<std::string>{});
        EXPECT_EQ(ContenutoFile(Dati()), c.chiede ? altrui : DatiDi(modificato));
        dopo.recupero.Rimuovi();
        ScriviFile(Dati(), DatiDi({Uno, Due}));
    }
}

// Nuovo, two records typed, then a crash: the question does not pass them
// off as a few edits of the file's catalogue.
TEST_F(RecuperoTest, aNewCatalogueIsToldByItsCount)
{
    {
        Banco interrotto;
        Avvia(interrotto);
        interrotto.record.Nuovo();
        interrotto.Riempi({Tre});
        interrotto.form.Modificato = true;
        interrotto.file.AggiornaRecupero();
    }
    const std::int64_t quando = Quando();
    b.servizi.Risposte = {RispostaNo};
    b.file.OffriRecupero();
    EXPECT_EQ(b.servizi.Chiamate,
              std::vector<std::string>{
                  DomandaRecupero(quando, "il catalogo recuperato ha 1 record, il file ne ha 2.")});
}

// A record being typed is in the copy; Sì brings back the entry display with
// its texts, and Ok stores it.
TEST_F(RecuperoTest, aRecordBeingTypedComesBackInTheEntryDisplay)
{
    const Scheda nuovo = Libro("Deledda", "Canne al vento", "4");
    {
        Banco interrotto;
        Avvia(interrotto);
        interrotto.record.Inserisci();
        interrotto.file.AggiornaRecupero();
        EXPECT_EQ(Copie(), std::vector<std::string>{}) << "nothing typed yet";
        for (const Campo f : {Campo::Collocazione, Campo::Autore, Campo::Titolo})
            interrotto.Digita(f, nuovo[f]);
        interrotto.file.AggiornaRecupero();
    }
    Scheda digitato;
    for (const Campo f : {Campo::Collocazione, Campo::Autore, Campo::Titolo})
        digitato[f] = nuovo[f];
    const std::int64_t quando = Quando();

    b.RegistraFinestra();
    b.servizi.Risposte = {RispostaSi};
    b.file.OffriRecupero();

    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{
                  DomandaRecupero(quando, "il catalogo recuperato ha 2 record e un nuovo record in "
                                          "corso di inserimento, il file ne ha 2."),
                  "ImpostaVista(VistaInserimento)", "Riquadri"}));
    EXPECT_EQ(b.form.Modalita, ModoInserisci);
    EXPECT_EQ(b.form.Vista(), VistaInserimento);
    EXPECT_EQ(b.archivio->RecordCorrente(), 0);
    EXPECT_EQ(b.Riquadri(), digitato);
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due}));
    b.record.Ok();
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due, digitato}));
}

// A copy of a program that ended holding nothing the file lacks is removed
// without a question.
TEST_F(RecuperoTest, aCopyEqualToTheFileIsRemovedSilently)
{
    Interrotto("salvata da un'altra finestra");
    {
        Banco altro;
        Avvia(altro);
        Modifica(altro, "salvata da un'altra finestra");
        EXPECT_TRUE(altro.file.Salva());
    }
    Banco dopo;
    Avvia(dopo);
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_EQ(Copie(), std::vector<std::string>{});
    EXPECT_FALSE(prova::Esiste(Scartato()));
}

// Several programs killed on one file: one question each, newest first, No
// setting each aside; the first Sì ends the questions, the older copies wait
// for the next start.
TEST_F(RecuperoTest, copiesOfEndedProgramsAreOfferedNewestFirst)
{
    const std::vector<Scheda> vecchio = Interrotto("la prima");
    for (const auto& copia : Copie()) {
        // An hour older, as the time in it says.
        const std::string file = stato + "/" + copia;
        std::string contenuto = ContenutoFile(file);
        const auto riga = contenuto.find("\r\n", contenuto.find("\r\n") + 2) + 2;
        const auto fine = contenuto.find("\r\n", riga);
        const std::int64_t prima = std::stoll(contenuto.substr(riga, fine - riga)) - 3600;
        ScriviFile(file, contenuto.replace(riga, fine - riga, std::to_string(prima)));
    }
    const std::int64_t anteriore = Quando();
    Interrotto("la seconda");
    Interrotto("la terza");
    ASSERT_EQ(Copie().size(), 3u);

    b.servizi.Risposte = {RispostaNo, RispostaNo, RispostaSi};
    b.file.OffriRecupero();
    ASSERT_EQ(b.servizi.Chiamate.size(), 3u);
    EXPECT_EQ(b.servizi.Chiamate[2],
              DomandaRecupero(anteriore, "il catalogo recuperato ha 2 record, il file ne ha 2."));
    EXPECT_EQ(b.Contenuto(), vecchio);
    EXPECT_EQ(Copie().size(), 1u);

    Banco dopo;
    Avvia(dopo);
    dopo.servizi.Risposte = {RispostaOk};
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{AltraFinestra})
        << "the one Sì took is this run's, and b still runs";
}

// A damaged copy is said once, set aside, and stops nothing.
TEST_F(RecuperoTest, aDamagedCopyIsReportedOnceAndSetAside)
{
    Interrotto("danneggiata");
    const std::string copia = stato + "/" + Copie().at(0);
    const std::string intero = ContenutoFile(copia);
    ScriviFile(copia, intero.substr(0, intero.size() / 2));

    Banco dopo;
    Avvia(dopo);
    dopo.servizi.Risposte = {RispostaOk};
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{Danneggiata});
    EXPECT_EQ(dopo.Contenuto(), (std::vector<Scheda>{Uno, Due}));
    EXPECT_FALSE(dopo.form.Modificato);
    EXPECT_EQ(Copie(), std::vector<std::string>{});
    EXPECT_TRUE(prova::Esiste(Scartato()));
    dopo.servizi.Chiamate.clear();
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{});
}

// Setting a copy aside or removing it tells its caller whether it was done:
// a copy gone meanwhile is a failure, not a silent success.
TEST_F(RecuperoTest, settingACopyAsideOrRemovingItReportsAFailure)
{
    const struct {
        const char* nome;
        bool scarta;
        bool sparita;
    } casi[] = {
        {"set aside", true, false},
        {"set aside, gone meanwhile", true, true},
        {"removed", false, false},
        {"removed, gone meanwhile", false, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove(Scartato());
        Interrotto(c.nome);
        Recupero altro(stato);
        Recupero::Trovate trovate = altro.Cerca(Dati());
        ASSERT_EQ(trovate.orfane.size(), 1u);
        Recupero::Orfana orfana = std::move(trovate.orfane.front());
        const std::string copia = orfana.file;
        if (c.sparita)
            fs::remove(copia);
        const CodiceErrore codice =
            c.scarta ? altro.Scarta(std::move(orfana), Dati()) : altro.Elimina(std::move(orfana));
        EXPECT_EQ(codice == NessunErrore, !c.sparita) << codice;
        EXPECT_FALSE(prova::Esiste(copia));
        EXPECT_EQ(prova::Esiste(Scartato()), c.scarta && !c.sparita);
    }
}

// A window asking about an ended run's copy holds it, but has no changes
// of its own: a window opened meanwhile on the same file says nothing of
// another window with unsaved changes, until the first one takes them.
TEST_F(RecuperoTest, aWindowAskingAboutACopyIsNoWindowWithChanges)
{
    Interrotto("chiesta");
    Banco chiede;
    Avvia(chiede);
    std::vector<std::string> durante;
    chiede.servizi.PrimaDiRispondere = [&] {
        Banco altra;
        Avvia(altra);
        altra.servizi.Risposte = {RispostaOk};
        altra.file.OffriRecupero();
        durante = altra.servizi.Chiamate;
    };
    chiede.servizi.Risposte = {RispostaSi};
    chiede.file.OffriRecupero();
    EXPECT_EQ(durante, std::vector<std::string>{});

    Banco dopo;
    Avvia(dopo);
    dopo.servizi.Risposte = {RispostaOk};
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{AltraFinestra});
}

// The set-aside name taken by a folder: the copy goes aside under a name of
// its own, and so is told once.
TEST_F(RecuperoTest, aDamagedCopyIsSetAsideEvenWhereItsNameIsTaken)
{
    Interrotto("danneggiata");
    const std::string copia = stato + "/" + Copie().at(0);
    const std::string intero = ContenutoFile(copia);
    ScriviFile(copia, intero.substr(0, intero.size() / 2));
    fs::create_directories(Scartato() + "/occupato");

    for (const int avvio : {1, 2}) {
        SCOPED_TRACE(avvio);
        Banco dopo;
        Avvia(dopo);
        dopo.servizi.Risposte = {RispostaOk};
        dopo.file.OffriRecupero();
        EXPECT_EQ(dopo.servizi.Chiamate,
                  avvio == 1 ? std::vector<std::string>{Danneggiata} : std::vector<std::string>{});
    }
    EXPECT_EQ(Copie(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_directory(Scartato() + "/occupato"));
    int accanto = 0;
    for (const auto& voce : prova::Voci(stato))
        accanto += voce.ends_with(".recupero.scartato") &&
                   fs::is_regular_file(stato + "/" + voce) &&
                   ContenutoFile(stato + "/" + voce) == intero.substr(0, intero.size() / 2);
    EXPECT_EQ(accanto, 1);
}

// A copy larger than any catalogue this program can write (here a sparse
// file of 4 GiB after a valid start) is set aside unread: the memory it
// would take is never asked for.
TEST_F(RecuperoTest, aCopyTooLargeForAnyCatalogueIsSetAsideUnread)
{
    Interrotto("enorme");
    const std::string copia = stato + "/" + Copie().at(0);
    fs::resize_file(copia, 4ULL << 30);
    const auto esito = prova::ConMemoriaLimitata(64u << 20, [this] {
        Banco dopo;
        Avvia(dopo);
        dopo.servizi.Risposte = {RispostaOk};
        dopo.file.OffriRecupero();
        std::string chiamate;
        for (const auto& c : dopo.servizi.Chiamate)
            chiamate += c + "\n";
        return chiamate + std::to_string(dopo.archivio->NumeroRecord());
    });
    EXPECT_EQ(esito.value_or("no limit set"), Danneggiata + "\n2");
    EXPECT_EQ(Copie(), std::vector<std::string>{});
    EXPECT_EQ(fs::file_size(Scartato()), 4ULL << 30);
}

// A state folder of another user, as a run as root with a librarian's
// environment finds hers: nothing is read from it or written there, and the
// failure to keep a copy is told once.
TEST_F(RecuperoTest, aStateFolderOfAnotherUserIsNeitherReadNorWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the folder to another user";
    Interrotto("sua");
    const std::string copia = stato + "/" + Copie().at(0);
    const std::string sua = ContenutoFile(copia);
    for (const std::string& p : {stato, copia})
        ASSERT_EQ(::chown(p.c_str(), Nessuno, GruppoNessuno), 0);

    Banco dopo;
    Avvia(dopo);
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{}) << "not ours to offer";
    Modifica(dopo, "mia");
    dopo.servizi.Risposte = {RispostaOk};
    dopo.file.AggiornaRecupero();
    Modifica(dopo, "ancora mia");
    dopo.file.AggiornaRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{CopiaImpossibile});
    EXPECT_EQ(prova::Voci(stato), std::vector<std::string>{fs::path(copia).filename()});
    EXPECT_EQ(ContenutoFile(copia), sua);
}

// The copies are the user's alone, whatever the umask: the state folder is
// made 0700 or tightened to it, and each copy is 0600. A copy of another
// user put in the folder is not offered.
TEST_F(RecuperoTest, theCopiesAreForTheUserAlone)
{
    fs::create_directories(stato);
    ASSERT_EQ(::chmod(stato.c_str(), 0755), 0);
    const mode_t prima = ::umask(0);
    Interrotto("privata");
    ::umask(prima);
    struct stat st;
    ASSERT_EQ(::stat(stato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    const std::string copia = stato + "/" + Copie().at(0);
    ASSERT_EQ(::stat(copia.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    if (geteuid() != 0)
        return;
    ASSERT_EQ(::chown(copia.c_str(), Nessuno, GruppoNessuno), 0);
    Banco dopo;
    Avvia(dopo);
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{});
}

// A second copy of the program on another file is never offered the first
// one's changes.
TEST_F(RecuperoTest, anotherFileIsNeverOfferedThisOnesChanges)
{
    Interrotto("di Brenvalo.Dat");
    fs::create_directory(cartella / "altrove");
    ScriviFile(cartella / "altrove/Brenvalo.Dat", DatiDi({Due}));
    fs::current_path(cartella / "altrove");
    Banco altro;
    Avvia(altro);
    altro.file.OffriRecupero();
    EXPECT_EQ(altro.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_EQ(Copie().size(), 1u);
}

// A copy that cannot tell what the file was is offered too: one made by the
// version before this one (no version of the file in it, no run in its
// name), or one made after taking such a copy back, even by a save that was
// rewriting the file in place. A Salva after Sì asks before it replaces the
// file, which may have been rewritten by another since.
TEST_F(RecuperoTest, aCopyOfTheEarlierVersionIsOfferedAndSalvaThenAsks)
{
    fs::create_directories(stato);
    auto modificato = std::make_unique<Schedario>();
    prova::Riempi(*modificato, {Uno, Tre});
    const std::string copia = b.recupero.ScartatoDi(Dati()).substr(
        0, b.recupero.ScartatoDi(Dati()).size() - std::string(".scartato").size());
    const std::string inizio = "\"" + Dati() + "\"\r\n1790000000\r\n";
    for (const std::string& contenuto :
         {inizio,
          "Brenvalo recupero 3\r\n" + inizio +
              "versione sconosciuta\r\nincompleta 0\r\nriscrittura 1\r\ninserimento 0\r\n"}) {
        SCOPED_TRACE(contenuto);
        Banco banco;
        Avvia(banco);
        ScriviFile(copia, contenuto + ComponiDati(*modificato));
        banco.servizi.Risposte = {RispostaSi, RispostaNo};
        banco.file.OffriRecupero();
        EXPECT_EQ(banco.Contenuto(), (std::vector<Scheda>{Uno, Tre}));
        EXPECT_FALSE(banco.file.Salva());
        EXPECT_EQ(
            banco.servizi.Chiamate,
            (std::vector<std::string>{
                DomandaRecupero(1790000000, "il catalogo recuperato ha 2 record, il file ne ha 2."),
                ModificatoAltrove("Brenvalo.Dat")}));
        EXPECT_EQ(ContenutoFile(Dati()), DatiDi({Uno, Due}));
        banco.recupero.Rimuovi();
    }
}

// A save cut short leaves the backup holding the save before it: the save
// that puts the catalogue back keeps that backup, not the cut file.
TEST_F(RecuperoTest, theSaveAfterACutOneKeepsTheBackupOfTheSaveBefore)
{
    const std::string intero = DatiDi({Uno, Due, Tre});
    ScriviFile(Dati(), intero.substr(0, 100));
    ScriviFile(Dati() + "~", DatiDi({Uno, Due}));
    fs::create_directories(stato);
    const std::string copia = b.recupero.ScartatoDi(Dati()).substr(
        0, b.recupero.ScartatoDi(Dati()).size() - std::string(".scartato").size());
    ScriviFile(copia, "Brenvalo recupero 3\r\n\"" + Dati() +
                          "\"\r\n1790000000\r\nversione sconosciuta\r\nincompleta 0\r\n"
                          "riscrittura 1\r\ninserimento 0\r\n" +
                          intero);

    Banco banco;
    banco.recupero = Recupero(stato);
    EXPECT_NE(banco.file.AvvioForm1(), NessunErrore) << "the cut file";
    banco.servizi.Risposte = {RispostaSi, RispostaOk};
    banco.file.OffriRecupero();
    EXPECT_FALSE(banco.file.Salva()) << "the channel the failed load left open";
    EXPECT_TRUE(banco.file.Salva());
    EXPECT_EQ(ContenutoFile(Dati()), intero);
    EXPECT_EQ(ContenutoFile(Dati() + "~"), DatiDi({Uno, Due}));
    EXPECT_EQ(banco.servizi.RisposteAvanzate(), "");
}

// Recovery copies that cannot be written: the first failure in a run is
// told, later ones are not, and a copy written again re-arms the warning.
TEST_F(RecuperoTest, aCopyThatCannotBeWrittenIsToldOnce)
{
    fs::create_directories(fs::path(stato).parent_path());
    ScriviFile(stato, "a file where the folder should be");
    b.recupero = Recupero(stato);
    ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    Modifica(b, "prima");
    b.servizi.Risposte = {RispostaOk};
    b.file.AggiornaRecupero();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{CopiaImpossibile});
    b.Digita(Campo::Note, "seconda");
    b.file.AggiornaRecupero();
    b.file.AggiornaRecupero(false);
    EXPECT_EQ(b.servizi.Chiamate.size(), 1u) << "told once";

    fs::remove(stato);
    b.Digita(Campo::Note, "terza");
    b.file.AggiornaRecupero();
    EXPECT_EQ(Copie().size(), 1u);
    fs::remove_all(stato);
    ScriviFile(stato, "a file again");
    b.Digita(Campo::Note, "quarta");
    b.file.AggiornaRecupero(false);
    EXPECT_EQ(b.servizi.Chiamate.size(), 1u) << "not while the program ends";
    b.servizi.Risposte = {RispostaOk};
    b.file.AggiornaRecupero();
    EXPECT_EQ(b.servizi.Chiamate, (std::vector<std::string>{CopiaImpossibile, CopiaImpossibile}));
    fs::remove(stato);
}
