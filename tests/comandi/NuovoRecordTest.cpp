// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

using namespace brenvalo;
namespace fs = std::filesystem;

namespace {

// Two records, so that a command that goes on has something to show and the double-click on "Due"
// has a title to find.
const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");

const std::string Beep = "SegnaleAcustico";
const std::string NuovoSalvando =
    R"(MostraMessaggio("Vuoi salvare prima di creare un nuovo catalogo?", IconaDomanda, PulsantiSiNoAnnulla, "Nuovo"))";
const std::string ApriSalvando =
    R"(MostraMessaggio("Vuoi salvare prima di aprire un altro catalogo?", IconaDomanda, PulsantiSiNoAnnulla, "Apri"))";
const std::string NonEsistono =
    R"(MostraMessaggio("Non esistono dati da visualizzare", IconaAvviso, PulsanteOk, "Visualizza"))";

// Everything a command could change, as one text that a failure prints whole.
std::string Stato(const Banco& b)
{
    std::ostringstream s;
    s << "Modalita=" << b.form.Modalita << " Vista=" << b.form.Vista()
      << " corrente=" << b.archivio->RecordCorrente() << " Modificato=" << b.form.Modificato
      << " UltimoRecord=" << b.form.UltimoRecord << " NomeFile=" << b.form.NomeFile
      << " Percorso=" << b.form.Percorso << " cwd=" << fs::current_path().string() << "\nboxes:";
    for (const Testo& t : b.Riquadri())
        s << " [" << t << "]";
    for (const Scheda& libro : b.Contenuto()) {
        s << "\nrecord:";
        for (const Testo& t : libro)
            s << " [" << t << "]";
    }
    return s.str();
}

// What the boxes hold when the command comes.
struct Situazione {
    const char* nome;
    std::function<void(Banco&)> prepara;
    // Whether the discard question is due; it decides which answers the test scripts.
    bool chiede;
};

// The question depends on text standing in boxes that belong to no record. Notes alone are enough
// to raise it, Cancella takes the reason away, and a record on display does not raise it even with
// Modificato set.
const Situazione Situazioni[] = {
    {"entry display, a shelf mark typed",
     [](Banco& b) {
         b.record.Inserisci();
         b.Digita(Campo::Collocazione, "Z9");
     },
     true},
    {"entry display, only the notes typed",
     [](Banco& b) {
         b.record.Inserisci();
         b.Digita(Campo::Note, "n");
     },
     true},
    {"entry display, typed then cleared with Cancella",
     [](Banco& b) {
         b.record.Inserisci();
         b.Digita(Campo::Titolo, "t");
         b.record.Cancella();
     },
     false},
    {"a record on display",
     [](Banco& b) {
         b.record.Visualizza();
         b.form.Modificato = true;
     },
     false},
};

struct Comando {
    const char* nome;
    // The title expected on the discard question. It is not always the command's own name: the
    // double-click on a result asks under "Trova".
    const char* titolo;
    std::function<void(Banco&)> esegui;
    // Scripts the answers the command needs once it goes on; gives the calls
    // it then makes.
    std::function<std::vector<std::string>(ServiziFinti&)> seguito;
    // The view once the command has gone on, with its own later questions refused or cancelled as
    // seguito scripts them.
    StatoVista vistaDopo;
};

// For commands that ask and signal nothing more once they go on.
std::vector<std::string> Nulla(ServiziFinti&)
{
    return {};
}

const Comando Comandi[] = {
    {"Visualizza", "Visualizza", [](Banco& b) { b.record.Visualizza(); }, Nulla, VistaScorrimento},
    {"Inserisci", "Inserisci", [](Banco& b) { b.record.Inserisci(); },
     [](ServiziFinti&) { return std::vector<std::string>{Beep}; }, VistaInserimento},
    {"Nuovo", "Nuovo", [](Banco& b) { b.record.Nuovo(); },
     [](ServiziFinti& s) {
         // No to saving lets Nuovo carry on without writing a file, so only the beep is left to
         // expect.
         s.Risposte.push_back(RispostaNo);
         return std::vector<std::string>{NuovoSalvando, Beep};
     },
     VistaNascosta},
    {"Apri", "Apri", [](Banco& b) { b.file.Apri(); },
     [](ServiziFinti& s) {
         // Two separate refusals: No to saving the old catalogue, then the file dialog cancelled.
         // The view is hidden all the same, so agreeing to drop the typed record holds even when
         // no file is opened in the end.
         s.Risposte.push_back(RispostaNo);
         s.AnnullaDialogo();
         return std::vector<std::string>{
             ApriSalvando, "ShowOpen(InitDir=" + fs::current_path().string() +
                               "/, FileName=Brenvalo.Dat, DefaultExt=.dat, Filter=*.dat|*.dat, "
                               "CancelError=1)"};
     },
     VistaNascosta},
    {"Trova", "Trova", [](Banco& b) { b.ricerca.Trova(); },
     [](ServiziFinti& s) {
         // An empty search word is enough here: the calls to expect are the prompt and the two
         // that follow it, not any results.
         s.Testi.push_back("");
         return std::vector<std::string>{R"(ChiediTesto("Inserisci una parola", "Trova"))",
                                         "CreaSeAssente", "Svuota"};
     },
     VistaNascosta},
    {"double-click on a result", "Trova",
     [](Banco& b) { b.ricerca.ListTrovaDblClick(Testo("Due")); }, Nulla, VistaScorrimento},
};

} // namespace

