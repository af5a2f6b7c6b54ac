// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brenvalo;

namespace {

// Drives the record commands of a catalogue form through a test bench and checks what they leave
// behind: mode, view, current record, change flag, box contents, stored records and the log of
// calls to the user or the window. A Banco ties together the form, the archive, the commands and
// scripted services. A test first brings it to a known state, usually with Sfoglia, then queues
// the replies that message boxes will get in servizi.Risposte, runs a command and compares
// servizi.Chiamate with the expected calls in order. Because preparation can itself log calls and
// set the change flag, both are reset before the command where that would blur the result.
const std::string Beep = "SegnaleAcustico";
// Message boxes are compared as whole logged calls, so a change to the text, icon, buttons or
// title fails a test. Raw strings keep the inner quotes readable.
const std::string NonEsistono =
    R"(MostraMessaggio("Non esistono dati da visualizzare", IconaAvviso, PulsanteOk, "Visualizza"))";
const std::string SeiSicuro =
    R"(MostraMessaggio("Sei sicuro?", IconaDomanda, PulsantiSiNo, "Elimina"))";
const std::string AvvisoPrimo =
    R"(MostraMessaggio("Questo è il primo record", IconaAvviso, PulsanteOk, "Visualizza"))";
const std::string AvvisoUltimo =
    R"(MostraMessaggio("Questo è l'ultimo record", IconaAvviso, PulsanteOk, "Visualizza"))";
const std::string SicuroUscire =
    R"(MostraMessaggio("Sei sicuro di voler uscire?", IconaDomanda, PulsantiSiNo, "Esci"))";
// Unlike the plain yes/no questions, this one has a third button, Annulla, which must stop Nuovo
// without saving or emptying.
const std::string NuovoSalvando =
    R"(MostraMessaggio("Vuoi salvare prima di creare un nuovo archivio?", IconaDomanda, PulsantiSiNoAnnulla, "Nuovo"))";

// The authors run in alphabetical order, which the insertion tests depend on: "Bassani" is
// expected between Uno and Due, and "Alfieri" ahead of records that hold "Boito".
const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");
const Scheda Tre = Libro("Carducci", "Tre", "3");

// Three records, record 2 on display after browsing, nothing unsaved.
void Sfoglia(Banco& b, std::int16_t mostrato = 2)
{
    // Order matters here: records must be present before one is made current, and the current
    // number must be set before the boxes are filled from it. Rows that need another starting
    // record call this again from prepara, with 1 or 3.
    b.Riempi({Uno, Due, Tre});
    b.form.Modalita = ModoVisualizza;
    b.form.ImpostaVista(VistaScorrimento);
    b.archivio->ImpostaRecordCorrente(mostrato);
    b.form.MostraRecord(mostrato);
    // The flags go last, because putting a record in the boxes can mark a change, as the Prec and
    // Succ rows show. Code that wants either flag set must do so after calling Sfoglia.
    b.form.Modificato = false;
    b.form.UltimoRecord = false;
}

// The entry display after Inserisci, nothing typed.
void InserimentoVuoto(Banco& b)
{
    // Inserisci itself leaves Modificato true, so the flag is lowered afterwards. A command that
    // is then found with the flag up must have raised it.
    b.record.Inserisci();
    b.form.Modificato = false;
}

// Same entry state, but with two boxes filled, so that clearing them is a real change. Paired with
// InserimentoVuoto it shows the difference: Cancella raises Modificato when there was text to
// clear and leaves it false when the boxes were already empty.
void InserimentoConTesto(Banco& b)
{
    b.record.Inserisci();
    b.Digita(Campo::Autore, "Bassani");
    b.Digita(Campo::Titolo, "Nuovo");
    b.form.Modificato = false;
}

// Builds the record expected after typing just author and title; the other fields keep their
// default, as boxes left untouched would give.
Scheda Nuova(const std::string& autore, const std::string& titolo)
{
    Scheda s;
    s[Campo::Autore] = autore;
    s[Campo::Titolo] = titolo;
    return s;
}

// What the boxes hold after the command.
enum Riquadri { MostranoCorrente, Vuoti, ComePrima };

// Default preparation, so the loop can call prepara without testing it. An empty std::function
// would throw when called.
void Niente(Banco&) {}

// A command from the state Sfoglia leaves, and the state it leaves in turn:
// by default the same, so that a row names only what the command changes.
struct Riga {
    // Rows use designated initialisers, which must follow the order of these members. A new field
    // has to be put in the same place in the rows that name it.
    const char* nome;
    std::function<void(Banco&)> prepara = Niente; // after Sfoglia
    std::vector<Risposta> risposte = {};
    // No default here, so a row has to name its command; calling an empty one would throw. A
    // pointer to a member function fits, since std::function applies it to the ComandiRecord
    // passed in.
    std::function<void(ComandiRecord&)> comando;
    Modo modalita = ModoVisualizza;
    StatoVista vista = VistaScorrimento;
    // Record numbers start at 1; 0 means that no record is current, as in the entry view or after
    // Nuovo.
    std::int16_t corrente = 2;
    bool modificato = false;
    // Expected UltimoRecord, the flag that decides whether the next Succ on the last record warns.
    // Sfoglia leaves it false, so rows that check whether a command keeps or clears it raise it
    // first in prepara.
    bool ultimo = false;
    std::vector<std::string> chiamate = {};
    Riquadri riquadri = ComePrima;
    // The full expected content in order, so a record in the wrong place fails just as a missing
    // one does.
    std::vector<Scheda> archivio = {Uno, Due, Tre};
};

} // namespace

