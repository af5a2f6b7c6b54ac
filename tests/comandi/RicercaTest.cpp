// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

const std::string Chiedi = R"(ChiediTesto("Inserisci una parola", "Trova"))";
const std::string NonTrovato =
    R"(MostraMessaggio("Non sono stati trovati dati contenenti l'elemento immesso", IconaInformazione, PulsanteOk, "Trova"))";
const std::vector<std::string> Apertura = {Chiedi, "CreaSeAssente", "Svuota"};

Scheda Con(Scheda s, Campo campo, const Testo& testo)
{
    s[campo] = testo;
    return s;
}

// Texts in Windows-1252: "Città" is "Citt\xE0".
const Scheda Rosa =
    Con(Libro("Eco Umberto", "Il nome della rosa", "r"), Campo::Genere, "Giallo rosa");
const Scheda Citta = Con(Con(Libro("Calvino", "Citt\xE0 invisibili", "c"), Campo::Classe, "3A"),
                         Campo::Note, "segreto");
const Scheda RosaBis = Con(Libro("Eco Umberto", "Il nome della rosa", "b"), Campo::Anno, "1980");
const Scheda Euro = Con(Libro("Verga", "Prezzi", "e"), Campo::Collocazione, "\x80-12");
const std::vector<Scheda> Catalogo = {Rosa, Citta, RosaBis, Euro};

} // namespace

