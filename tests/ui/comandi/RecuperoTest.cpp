// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FormatoDati.h"
#include "tests/support/Banco.h"
#include "tests/support/CatalogoProva.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>

using namespace brenvalo;
namespace fs = std::filesystem;

namespace {

const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");

std::string FileDi(const std::vector<Scheda>& libri)
{
    auto s = std::make_unique<Schedario>();
    s->ImpostaNumeroRecord(static_cast<std::int16_t>(libri.size()));
    for (std::size_t i = 0; i < libri.size(); ++i)
        for (const Campo f : Campi)
            s->ScriviSlot(static_cast<std::int16_t>(i + 1), f, libri[i][f]);
    return ComponiDati(*s);
}

std::string Domanda(const std::string& testo, const char* pulsanti, const char* titolo)
{
    return "MostraMessaggio(\"" + testo + "\", IconaDomanda, " + pulsanti + ", \"" + titolo + "\")";
}

const std::string UscireSalvando =
    Domanda("Vuoi salvare prima di uscire?", "PulsantiSiNoAnnulla", "Esci");

// A working folder holding Brenvalo.Dat with Uno and Due, a started window
// over it, and recovery copies in a state folder of the test's own.
class RecuperoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ScriviFile(cartella / "Brenvalo.Dat", FileDi({Uno, Due}));
        b.recupero = Recupero(stato);
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    }

    std::string Dati() const { return cartella / "Brenvalo.Dat"; }
    std::string Copia() const { return b.recupero.FileDi(Dati()); }

    // Record 1 edited in place, as typing into a shown record does.
    void Modifica(const std::string& nota)
    {
        b.archivio->ImpostaRecordCorrente(1);
        b.form.MostraRecord(1);
        b.Digita(Campo::Note, nota);
        ASSERT_TRUE(b.form.Modificato);
    }

    CartellaDiProva cartella;
    prova::CartellaTemporanea temporanea;
    const std::string stato = temporanea / "stato/brenvalo";
    Banco b;
};

} // namespace

// Named after the data file's path, in the state folder (mode 0700), never
// beside the data file; holding the path, the time and the catalogue.
TEST_F(RecuperoTest, theCopyLivesInTheStateFolderNamedAfterThePath)
{
    Modifica("cambiata");
    const std::time_t prima = std::time(nullptr);
    b.file.AggiornaRecupero();

    ASSERT_TRUE(prova::Esiste(Copia()));
    EXPECT_EQ(fs::path(Copia()).parent_path(), fs::path(stato));
    struct stat st;
    ASSERT_EQ(::stat(stato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(prova::Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_NE(b.recupero.FileDi(cartella / "Altro.dat"), Copia());

    auto letto = std::make_unique<Schedario>();
    std::int64_t quando = 0;
    ASSERT_EQ(b.recupero.Leggi(Dati(), *letto, quando), NessunErrore);
    EXPECT_GE(quando, prima);
    EXPECT_LE(quando, std::time(nullptr));
    EXPECT_TRUE(prova::StessoCatalogo(*letto, *b.archivio));
    EXPECT_EQ(ContenutoFile(Dati()), FileDi({Uno, Due})) << "the data file is not written";
    // A copy of another path in this copy's name is no copy of this file.
    EXPECT_EQ(b.recupero.Leggi(cartella / "Altro.dat", *letto, quando), ErrFileNonTrovato);
}

// A burst of typing is one write: a copy already up to date is not written again.
TEST_F(RecuperoTest, anUnchangedCatalogueIsNotWrittenAgain)
{
    b.file.AggiornaRecupero();
    EXPECT_FALSE(prova::Esiste(Copia())) << "nothing unsaved, nothing to keep";
    Modifica("una");
    b.file.AggiornaRecupero();
    ASSERT_TRUE(prova::Esiste(Copia()));
    struct stat prima;
    ASSERT_EQ(::stat(Copia().c_str(), &prima), 0);
    b.file.AggiornaRecupero();
    struct stat dopo;
    ASSERT_EQ(::stat(Copia().c_str(), &dopo), 0);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    b.Digita(Campo::Note, "due");
    b.file.AggiornaRecupero();
    ASSERT_EQ(::stat(Copia().c_str(), &dopo), 0);
    EXPECT_NE(dopo.st_ino, prima.st_ino);
}

// The copy goes when the changes are saved, or dropped on purpose; it stays
// when the question is cancelled or the save fails.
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
        Modifica(c.nome);
        b.file.AggiornaRecupero();
        ASSERT_TRUE(prova::Esiste(Copia()));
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
        EXPECT_EQ(prova::Esiste(Copia()), c.resta);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        // Back to the first file for the next case.
        fs::current_path(cartella.Percorso());
        b.form.NomeFile = "Brenvalo.Dat";
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
        b.recupero.Rimuovi(Dati());
    }
}

// Before a question that may be the program's last moment (Esci, Nuovo,
// Apri, the close box), the copy is brought up to date at once.
TEST_F(RecuperoTest, theCopyIsWrittenBeforeTheSaveQuestion)
{
    Modifica("prima della domanda");
    bool esisteAllaDomanda = false;
    b.servizi.Risposte = {RispostaAnnulla};
    b.servizi.PrimaDiRispondere = [&] { esisteAllaDomanda = prova::Esiste(Copia()); };
    EXPECT_FALSE(b.record.ChiudiFinestra());
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{UscireSalvando});
    EXPECT_TRUE(esisteAllaDomanda);
}