TEST(ComandiRecord, stateTable)
{
    // A field left out of a row is a claim too: it says the value stays as Sfoglia set it. In
    // "Prec, moving", corrente goes from 2 to 1 and ultimo stays true because prepara raised it,
    // so Prec is shown to leave that flag alone. "Elimina, middle record" does the same for
    // Elimina, and its current number stays 2 while Tre moves into that place.
    const Riga righe[] = {
        {.nome = "Nuovo",
         .prepara = [](Banco& b) { b.form.UltimoRecord = true; },
         .comando = &ComandiRecord::Nuovo,
         .vista = VistaNascosta,
         .corrente = 0,
         .ultimo = true,
         .chiamate = {Beep},
         .archivio = {}},
        {.nome = "Visualizza, no record",
         .prepara =
             [](Banco& b) {
                 // Inserisci comes first to put the form in ModoInserisci and the entry view. The
                 // row then shows that Visualizza on an empty catalogue still switches the mode to
                 // ModoVisualizza, yet keeps the entry view and gives the warning.
                 b.record.Inserisci();
                 b.archivio->Svuota();
                 b.form.Modificato = false;
             },
         .risposte = {RispostaOk},
         .comando = &ComandiRecord::Visualizza,
         .vista = VistaInserimento,
         .corrente = 0,
         .chiamate = {NonEsistono},
         .archivio = {}},
        {.nome = "Visualizza",
         .prepara = [](Banco& b) { b.form.Modalita = ModoTrova; },
         .comando = &ComandiRecord::Visualizza,
         .corrente = 1,
         .riquadri = MostranoCorrente},
        {.nome = "Inserisci",
         .comando = &ComandiRecord::Inserisci,
         .modalita = ModoInserisci,
         .vista = VistaInserimento,
         .corrente = 0,
         .modificato = true,
         .chiamate = {Beep},
         .riquadri = Vuoti},
        {.nome = "Ok in ModoInserisci",
         .prepara = InserimentoConTesto,
         .comando = &ComandiRecord::Ok,
         .modalita = ModoInserisci,
         .vista = VistaNascosta,
         .corrente = 0,
         .modificato = true,
         .riquadri = Vuoti,
         .archivio = {Uno, Nuova("Bassani", "Nuovo"), Due, Tre}},
        {.nome = "Ok in ModoInserisci, boxes empty",
         .prepara = InserimentoVuoto,
         .comando = &ComandiRecord::Ok,
         .modalita = ModoInserisci,
         .vista = VistaNascosta,
         .corrente = 0,
         .riquadri = Vuoti,
         .archivio = {Scheda{}, Uno, Due, Tre}},
        {.nome = "Ok in another mode", .comando = &ComandiRecord::Ok, .vista = VistaNascosta},
        {.nome = "Cancella",
         .prepara = InserimentoConTesto,
         .comando = &ComandiRecord::Cancella,
         .modalita = ModoInserisci,
         .vista = VistaInserimento,
         .corrente = 0,
         .modificato = true,
         .riquadri = Vuoti},
        {.nome = "Cancella, boxes empty",
         .prepara = InserimentoVuoto,
         .comando = &ComandiRecord::Cancella,
         .modalita = ModoInserisci,
         .vista = VistaInserimento,
         .corrente = 0,
         .riquadri = Vuoti},
        {.nome = "Elimina, middle record",
         .prepara = [](Banco& b) { b.form.UltimoRecord = true; },
         .risposte = {RispostaSi},
         .comando = &ComandiRecord::Elimina,
         .modificato = true,
         .ultimo = true,
         .chiamate = {SeiSicuro},
         .riquadri = MostranoCorrente,
         .archivio = {Uno, Tre}},
        {.nome = "Elimina, last record",
         .prepara = [](Banco& b) { Sfoglia(b, 3); },
         .risposte = {RispostaSi},
         .comando = &ComandiRecord::Elimina,
         .modificato = true,
         .chiamate = {SeiSicuro},
         .riquadri = MostranoCorrente,
         .archivio = {Uno, Due}},
        {.nome = "Elimina, declined",
         .risposte = {RispostaNo},
         .comando = &ComandiRecord::Elimina,
         .chiamate = {SeiSicuro},
         .riquadri = MostranoCorrente},
        {.nome = "Prec, moving",
         .prepara = [](Banco& b) { b.form.UltimoRecord = true; },
         .comando = &ComandiRecord::Prec,
         .corrente = 1,
         .modificato = true,
         .ultimo = true,
         .riquadri = MostranoCorrente},
        {.nome = "Prec on record 1",
         .prepara = [](Banco& b) { Sfoglia(b, 1); },
         .risposte = {RispostaOk},
         .comando = &ComandiRecord::Prec,
         .corrente = 1,
         .chiamate = {AvvisoPrimo},
         .riquadri = MostranoCorrente},
        {.nome = "Succ, moving onto the last",
         .comando = &ComandiRecord::Succ,
         .corrente = 3,
         .modificato = true,
         .ultimo = true,
         .riquadri = MostranoCorrente},
        {.nome = "Succ, moving before the last",
         .prepara =
             [](Banco& b) {
                 // Sfoglia lowers UltimoRecord, so the flag has to be raised after it. Succ then
                 // goes from 1 to 2 of 3, and the expected false proves that a step short of the
                 // last record clears the flag.
                 Sfoglia(b, 1);
                 b.form.UltimoRecord = true;
             },
         .comando = &ComandiRecord::Succ,
         .modificato = true,
         .riquadri = MostranoCorrente},
        {.nome = "Esci, cancelled",
         .prepara = [](Banco& b) { b.form.Modificato = true; },
         .risposte = {RispostaAnnulla},
         .comando = &ComandiRecord::Esci,
         .modificato = true,
         .chiamate = {UscireSalvando}},
        {.nome = "Esci, not sure",
         .risposte = {RispostaNo},
         .comando = &ComandiRecord::Esci,
         .chiamate = {SicuroUscire}},
    };
    for (const Riga& r : righe) {
        SCOPED_TRACE(r.nome);
        // A new bench for each row keeps state from leaking from one command to the next; rows can
        // be reordered or added freely.
        Banco b;
        Sfoglia(b);
        r.prepara(b);
        // Taken after prepara and before the command, since ComePrima compares with what the boxes
        // held at that moment. After Nuovo, for example, the catalogue is empty but the boxes
        // still hold what they held before.
        const Scheda riquadriPrima = b.Riquadri();
        // Preparation may already have beeped through Inserisci; without this the old beep would
        // be counted as the command's own.
        b.servizi.Chiamate.clear();
        b.servizi.Risposte.assign(r.risposte.begin(), r.risposte.end());

        r.comando(b.record);

        EXPECT_EQ(b.form.Modalita, r.modalita);
        EXPECT_EQ(b.form.Vista(), r.vista);
        EXPECT_EQ(b.archivio->RecordCorrente(), r.corrente);
        EXPECT_EQ(b.form.Modificato, r.modificato);
        EXPECT_EQ(b.form.UltimoRecord, r.ultimo);
        EXPECT_EQ(b.servizi.Chiamate, r.chiamate);
        // An empty result means the queued replies were used up. It catches a command that asks
        // fewer questions than the row expects, while Chiamate shows which questions were asked.
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(b.Contenuto(), r.archivio);
        switch (r.riquadri) {
        case MostranoCorrente:
            // Record 0 does not exist, so the number is checked before it is used to fetch one.
            // ASSERT leaves the whole test at once, so later rows do not run after a failure here.
            ASSERT_GT(b.archivio->RecordCorrente(), 0);
            EXPECT_EQ(b.Riquadri(), b.archivio->Record(b.archivio->RecordCorrente()));
            break;
        case Vuoti:
            EXPECT_EQ(b.Riquadri(), Scheda{});
            break;
        case ComePrima:
            EXPECT_EQ(b.Riquadri(), riquadriPrima);
            break;
        }
    }
}