// No leaves everything as it was; Sì, or no record being typed, lets the
// command go on as it would, with its own questions after this one.
TEST(ScartaNuovoRecord, asksBeforeACommandThrowsAwayTheRecordBeingTyped)
{
    for (const Comando& c : Comandi) {
        for (const Situazione& s : Situazioni) {
            // Situations that ask run twice, once per answer, and the others once with no answer:
            // two times two plus two gives six runs for each of the six commands, 36 in all.
            const std::vector<std::optional<Risposta>> risposte =
                s.chiede ? std::vector<std::optional<Risposta>>{RispostaNo, RispostaSi}
                         : std::vector<std::optional<Risposta>>{std::nullopt};
            for (const std::optional<Risposta>& risposta : risposte) {
                SCOPED_TRACE(testing::Message()
                             << c.nome << ", " << s.nome << ", answer "
                             << (risposta ? (*risposta == RispostaSi ? "Sì" : "No") : "none"));
                // Folder and bench are made anew for each run, so what one command writes or
                // leaves on display cannot reach the next.
                CartellaDiProva cartella;
                Banco b;
                ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
                b.Riempi({Uno, Due});
                s.prepara(b);
                // The preparation makes calls of its own, such as the beep of Inserisci; they are
                // dropped so that the list holds just what the command under test does.
                b.servizi.Chiamate.clear();
                // Taken after the preparation, since a refusal must bring back the half-typed
                // record and not the state before it.
                const std::string prima = Stato(b);

                std::vector<std::string> attese;
                if (risposta) {
                    // The discard answer has to be queued before those of seguito, because the
                    // discard question is the first one the command puts.
                    b.servizi.Risposte.push_back(*risposta);
                    attese.push_back(DomandaScarto(c.titolo));
                }
                // An empty optional differs from any value, so this is true both for Sì and for
                // the runs where no question is due.
                const bool prosegue = risposta != RispostaNo;
                if (prosegue) {
                    // Called only when the command goes on, because it also queues answers: after
                    // a No they would stay unused and fail the check on leftovers.
                    const std::vector<std::string> seguito = c.seguito(b.servizi);
                    attese.insert(attese.end(), seguito.begin(), seguito.end());
                }

                c.esegui(b);

                EXPECT_EQ(b.servizi.Chiamate, attese);
                // An answer left over means that a box the test counted on was never shown.
                EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
                if (prosegue) {
                    EXPECT_EQ(b.form.Vista(), c.vistaDopo);
                } else {
                    // The whole snapshot is compared, so a refused command that had already moved
                    // the current record, changed the mode or emptied a box is caught too.
                    EXPECT_EQ(Stato(b), prima);
                }
            }
        }
    }
}

// Visualizza with no record to show leaves the entry display, so it keeps
// the record being typed without a question; the next command still asks,
// though Visualizza has changed the mode.
// Elimina of the only record leaves its empty boxes on display, belonging to
// no record: what is typed there is a record being typed, as in an entry.
TEST(ScartaNuovoRecord, textTypedWhereTheOnlyRecordWasDeletedIsAskedAbout)
{
    for (const Risposta risposta : {RispostaNo, RispostaSi}) {
        SCOPED_TRACE(risposta == RispostaSi ? "Sì" : "No");
        CartellaDiProva cartella;
        Banco b;
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
        b.Riempi({Uno});
        b.record.Visualizza();
        // Confirms the deletion, which leaves the catalogue with no record at all.
        b.servizi.Risposte = {RispostaSi};
        b.record.Elimina();
        ASSERT_EQ(b.archivio->NumeroRecord(), 0);
        b.Digita(Campo::Titolo, "Scritto dopo");
        // Drops the calls of Visualizza and Elimina, leaving those of the Inserisci that follows.
        b.servizi.Chiamate.clear();
        b.servizi.Risposte = {risposta};

        b.record.Inserisci();

        if (risposta == RispostaNo) {
            EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{DomandaScarto("Inserisci")});
            EXPECT_EQ(b.Riquadri()[Campo::Titolo], "Scritto dopo");
            // The view is still the browsing one, so text typed over no record is protected even
            // outside the entry display.
            EXPECT_EQ(b.form.Vista(), VistaScorrimento);
        } else {
            EXPECT_EQ(b.servizi.Chiamate,
                      (std::vector<std::string>{DomandaScarto("Inserisci"), Beep}));
            // Sì drops the text: Inserisci then starts from empty boxes and signals as it does on
            // any fresh entry.
            EXPECT_EQ(b.Riquadri(), Scheda{});
            EXPECT_EQ(b.form.Vista(), VistaInserimento);
        }
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
    }
}

TEST(ScartaNuovoRecord, visualizzaOnAnEmptyCatalogueKeepsTheRecordWithoutAsking)
{
    Banco b;
    b.record.Inserisci();
    b.Digita(Campo::Collocazione, "Z9");
    b.servizi.Chiamate.clear();
    // Closes the notice that there is nothing to show; it is the only box Visualizza puts up here.
    b.servizi.Risposte = {RispostaOk};

    b.record.Visualizza();

    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{NonEsistono});
    EXPECT_EQ(b.form.Vista(), VistaInserimento);
    // Mode and view now disagree: the mode says browsing while the entry boxes are still shown. A
    // check resting on the mode alone would let the next command throw the text away.
    EXPECT_EQ(b.form.Modalita, ModoVisualizza);
    EXPECT_EQ(b.form.TestoCampo(Campo::Collocazione), "Z9");

    b.servizi.Chiamate.clear();
    b.servizi.Risposte = {RispostaNo};
    // Inserisci over an entry already open is itself a command that would empty the boxes, so it
    // has to ask as well.
    b.record.Inserisci();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{DomandaScarto("Inserisci")});
    EXPECT_EQ(b.form.TestoCampo(Campo::Collocazione), "Z9");
    EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
}