// At start, or after Apri: Sì takes the changes back, unsaved; No keeps the
// copy aside once, replacing an earlier one.
TEST_F(RecuperoTest, theQuestionTakesTheChangesBackOrSetsThemAside)
{
    for (const Risposta risposta : {RispostaSi, RispostaNo}) {
        SCOPED_TRACE(risposta == RispostaSi ? "Sì" : "No");
        Modifica("da recuperare");
        const std::vector<Scheda> modificato = b.Contenuto();
        b.file.AggiornaRecupero();
        std::int64_t quando = 0;
        auto copia = std::make_unique<Schedario>();
        ASSERT_EQ(b.recupero.Leggi(Dati(), *copia, quando), NessunErrore);

        // A new start of the program on the same file.
        Banco dopo;
        dopo.recupero = Recupero(stato);
        ASSERT_EQ(dopo.file.AvvioForm1(), NessunErrore);
        EXPECT_EQ(dopo.Contenuto(), (std::vector<Scheda>{Uno, Due}));
        dopo.servizi.Risposte = {risposta};
        dopo.file.OffriRecupero();

        char data[40];
        const std::time_t t = quando;
        std::strftime(data, sizeof data, "del %d/%m/%Y alle %H:%M", std::localtime(&t));
        EXPECT_EQ(dopo.servizi.Chiamate,
                  std::vector<std::string>{Domanda("Sono state trovate modifiche non salvate di "
                                                   "Brenvalo.Dat " +
                                                       std::string(data) + ". Vuoi recuperarle?",
                                                   "PulsantiSiNo", "Recupero")});
        EXPECT_EQ(ContenutoFile(Dati()), FileDi({Uno, Due})) << "the data file stays untouched";
        if (risposta == RispostaSi) {
            EXPECT_EQ(dopo.Contenuto(), modificato);
            EXPECT_TRUE(dopo.form.Modificato);
            EXPECT_TRUE(prova::Esiste(Copia()));
            EXPECT_TRUE(dopo.file.Salva());
            EXPECT_EQ(ContenutoFile(Dati()), FileDi(modificato));
            EXPECT_FALSE(prova::Esiste(Copia()));
        } else {
            EXPECT_EQ(dopo.Contenuto(), (std::vector<Scheda>{Uno, Due}));
            EXPECT_FALSE(dopo.form.Modificato);
            EXPECT_FALSE(prova::Esiste(Copia()));
            EXPECT_TRUE(prova::Esiste(b.recupero.ScartatoDi(Dati())));
        }
        dopo.servizi.Chiamate.clear();
        dopo.file.OffriRecupero();
        EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{}) << "asked once";
        ScriviFile(Dati(), FileDi({Uno, Due}));
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
    }
}

// A damaged copy is said once, set aside, and stops nothing.
TEST_F(RecuperoTest, aDamagedCopyIsReportedOnceAndSetAside)
{
    Modifica("danneggiata");
    b.file.AggiornaRecupero();
    const std::string intero = ContenutoFile(Copia());
    ScriviFile(Copia(), intero.substr(0, intero.size() / 2));
    b.servizi.Chiamate.clear();
    b.servizi.Risposte = {RispostaOk};

    Banco dopo;
    dopo.recupero = Recupero(stato);
    ASSERT_EQ(dopo.file.AvvioForm1(), NessunErrore);
    dopo.servizi.Risposte = {RispostaOk};
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate,
              std::vector<std::string>{
                  "MostraMessaggio(\"La copia delle modifiche non salvate di Brenvalo.Dat è "
                  "danneggiata e non può essere recuperata: è stata messa da parte.\", "
                  "IconaAvviso, PulsanteOk, \"Recupero\")"});
    EXPECT_EQ(dopo.Contenuto(), (std::vector<Scheda>{Uno, Due}));
    EXPECT_FALSE(dopo.form.Modificato);
    EXPECT_FALSE(prova::Esiste(Copia()));
    EXPECT_TRUE(prova::Esiste(b.recupero.ScartatoDi(Dati())));
    dopo.servizi.Chiamate.clear();
    dopo.file.OffriRecupero();
    EXPECT_EQ(dopo.servizi.Chiamate, std::vector<std::string>{});
}

// A second copy of the program on another file is never offered the first
// one's changes.
TEST_F(RecuperoTest, anotherFileIsNeverOfferedThisOnesChanges)
{
    Modifica("di Brenvalo.Dat");
    b.file.AggiornaRecupero();
    fs::create_directory(cartella / "altrove");
    ScriviFile(cartella / "altrove/Brenvalo.Dat", FileDi({Due}));
    fs::current_path(cartella / "altrove");
    Banco altro;
    altro.recupero = Recupero(stato);
    ASSERT_EQ(altro.file.AvvioForm1(), NessunErrore);
    altro.file.OffriRecupero();
    EXPECT_EQ(altro.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_TRUE(prova::Esiste(Copia()));
}