TEST(ComandiRecord, typingIntoAShownRecordWritesThrough)
{
    Banco b;
    Sfoglia(b, 3);
    // The new author must reach the archive through the box, with no separate save or confirm
    // command. The neighbours are compared as well, to show that the write goes to the current
    // record alone.
    b.Digita(Campo::Autore, "Carduccix");
    EXPECT_EQ(b.archivio->TestoDi(3, Campo::Autore), "Carduccix");
    EXPECT_TRUE(b.form.Modificato);
    EXPECT_EQ(b.Contenuto()[0], Uno);
    EXPECT_EQ(b.Contenuto()[1], Due);

    // In the entry display no record is current: typing only marks a change.
    b.record.Inserisci();
    // Inserisci has just raised the flag; lowering it makes the later EXPECT_TRUE prove that
    // typing raises it again.
    b.form.Modificato = false;
    b.Digita(Campo::Autore, "Verga");
    b.Digita(Campo::Note, "n");
    EXPECT_TRUE(b.form.Modificato);
    // Record 3 was the last one shown. Had Inserisci left it current, "Verga" would have replaced
    // "Carduccix" here.
    EXPECT_EQ(b.archivio->TestoDi(3, Campo::Autore), "Carduccix");
    EXPECT_EQ(b.Contenuto()[0], Uno);
    EXPECT_EQ(b.Contenuto()[1], Due);
}