TEST(Trova, listsOneTitlePerMatchingRecordOrSaysNothingFound)
{
    struct Caso {
        const char* nome;
        Testo parola;                    // Windows-1252, as the input box gives it
        std::vector<std::string> titoli; // added in index order; none: the message
    };
    const Caso casi[] = {
        {"a word only in Note is not searched", "segreto", {}},
        {"case folds a-z; same title twice gives two entries",
         "ECO",
         {"Il nome della rosa", "Il nome della rosa"}},
        {"several fields of one record list it once",
         "rosa",
         {"Il nome della rosa", "Il nome della rosa"}},
        {"the tenth field is searched", "3a", {"Citt\xE0 invisibili"}},
        {"an accented letter matches itself", "citt\xE0", {"Citt\xE0 invisibili"}},
        {"only a-z fold: \xC0 does not find \xE0", "CITT\xC0", {}},
        {"capitals around an accented letter fold", "CITT\xE0", {"Citt\xE0 invisibili"}},
        {"the euro sign is one byte of the code page", "\x80-1", {"Prezzi"}},
        {"a leading blank is a character", " invisibili", {"Citt\xE0 invisibili"}},
        {"a trailing blank is a character", "invisibili ", {}},
        {"1980 only in the second copy", "1980", {"Il nome della rosa"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Riempi(Catalogo);
        b.servizi.Testi = {c.parola};
        if (c.titoli.empty())
            b.servizi.Risposte = {RispostaOk};

        b.ricerca.Trova();

        std::vector<std::string> attese = Apertura;
        for (const auto& t : c.titoli)
            attese.push_back("Aggiungi(" + t + ")");
        attese.push_back(c.titoli.empty() ? NonTrovato : "Mostra");
        EXPECT_EQ(b.servizi.Chiamate, attese);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(b.Contenuto(), Catalogo);
    }
}

TEST(Trova, hidesThePanelAndSetsTheModeWhateverTheWord)
{
    // An empty word (typed, or a cancel) ends after emptying the list.
    struct Caso {
        const char* nome;
        std::vector<Scheda> libri;
        std::string parola;
        std::vector<std::string> dopo;
    };
    const Caso casi[] = {
        {"empty word", Catalogo, "", {}},
        {"empty catalogue", {}, "rosa", {NonTrovato}},
        {"found", Catalogo, "Calvino", {"Aggiungi(Citt\xE0 invisibili)", "Mostra"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Riempi(c.libri);
        b.form.Modalita = ModoInserisci;
        b.form.ImpostaVista(VistaInserimento);
        b.Digita(Campo::Titolo, "a metà");
        b.form.Modificato = false;
        b.servizi.Testi = {c.parola};
        b.servizi.Risposte = {RispostaSi}; // the typed record goes
        if (c.dopo == std::vector<std::string>{NonTrovato})
            b.servizi.Risposte.push_back(RispostaOk);

        b.ricerca.Trova();

        std::vector<std::string> attese = {DomandaScarto("Trova")};
        attese.insert(attese.end(), Apertura.begin(), Apertura.end());
        attese.insert(attese.end(), c.dopo.begin(), c.dopo.end());
        EXPECT_EQ(b.servizi.Chiamate, attese);
        EXPECT_EQ(b.form.Modalita, ModoTrova);
        EXPECT_EQ(b.form.Vista(), VistaNascosta);
        EXPECT_EQ(b.form.TestoCampo(Campo::Titolo), "a metà");
        EXPECT_FALSE(b.form.Modificato);
    }
}

TEST(ListTrovaDblClick, opensTheFirstRecordWithExactlyThatTitle)
{
    Banco b;
    b.Riempi(Catalogo);
    b.form.Modalita = ModoTrova;
    b.form.ImpostaVista(VistaNascosta);

    b.ricerca.ListTrovaDblClick(Testo("Il nome della rosa"));

    EXPECT_EQ(b.form.Vista(), VistaScorrimento);
    EXPECT_EQ(b.archivio->RecordCorrente(), 1);
    EXPECT_EQ(b.Riquadri(), Rosa);
    EXPECT_EQ(b.form.Modalita, ModoTrova);
    EXPECT_TRUE(b.form.Modificato); // the boxes' texts changed; nothing puts it back
    EXPECT_EQ(b.Contenuto(), Catalogo);
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});

    // An edited title: its old entry now opens the other record that bears it.
    b.Digita(Campo::Titolo, "Il nome della rosa (1)");
    b.ricerca.ListTrovaDblClick(Testo("Il nome della rosa"));
    EXPECT_EQ(b.archivio->RecordCorrente(), 3);
    EXPECT_EQ(b.Riquadri(), RosaBis);
    EXPECT_EQ(b.archivio->TestoDi(1, Campo::Titolo), "Il nome della rosa (1)");
}

std::string NonPiu(const std::string& titolo)
{
    return "MostraMessaggio(\"Il libro «" + titolo +
           "» non è più nel catalogo.\", IconaInformazione, PulsanteOk, \"Trova\")";
}

// An entry no record bears any longer says so, and goes from the list,
// before anything changes: the panel stays as it was, and so do the record
// shown and the boxes, whatever the display. The title is quoted as the
// user reads it, in UTF-8.
TEST(ListTrovaDblClick, anEntryNoRecordBearsSaysSoAndGoesChangingNothing)
{
    struct Caso {
        const char* nome;
        Testo voce;
        std::string citata;
    };
    const Caso casi[] = {
        {"stale snapshot", "Il barone rampante", "Il barone rampante"},
        {"no case folding", "il nome della rosa", "il nome della rosa"},
        {"no prefix match", "Il nome", "Il nome"},
        {"Windows-1252 quoted", "Citt\xE0 \x80", "Città €"},
    };
    for (const StatoVista vista : {VistaNascosta, VistaScorrimento}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.nome << " " << vista);
            Banco b;
            b.Riempi(Catalogo);
            b.archivio->ImpostaRecordCorrente(2);
            b.form.MostraRecord(2);
            b.form.Modificato = false;
            b.form.ImpostaVista(vista);
            b.RegistraFinestra();
            b.servizi.Risposte = {RispostaOk};

            b.ricerca.ListTrovaDblClick(c.voce);

            EXPECT_EQ(b.servizi.Chiamate,
                      (std::vector<std::string>{NonPiu(c.citata), "Rimuovi(" + c.voce + ")"}));
            EXPECT_EQ(b.form.Vista(), vista);
            EXPECT_EQ(b.archivio->RecordCorrente(), 2);
            EXPECT_EQ(b.Riquadri(), Citta);
            EXPECT_FALSE(b.form.Modificato);
            EXPECT_EQ(b.Contenuto(), Catalogo);
        }
    }
}

// With the catalogue empty (after Nuovo, or Apri of an empty file, which
// keeps the current index) the panel shows with the boxes as they were, and
// no index beyond the records stays current.
TEST(ListTrovaDblClick, onAnEmptyCatalogueOnlyShowsThePanel)
{
    Banco b;
    b.Riempi(Catalogo);
    b.archivio->ImpostaRecordCorrente(2);
    b.form.MostraRecord(2);
    b.Riempi({});
    b.form.Modificato = false;
    b.form.ImpostaVista(VistaNascosta);

    b.ricerca.ListTrovaDblClick(Testo("Il nome della rosa"));

    EXPECT_EQ(b.form.Vista(), VistaScorrimento);
    EXPECT_EQ(b.archivio->RecordCorrente(), 0);
    EXPECT_EQ(b.Riquadri(), Citta);
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
    b.record.Elimina();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_EQ(b.archivio->NumeroRecord(), 0);
}