TEST(ComandiRecord, visualizzaStartsAtRecordOneAndPutsModificatoBack)
{
    // Both values are needed. With false, Visualizza must not leave the flag up as moving with
    // Prec or Succ does; with true, it must not drop a change that is still unsaved.
    for (bool modificato : {false, true}) {
        SCOPED_TRACE(modificato);
        Banco b;
        // Starting on record 3 makes the arrival at record 1 a real move, with different text
        // going into the boxes.
        Sfoglia(b, 3);
        b.form.Modificato = modificato;
        b.record.Visualizza();
        EXPECT_EQ(b.archivio->RecordCorrente(), 1);
        EXPECT_EQ(b.Riquadri(), Uno);
        EXPECT_EQ(b.form.Modificato, modificato);
        // Filling the boxes must not write back: record 3 was current a moment before, and Uno's
        // text must not end up in it.
        EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due, Tre}));
    }
}

// Each step: the command, the answers it gets, then where it leaves the
// catalogue and what it says.
struct Passo {
    // Plain member pointers suffice here, as the steps use commands that take no argument and
    // return nothing. They are called with .* on the bench's own record object.
    void (ComandiRecord::*comando)();
    std::vector<Risposta> risposte;
    std::int16_t corrente;
    std::vector<std::string> chiamate;
};

// Follows the warning flag across several commands, which single rows of the state table cannot
// show. Succ warns when it is on the last record and the flag is up; reaching the last record by
// another route does not raise it. So with one record, Visualizza then Succ stays silent at 1.
TEST(ComandiRecord, succWarnsOnlyAfterASuccStepReachedTheLast)
{
    struct Caso {
        const char* nome;
        std::vector<Scheda> libri;
        std::vector<Passo> passi;
    };
    // Compare the fourth case with the last. In the fourth, Succ reaches 3 of 3 and raises the
    // flag, Elimina keeps it, and the next Succ on 2 of 2 warns. In the last, Succ from 1 to 2 of
    // 3 clears the flag before Elimina makes record 2 the last, so the next Succ is silent. The
    // Nuovo case shows the flag outliving an emptied catalogue: Succ warns with the current number
    // at 0.
    const Caso casi[] = {
        {"one record: Succ after Visualizza is silent",
         {Uno},
         {{&ComandiRecord::Visualizza, {}, 1, {}}, {&ComandiRecord::Succ, {}, 1, {}}}},
        {"two records",
         {Uno, Due},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Succ, {RispostaOk}, 2, {AvvisoUltimo}}}},
        {"Prec then Succ lands on the last again, silently",
         {Uno, Due, Tre},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Succ, {}, 3, {}},
          {&ComandiRecord::Prec, {}, 2, {}},
          {&ComandiRecord::Succ, {}, 3, {}},
          {&ComandiRecord::Succ, {RispostaOk}, 3, {AvvisoUltimo}}}},
        {"after Elimina of the last, the new last warns at once",
         {Uno, Due, Tre},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Succ, {}, 3, {}},
          {&ComandiRecord::Elimina, {RispostaSi}, 2, {SeiSicuro}},
          {&ComandiRecord::Succ, {RispostaOk}, 2, {AvvisoUltimo}}}},
        {"after Visualizza on one record left, Succ warns at once",
         {Uno, Due},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Elimina, {RispostaSi}, 1, {SeiSicuro}},
          {&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {RispostaOk}, 1, {AvvisoUltimo}}}},
        {"after Nuovo, on an empty catalogue",
         {Uno, Due},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Nuovo, {RispostaNo}, 0, {NuovoSalvando, Beep}},
          {&ComandiRecord::Succ, {RispostaOk}, 0, {AvvisoUltimo}}}},
        {"a step before the last clears the warning",
         {Uno, Due, Tre},
         {{&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Succ, {}, 3, {}},
          {&ComandiRecord::Visualizza, {}, 1, {}},
          {&ComandiRecord::Succ, {}, 2, {}},
          {&ComandiRecord::Elimina, {RispostaSi}, 2, {SeiSicuro}},
          {&ComandiRecord::Succ, {}, 2, {}}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // One bench serves the whole case, since the flag carried from step to step is what is
        // being tested.
        Banco b;
        b.Riempi(c.libri);
        int n = 0;
        for (const Passo& p : c.passi) {
            // Steps are counted from 1 in the failure trace, because the same command appears more
            // than once in a case.
            SCOPED_TRACE("step " + std::to_string(++n));
            // Log and replies are renewed at each step, so a warning is tied to the exact step
            // that gave it.
            b.servizi.Chiamate.clear();
            b.servizi.Risposte.assign(p.risposte.begin(), p.risposte.end());
            (b.record.*p.comando)();
            EXPECT_EQ(b.archivio->RecordCorrente(), p.corrente);
            EXPECT_EQ(b.servizi.Chiamate, p.chiamate);
            EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        }
    }
}

TEST(ComandiRecord, eliminaDownToAnEmptyCatalogue)
{
    Banco b;
    Sfoglia(b, 2);
    // One Sì for each of the three deletions that ask. The fourth call to Elimina gets none and
    // must not need one.
    b.servizi.Risposte = {RispostaSi, RispostaSi, RispostaSi};

    b.record.Elimina(); // the middle one: the former record 3 moves into its place
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Tre}));
    EXPECT_EQ(b.archivio->RecordCorrente(), 2);
    EXPECT_EQ(b.Riquadri(), Tre);

    b.record.Elimina(); // the last one: the one before it shows
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno}));
    EXPECT_EQ(b.archivio->RecordCorrente(), 1);
    EXPECT_EQ(b.Riquadri(), Uno);

    b.record.Elimina(); // the only one: empty boxes, browse buttons still there
    EXPECT_EQ(b.archivio->NumeroRecord(), 0);
    EXPECT_EQ(b.archivio->RecordCorrente(), 0);
    EXPECT_EQ(b.Riquadri(), Scheda{});
    // Deleting the only record does not hide the view, in contrast to Nuovo, which also leaves the
    // catalogue empty but ends in VistaNascosta.
    EXPECT_EQ(b.form.Vista(), VistaScorrimento);
    // The log was not cleared between deletions, so this counts exactly one question for each of
    // the three.
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>(3, SeiSicuro));

    // Nothing left to delete: no question, no change.
    b.servizi.Chiamate.clear();
    // The deletions before this count as changes; with the flag lowered, the last check can tell
    // that an Elimina with nothing to delete leaves it alone.
    b.form.Modificato = false;
    b.record.Elimina();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_FALSE(b.form.Modificato);
    EXPECT_EQ(b.archivio->NumeroRecord(), 0);
}