TEST(ListTrovaDblClick, noSelectionDoesNothingAtAll)
{
    Banco b;
    b.Riempi(Catalogo);
    b.form.ImpostaVista(VistaInserimento);
    b.ricerca.ListTrovaDblClick(std::nullopt);
    EXPECT_EQ(b.form.Vista(), VistaInserimento);
    EXPECT_EQ(b.archivio->RecordCorrente(), 0);
    EXPECT_FALSE(b.form.Modificato);
}

TEST(ListTrovaDblClick, whileTypingANewRecordReplacesTheTypedTextsOnceTheyAreDiscarded)
{
    Banco b;
    b.Riempi(Catalogo);
    b.record.Inserisci();
    b.Digita(Campo::Autore, "Pavese");
    b.Digita(Campo::Titolo, "La luna e i falò");
    b.servizi.Chiamate.clear();
    b.servizi.Risposte = {RispostaSi};

    b.ricerca.ListTrovaDblClick(Testo("Citt\xE0 invisibili"));

    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{DomandaScarto("Trova")});
    EXPECT_EQ(b.form.Vista(), VistaScorrimento);
    EXPECT_EQ(b.form.Modalita, ModoInserisci);
    EXPECT_EQ(b.archivio->RecordCorrente(), 2);
    EXPECT_EQ(b.Riquadri(), Citta);
    // The found record is not overwritten with the typed texts, and the new
    // one is not stored.
    EXPECT_EQ(b.Contenuto(), Catalogo);
}

// The panel goes before the input box opens; the double-click shows the
// panel before it uses what its scan found, and only then fills the boxes.
TEST(Ricerca, changesTheDisplayBeforeAskingAndBeforeFilling)
{
    const std::string Nascosta = "ImpostaVista(VistaNascosta)";
    const std::string Scorrimento = "ImpostaVista(VistaScorrimento)";
    {
        Banco b;
        b.Riempi(Catalogo);
        b.form.ImpostaVista(VistaScorrimento);
        b.RegistraFinestra();
        b.servizi.Testi = {"Calvino"};
        b.ricerca.Trova();
        EXPECT_EQ(b.servizi.Chiamate,
                  (std::vector<std::string>{Nascosta, Chiedi, "CreaSeAssente", "Svuota",
                                            "Aggiungi(Citt\xE0 invisibili)", "Mostra"}));
    }
    struct Caso {
        const char* nome;
        std::vector<Scheda> libri;
        std::vector<std::string> chiamate;
    };
    const Caso casi[] = {
        {"found", Catalogo, {Scorrimento, "Riquadri"}},
        {"stale snapshot", {Rosa}, {NonPiu("Città invisibili"), "Rimuovi(Citt\xE0 invisibili)"}},
        {"empty catalogue", {}, {Scorrimento}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.Riempi(c.libri);
        b.RegistraFinestra();
        b.servizi.Risposte = {RispostaOk};
        b.ricerca.ListTrovaDblClick(Testo("Citt\xE0 invisibili"));
        EXPECT_EQ(b.servizi.Chiamate, c.chiamate);
    }
}

// Trova, open a result, Apri another catalogue, then the same entry again:
// its title is gone, so the message comes, and the hidden panel keeps
// hiding the earlier file's texts.
TEST(ListTrovaDblClick, aStaleEntryAfterAnotherCatalogueShowsNothingOfIt)
{
    Banco b;
    b.Riempi(Catalogo);
    b.ricerca.ListTrovaDblClick(Testo("Citt\xE0 invisibili"));
    ASSERT_EQ(b.archivio->RecordCorrente(), 2);
    const std::vector<Scheda> altro = {Euro, Rosa, RosaBis};
    b.Riempi(altro); // Apri keeps the current index and the hidden boxes
    b.form.ImpostaVista(VistaNascosta);
    b.servizi.Risposte = {RispostaOk};

    b.ricerca.ListTrovaDblClick(Testo("Citt\xE0 invisibili"));

    EXPECT_EQ(b.servizi.Chiamate, (std::vector<std::string>{NonPiu("Città invisibili"),
                                                            "Rimuovi(Citt\xE0 invisibili)"}));
    EXPECT_EQ(b.form.Vista(), VistaNascosta);
    EXPECT_EQ(b.Contenuto(), altro);
}