// The record's place as a screen reader learns it: the place after each
// command, and whether it was news, that is the record shown was just set.
TEST(ComandiRecord, thePlaceFollowsEveryCommandAndIsNewsWhenTheRecordShownIsSet)
{
    // Stands in for the window and keeps just the place text; the view and box texts it is told
    // about are ignored.
    struct Posti : SpecchioForm1 {
        void MostraVista(StatoVista) override {}
        void MostraTesto(Campo, const Testo&) override {}
        void MostraPosto(const std::string& posto, bool annuncia) override
        {
            ultimo = posto;
            // A command may report the place more than once. The last text wins, but one
            // announcement among the calls is enough to count as news, even if a later call
            // repeats the place without it.
            notizia = notizia || annuncia;
        }
        std::string ultimo;
        bool notizia = false;
    };
    struct Passo {
        const char* nome;
        std::function<void(Banco&)> comando;
        const char* posto;
        bool notizia;
    };
    // The steps build on each other and cannot be reordered. Three records become two after
    // Elimina, hence "Record 2 di 2"; Ok then stores the untouched entry as a record but leaves
    // none current, hence "Nessun record". Trova gives the same text with no announcement, as it
    // sets no record.
    const Passo passi[] = {
        {"Visualizza", [](Banco& b) { b.record.Visualizza(); }, "Record 1 di 3", true},
        {"Succ", [](Banco& b) { b.record.Succ(); }, "Record 2 di 3", true},
        {"Elimina", [](Banco& b) { b.record.Elimina(); }, "Record 2 di 2", true},
        {"Prec", [](Banco& b) { b.record.Prec(); }, "Record 1 di 2", true},
        {"Inserisci", [](Banco& b) { b.record.Inserisci(); }, "Nuovo record", true},
        {"Ok", [](Banco& b) { b.record.Ok(); }, "Nessun record", true},
        {"Elimina of the only one",
         [](Banco& b) {
             // The catalogue is cut to one record and that record is made current by hand, because
             // Elimina does nothing when the current number is 0.
             b.record.Visualizza();
             b.Riempi({Uno});
             b.archivio->ImpostaRecordCorrente(1);
             b.record.Elimina();
         },
         "Nessun record", true},
        {"Trova", [](Banco& b) { b.ricerca.Trova(); }, "Nessun record", false},
    };
    Banco b;
    b.Riempi({Uno, Due, Tre});
    Posti posti;
    b.form.Collega(&posti);
    // Two replies for the two steps that delete; the other commands here raise no yes/no question.
    b.servizi.Risposte = {RispostaSi, RispostaSi};
    b.servizi.Testi = {""};
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        // Lowered before each step, since MostraPosto can only raise it; otherwise the first
        // announcement would make the later ones pass.
        posti.notizia = false;
        p.comando(b);
        EXPECT_EQ(posti.ultimo, p.posto);
        EXPECT_EQ(posti.notizia, p.notizia);
    }
}

TEST(ComandiRecord, eliminaWithNoCurrentRecordAsksNothing)
{
    Banco b;
    Sfoglia(b);
    // Three records exist but none is current, which shows that Elimina depends on the current
    // number and not just on the catalogue being empty.
    b.archivio->ImpostaRecordCorrente(0);
    b.record.Elimina();
    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
    EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due, Tre}));
    EXPECT_FALSE(b.form.Modificato);
}

TEST(ComandiRecord, okIntoAFullStoreKeepsTheTypedRecord)
{
    const std::string Pieno =
        R"(MostraMessaggio("Archivio pieno: non è possibile inserire più di 1000 record", IconaAvviso, PulsanteOk, "Inserisci"))";
    // The two sides of the limit: one place left, where Ok succeeds and fills the store, and none
    // left, where it must refuse. The int{} gives both entries of the braced list the same type,
    // which the loop needs to deduce it.
    for (const int presenti : {Schedario::MaxRecord - 1, int{Schedario::MaxRecord}}) {
        SCOPED_TRACE(presenti);
        Banco b;
        // Filling with copies of Due makes the place of the new record predictable: "Alfieri"
        // sorts before "Boito", so it must land at 1.
        b.Riempi(std::vector<Scheda>(presenti, Due));
        b.record.Inserisci();
        b.Digita(Campo::Autore, "Alfieri");
        b.Digita(Campo::Note, "ultimo");
        // Removes the beep from Inserisci, so the log holds what Ok says and nothing else.
        b.servizi.Chiamate.clear();
        b.servizi.Risposte = {RispostaOk};

        b.record.Ok();

        EXPECT_EQ(b.archivio->NumeroRecord(), Schedario::MaxRecord);
        if (presenti < Schedario::MaxRecord) {
            EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
            EXPECT_EQ(b.archivio->TestoDi(1, Campo::Note), "ultimo");
            EXPECT_EQ(b.form.Vista(), VistaNascosta);
            // With room left, Ok shows no message, so the queued reply was not taken and is
            // dropped.
            b.servizi.Risposte.clear();
        } else {
            EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{Pieno});
            // Checking both ends shows that nothing was put in front and nothing was pushed off
            // the back to make room.
            EXPECT_EQ(b.archivio->Record(1), Due);
            EXPECT_EQ(b.archivio->Record(Schedario::MaxRecord), Due);
            // A refused Ok keeps the entry view and its text, while a successful one clears the
            // boxes and hides the view.
            EXPECT_EQ(b.form.Vista(), VistaInserimento);
            EXPECT_EQ(b.form.TestoCampo(Campo::Autore), "Alfieri");
            EXPECT_EQ(b.form.TestoCampo(Campo::Note), "ultimo");
        }
    }
}

// The commands that would drop unsaved changes ask first; Sì goes on only
// when the save worked. Salva's failure here: a folder where the data file
// should be.
TEST(ComandiRecord, unsavedChangesAreNeverDroppedWithoutAQuestion)
{
    const std::string ErroreSalvataggio =
        R"(MostraMessaggio("Errore di salvataggio su file", IconaErrore, PulsanteOk, "Errore"))";
    // An enum instead of member pointers, because the three commands show in different ways
    // whether they went ahead.
    enum Comando { CmdNuovo, CmdEsci, CmdChiudi };
    struct Caso {
        const char* nome;
        Comando comando;
        bool modificato;
        std::vector<Risposta> risposte;
        bool salvataggioFallisce;
        std::vector<std::string> chiamate;
        bool prosegue; // emptied, ended, or may close
        // Whether a regular data file exists afterwards; a folder of the same name does not count.
        bool scritto;
    };
    // A failed save needs two replies: Sì to the question, then Ok to the error box. Nuovo then
    // stops, with three records kept and no beep. With nothing unsaved, Esci still asks whether to
    // leave, while the close box asks nothing.
    const Caso casi[] = {
        {"Nuovo, nothing unsaved", CmdNuovo, false, {}, false, {Beep}, true, false},
        {"Nuovo, Sì", CmdNuovo, true, {RispostaSi}, false, {NuovoSalvando, Beep}, true, true},
        {"Nuovo, Sì, save fails",
         CmdNuovo,
         true,
         {RispostaSi, RispostaOk},
         true,
         {NuovoSalvando, ErroreSalvataggio},
         false,
         false},
        {"Nuovo, No", CmdNuovo, true, {RispostaNo}, false, {NuovoSalvando, Beep}, true, false},
        {"Nuovo, Annulla", CmdNuovo, true, {RispostaAnnulla}, false, {NuovoSalvando}, false, false},
        {"Esci, nothing unsaved, Sì",
         CmdEsci,
         false,
         {RispostaSi},
         false,
         {SicuroUscire, "TerminaProgramma"},
         true,
         false},
        {"Esci, Sì",
         CmdEsci,
         true,
         {RispostaSi},
         false,
         {UscireSalvando, "TerminaProgramma"},
         true,
         true},
        {"Esci, Sì, save fails",
         CmdEsci,
         true,
         {RispostaSi, RispostaOk},
         true,
         {UscireSalvando, ErroreSalvataggio},
         false,
         false},
        {"Esci, No",
         CmdEsci,
         true,
         {RispostaNo},
         false,
         {UscireSalvando, "TerminaProgramma"},
         true,
         false},
        {"close box, nothing unsaved", CmdChiudi, false, {}, false, {}, true, false},
        {"close box, Sì", CmdChiudi, true, {RispostaSi}, false, {UscireSalvando}, true, true},
        {"close box, Sì, save fails",
         CmdChiudi,
         true,
         {RispostaSi, RispostaOk},
         true,
         {UscireSalvando, ErroreSalvataggio},
         false,
         false},
        {"close box, No", CmdChiudi, true, {RispostaNo}, false, {UscireSalvando}, true, false},
        {"close box, Annulla",
         CmdChiudi,
         true,
         {RispostaAnnulla},
         false,
         {UscireSalvando},
         false,
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Declared before the bench, so it is destroyed after it and the folder outlasts the
        // objects that use files in it.
        CartellaDiProva cartella;
        Banco b;
        // The start-up load runs while there is no data file yet, and before Sfoglia puts in the
        // three records the save is to write.
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);
        Sfoglia(b);
        b.form.Modificato = c.modificato;
        // Done after the start-up load, so that the load still succeeds and the later save is what
        // fails.
        if (c.salvataggioFallisce)
            std::filesystem::create_directory(cartella / "Brenvalo.Dat");
        b.servizi.Risposte.assign(c.risposte.begin(), c.risposte.end());

        bool prosegue = false;
        switch (c.comando) {
        case CmdNuovo:
            b.record.Nuovo();
            // Nuovo returns nothing, so an empty catalogue is the sign that it went ahead.
            prosegue = b.archivio->NumeroRecord() == 0;
            break;
        case CmdEsci:
            b.record.Esci();
            // The log is tested for being empty first, because back() on an empty vector is
            // undefined behaviour.
            prosegue =
                !b.servizi.Chiamate.empty() && b.servizi.Chiamate.back() == "TerminaProgramma";
            break;
        case CmdChiudi:
            // The close box does not end the program itself: the result says whether the window
            // may close, and no TerminaProgramma call is expected.
            prosegue = b.record.ChiudiFinestra();
            break;
        }

        EXPECT_EQ(b.servizi.Chiamate, c.chiamate);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
        EXPECT_EQ(prosegue, c.prosegue);
        EXPECT_EQ(std::filesystem::is_regular_file(cartella / "Brenvalo.Dat"), c.scritto);
        if (c.scritto) {
            // The file opens with the record count on its own line. For Nuovo, finding 3 there
            // also proves that the save came before the catalogue was emptied.
            EXPECT_EQ(ContenutoFile(cartella / "Brenvalo.Dat").substr(0, 3), "3\r\n");
        }
        // In these cases a successful save is what lowers the flag. Sì gives true && !true, so
        // false; Annulla gives true && !false, so the change stays marked.
        EXPECT_EQ(b.form.Modificato, c.modificato && !c.scritto);
        if (!c.prosegue) {
            EXPECT_EQ(b.Contenuto(), (std::vector<Scheda>{Uno, Due, Tre}));
            EXPECT_EQ(b.form.Vista(), VistaScorrimento);
        }
    }
}

// A failed start-up load leaves the data channel open; the program's end
// closes it, by Esci or by the close box, and only then.
TEST(ComandiRecord, theProgramsEndClosesTheDataChannel)
{
    enum Comando { CmdEsci, CmdChiudi };
    const struct {
        const char* nome;
        Comando comando;
        Risposta risposta;
        bool chiuso;
    } casi[] = {
        {"Esci, Sì", CmdEsci, RispostaSi, true},
        {"Esci, No", CmdEsci, RispostaNo, false},
        {"close box, nothing unsaved", CmdChiudi, RispostaOk, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaDiProva cartella;
        // An empty data file exists but cannot be loaded, which leaves the channel open for
        // reading, the state this test needs.
        ScriviFile(cartella / "Brenvalo.Dat", "");
        Banco b;
        ASSERT_NE(b.file.AvvioForm1(), NessunErrore);
        ASSERT_EQ(b.canale.StatoCanale(), CanaleDati::ApertoInLettura);
        // The reply is queued for Esci alone. The close box has nothing unsaved to ask about, so
        // the reply in its row goes unused.
        if (c.comando == CmdEsci) {
            b.servizi.Risposte = {c.risposta};
            b.record.Esci();
            EXPECT_EQ(!b.servizi.Chiamate.empty() &&
                          b.servizi.Chiamate.back() == "TerminaProgramma",
                      c.chiuso);
        } else {
            EXPECT_TRUE(b.record.ChiudiFinestra());
        }
        // Compared both ways: after "Esci, No" the program goes on and the channel must still be
        // open, so closing it too early fails as well.
        EXPECT_EQ(b.canale.StatoCanale() == CanaleDati::Chiuso, c.chiuso);
    }
}

// The display changes before the boxes are filled or cleared and before the
// beep; Ok clears the boxes while the entry display still shows.
TEST(ComandiRecord, showsTheDisplayBeforeTheBoxesChange)
{
    // Window events and service calls share one log here, which is what lets their relative order
    // be checked.
    const std::string Nascosta = "ImpostaVista(VistaNascosta)";
    struct Caso {
        const char* nome;
        std::function<void(Banco&)> prepara; // after Sfoglia
        void (ComandiRecord::*comando)();
        std::vector<std::string> chiamate;
    };
    // The place of "Riquadri" in a list is the point. Inserisci switches the view, clears the
    // boxes, then beeps; Ok clears the boxes first and hides the view after. Nuovo has no such
    // entry because it leaves the boxes as they were, and Succ has no view entry because the
    // browsing view already shows.
    const Caso casi[] = {
        {"Visualizza",
         Niente,
         &ComandiRecord::Visualizza,
         {"ImpostaVista(VistaScorrimento)", "Riquadri"}},
        {"Inserisci",
         Niente,
         &ComandiRecord::Inserisci,
         {"ImpostaVista(VistaInserimento)", "Riquadri", Beep}},
        {"Ok", InserimentoConTesto, &ComandiRecord::Ok, {"Riquadri", Nascosta}},
        {"Nuovo", Niente, &ComandiRecord::Nuovo, {Nascosta, Beep}},
        {"Succ", Niente, &ComandiRecord::Succ, {"Riquadri"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        Sfoglia(b);
        c.prepara(b);
        // Recording begins after the preparation, whose own view changes, typing and beep must not
        // show up in the expected list: the Ok row has no Beep although Inserisci gave one.
        b.RegistraFinestra();
        (b.record.*c.comando)();
        EXPECT_EQ(b.servizi.Chiamate, c.chiamate);
    }
}
