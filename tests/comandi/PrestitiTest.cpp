// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/ComandiPrestiti.h"
#include "comandi/DataItaliana.h"
#include "comandi/FileCSV.h"
#include "comandi/RegistroPrestiti.h"
#include "core/Testo.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brenvalo;

namespace {

// Year, month, day. A fixed day keeps the late counts independent of the clock: a return due on
// 14/1/2027 is late, one due on 15/1/2027 is not.
const Data Oggi{2027, 1, 15};

// Case folded on a-z, then the bytes: enough to tell the ordering's own
// rules from the collation's, which the windows' tests check.
int ConfrontoSemplice(const Testo& a, const Testo& b)
{
    return Upper(a).compare(Upper(b));
}

// Makes a record with just the fields the loans use. The author is derived from the title, so a
// row that mixes two books shows; shelf mark, publisher, year, genre and notes stay empty, as the
// export's expected text relies on.
Scheda Prestito(const std::string& titolo, const std::string& alunno, const std::string& classe,
                const std::string& prestito, const std::string& rientro)
{
    Scheda s;
    s[Campo::Titolo] = titolo;
    s[Campo::Autore] = "Autore " + titolo;
    s[Campo::Alunno] = alunno;
    s[Campo::Classe] = classe;
    s[Campo::DataPrestito] = prestito;
    s[Campo::DataRientro] = rientro;
    return s;
}

// Reduces the list to its titles in the order shown, which is enough to check both selection and
// sorting.
std::vector<std::string> Titoli(const RegistroPrestiti& registro)
{
    std::vector<std::string> titoli;
    for (const auto& riga : registro.Righe())
        titoli.push_back(riga[ColonnaPrestiti::Titolo]);
    return titoli;
}

// The commands work on the bench's own form and services, so their boxes land in servizi.Chiamate.
// The register is a separate reading of the archive: a change to the catalogue reaches it only
// through Leggi, which lets tests act on a list gone stale.
struct BancoPrestiti : Banco {
    ComandiPrestiti prestiti{form, servizi};
    RegistroPrestiti registro{ConfrontoSemplice};
    void Leggi() { registro.Aggiorna(*archivio, Oggi); }
};

} // namespace

TEST(LeggiData, readsTheItalianFormsAndNothingElse)
{
    struct Caso {
        const char* testo;
        std::optional<Data> data;
    };
    // Day and month take one or two digits and the year two or four, with the same separator both
    // times and blanks allowed only around the whole. Two-digit years split between 69 and 70:
    // "31/12/69" is 2069 and "1/1/70" is 1970. The day must exist, so 29 February passes in 2000
    // and 2024 but not in 1900 or 2023.
    const Caso casi[] = {
        {"1/2/2027", Data{2027, 2, 1}},
        {"01/02/2027", Data{2027, 2, 1}},
        {"15/3/27", Data{2027, 3, 15}},
        {"31/12/69", Data{2069, 12, 31}},
        {"1/1/70", Data{1970, 1, 1}},
        {"3-4-2026", Data{2026, 4, 3}},
        {"3.4.2026", Data{2026, 4, 3}},
        {"  3/4/2026 ", Data{2026, 4, 3}},
        {"29/2/2024", Data{2024, 2, 29}},
        {"29/2/2000", Data{2000, 2, 29}},
        {"29/2/2023", std::nullopt},
        {"29/2/1900", std::nullopt},
        {"31/4/2027", std::nullopt},
        {"0/4/2027", std::nullopt},
        {"1/13/2027", std::nullopt},
        {"1/0/2027", std::nullopt},
        {"1/2-2027", std::nullopt},
        {"1/2/027", std::nullopt},
        {"1/2/20270", std::nullopt},
        {"123/1/2027", std::nullopt},
        {"1/2", std::nullopt},
        {"1/2/", std::nullopt},
        {"/2/2027", std::nullopt},
        {"1/2/2027 bis", std::nullopt},
        {"2027/2/1", std::nullopt},
        {"1 2 2027", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"domani", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(LeggiData(c.testo), c.data);
    }
}

TEST(RegistroPrestiti, listsTheBooksWithAPupilAndCountsTheLateOnes)
{
    BancoPrestiti b;
    // A book is out when its pupil field holds more than blanks, whatever its dates say. It is
    // late only if the return date can be read and lies before Oggi: C by one day, H as 1 January
    // written "1.1.27". "presto" and an empty date never count as late.
    b.Riempi({
        Prestito("A", "", "3A", "1/12/2026", "1/1/2027"), // returned: no pupil
        Prestito("B", "   ", "", "", ""),                 // blanks name nobody
        Prestito("C", "Rossi", "3A", "1/12/2026", "14/1/2027"),
        Prestito("D", "Bianchi", "2B", "1/12/2026", "15/1/2027"), // due today: not late
        Prestito("E", "Verdi", "", "", "16/1/27"),
        Prestito("F", "Neri", "1C", "", "presto"),
        Prestito("G", "Gialli", "1C", "", ""),
        Prestito("H", "Blu", "1C", "", "1.1.27"),
    });
    b.Leggi();
    EXPECT_EQ(Titoli(b.registro), (std::vector<std::string>{"C", "D", "E", "F", "G", "H"}));
    std::vector<std::string> tardi;
    for (const auto& riga : b.registro.Righe())
        if (riga.inRitardo)
            tardi.push_back(riga[ColonnaPrestiti::Titolo]);
    EXPECT_EQ(tardi, (std::vector<std::string>{"C", "H"}));
    // The first figure counts the whole catalogue, A and B included; the second counts the rows
    // listed.
    EXPECT_EQ(b.registro.Riepilogo(), "8 libri nel catalogo, 6 in prestito, 2 in ritardo");

    // One book takes the singular "libro", while none takes the plural as eight do. Riempi
    // replaces the catalogue, hence 1 here and not 9.
    b.Riempi({Prestito("A", "Rossi", "", "", "")});
    b.Leggi();
    EXPECT_EQ(b.registro.Riepilogo(), "1 libro nel catalogo, 1 in prestito, 0 in ritardo");
    b.Riempi({});
    b.Leggi();
    EXPECT_TRUE(b.registro.Righe().empty());
    EXPECT_EQ(b.registro.Riepilogo(), "0 libri nel catalogo, 0 in prestito, 0 in ritardo");
}

// Sorting works in three tiers: readable dates, other texts, empty fields. Turning the direction
// reverses the order within a tier but never the tiers, so empty fields stay at the bottom both
// ways.
TEST(RegistroPrestiti, sortsDatesAsDatesThenOtherTextsThenEmptyOnes)
{
    BancoPrestiti b;
    b.Riempi({
        Prestito("a", "x", "3A", "2/1/2027", "dopo Natale"),
        Prestito("b", "x", "3a", "1/2/2026", ""),
        Prestito("c", "x", "", "1-2-26", "20/1/2027"),
        Prestito("d", "x", "1B", "", "3.1.2027"),
        Prestito("e", "x", "2C", "31/12/2026", "Befana"),
        Prestito("f", "x", "1B", "2/1/27", "10/1/2027"),
    });
    b.Leggi();
    struct Caso {
        ColonnaPrestiti colonna;
        bool crescente;
        std::vector<std::string> titoli;
    };
    // By return date going up: 3, 10 and 20 January (d, f, c), then "Befana" and "dopo Natale" (e,
    // a), then the empty b. Going down, the dates become c, f, d and the texts a, e, with b still
    // last. Merely reversing the first list would put b on top.
    const Caso casi[] = {
        // 1/2/2026 and 1-2-26 are one day, 2/1/2027 and 2/1/27 another:
        // ties keep the catalogue's order in both directions.
        {ColonnaPrestiti::DataPrestito, true, {"b", "c", "e", "a", "f", "d"}},
        {ColonnaPrestiti::DataPrestito, false, {"a", "f", "e", "b", "c", "d"}},
        // Texts that are no date after the dates, the empty one last.
        {ColonnaPrestiti::DataRientro, true, {"d", "f", "c", "e", "a", "b"}},
        {ColonnaPrestiti::DataRientro, false, {"c", "f", "d", "a", "e", "b"}},
        // "3A" and "3a" tie under the comparison the list is given.
        {ColonnaPrestiti::Classe, true, {"d", "f", "e", "a", "b", "c"}},
        {ColonnaPrestiti::Classe, false, {"a", "b", "e", "d", "f", "c"}},
        {ColonnaPrestiti::Titolo, false, {"f", "e", "d", "c", "b", "a"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.colonna) << (c.crescente ? " up" : " down"));
        // Each case sorts the list the previous one left. Before the rising class order f stands
        // ahead of d, both in 1B, yet d must come first: ties follow the catalogue, not the order
        // last shown.
        b.registro.Ordina(c.colonna, c.crescente);
        EXPECT_EQ(Titoli(b.registro), c.titoli);
    }
    // A new reading keeps the order asked for last.
    b.Riempi({Prestito("z", "x", "", "1/1/2000", ""), Prestito("y", "x", "", "1/1/2001", "")});
    // The last order asked for was by title going down, which puts z before y.
    b.Leggi();
    EXPECT_EQ(Titoli(b.registro), (std::vector<std::string>{"z", "y"}));
}

TEST(ApriPrestito, showsTheBookOfTheRowOrSaysItIsNoLongerOut)
{
    const std::string Uscito = R"(MostraMessaggio("Il libro non risulta più in prestito: )"
                               R"(l'elenco è stato aggiornato.", IconaInformazione, PulsanteOk, )"
                               R"("Prestiti"))";
    // Each case changes the catalogue behind a list already read, then opens the same row. The
    // book has to be found again by what the row says, because its record number may have moved or
    // now belong to another book.
    struct Caso {
        const char* nome;
        std::function<void(BancoPrestiti&)> cambia; // after the list was read
        std::int16_t aperto;                        // 0: the message
    };
    const Caso casi[] = {
        {"unchanged", [](BancoPrestiti&) {}, 2},
        {"a book added before it moved it",
         [](BancoPrestiti& b) { b.archivio->InserisciInOrdine(Prestito("0", "", "", "", "")); }, 3},
        {"another copy, lent to another pupil, takes its record",
         [](BancoPrestiti& b) {
             // The new copy of B takes record 2 and moves Rossi's to 3. The title is the same, so
             // the pupil has to tell the copies apart.
             b.archivio->InserisciInOrdine(Prestito("B", "Verdi", "", "", ""));
         },
         3},
        {"returned",
         [](BancoPrestiti& b) {
             // Emptying the pupil is what returns a book: it is still record 2, but no longer a
             // loan.
             b.archivio->ImpostaRecordCorrente(2);
             b.archivio->ScriviCampo(Campo::Alunno, "");
         },
         0},
        {"deleted, another book in its place",
         [](BancoPrestiti& b) {
             // C slides into record 2 and is itself lent, to Verdi, so trusting the old record
             // number would open the wrong loan.
             b.archivio->ImpostaRecordCorrente(2);
             b.archivio->EliminaCorrente();
         },
         0},
        {"another file opened", [](BancoPrestiti& b) { b.Riempi({}); }, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoPrestiti b;
        b.Riempi({Prestito("A", "", "", "", ""), Prestito("B", "Rossi", "3A", "", ""),
                  Prestito("C", "Verdi", "3A", "", "")});
        b.Leggi();
        // Copied before the change, so it keeps what the user saw. A has no pupil, which makes B
        // the first row although it is record 2.
        const RigaPrestito riga = b.registro.Righe().front();
        ASSERT_EQ(riga[ColonnaPrestiti::Titolo], "B");
        c.cambia(b);
        // Cleared so that finding it set afterwards can only be the work of Apri.
        b.form.Modificato = false;
        // An answer is queued only where the message is due; in the other cases a box would find
        // none.
        if (c.aperto == 0)
            b.servizi.Risposte = {RispostaOk};

        // The result tells whether the row still matches a loan: false goes with the message that
        // the list was out of date.
        EXPECT_EQ(b.prestiti.Apri(riga), c.aperto != 0);

        if (c.aperto == 0) {
            EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{Uscito});
            EXPECT_EQ(b.form.Vista(), VistaNascosta);
            continue;
        }
        EXPECT_EQ(b.form.Vista(), VistaScorrimento);
        EXPECT_EQ(b.archivio->RecordCorrente(), c.aperto);
        // The boxes must show the record as the catalogue holds it now, at its new place.
        EXPECT_EQ(b.Riquadri(), b.archivio->Record(c.aperto));
        EXPECT_TRUE(b.form.Modificato) << "as opening a search result does";
    }
}

TEST(ApriPrestito, asksBeforeDroppingARecordBeingTyped)
{
    BancoPrestiti b;
    b.Riempi({Prestito("B", "Rossi", "3A", "", "")});
    b.Leggi();
    b.servizi.Chiamate.clear();
    b.record.Inserisci();
    b.Digita(Campo::Titolo, "Nuovo");
    // Cleared a second time, because Inserisci has signalled since the first.
    b.servizi.Chiamate.clear();
    b.servizi.Risposte = {RispostaNo};

    // True even though the user answers No: the loan was found and only the display was kept, so
    // the caller has no reason to treat its list as stale.
    EXPECT_TRUE(b.prestiti.Apri(b.registro.Righe().front()));

    EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{DomandaScarto("Prestiti")});
    EXPECT_EQ(b.form.Vista(), VistaInserimento);
    EXPECT_EQ(b.form.TestoCampo(Campo::Titolo), "Nuovo");
}

TEST(FileCSV, quotesEveryFieldAndWritesUtf8WithABom)
{
    // The header is quoted like the rows, an empty field becomes a pair of quotes, a quote inside
    // a field is doubled and each row ends in CR LF. The five codes the page leaves undefined
    // become the control characters of the same number, so 0x81 is written C2 81 and nothing is
    // lost.
    const std::string csv =
        ComponiCSV({"Titolo", "Note"}, {{"Il \"nome\"; della rosa", "007"},
                                        {"Citt\xE0 \x80 5", ""},
                                        {"\x81\x8D\x8F\x90\x9D", "\x93virgolette\x94 \xAB\xBB"}});
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "\"Titolo\";\"Note\"\r\n"
                   "\"Il \"\"nome\"\"; della rosa\";\"007\"\r\n"
                   "\"Citt\xC3\xA0 \xE2\x82\xAC 5\";\"\"\r\n"
                   "\"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\";"
                   "\"\xE2\x80\x9Cvirgolette\xE2\x80\x9D \xC2\xAB\xC2\xBB\"\r\n");
    // Every code of the page has a character of its own: ASCII stays one
    // byte, the euro, the trade mark and 15 punctuation marks take three.
    std::string tutti;
    // Starts at 1, which leaves 127 ASCII codes and the 128 above them.
    for (int c = 1; c < 256; ++c)
        tutti += char(c);
    const std::string utf8 = Utf8Da1252(tutti);
    EXPECT_EQ(utf8.substr(0, 127), tutti.substr(0, 127));
    // 127 single bytes, 17 characters of three bytes (51) and the other 111 of two (222) make 400.
    EXPECT_EQ(utf8.size(), 127 + 17 * 3 + (128 - 17) * 2);
}

namespace {

// Keeps two folders apart: lavoro, the current one, with the data file, and altrove, where exports
// go. cartella is declared before altrove because altrove's initial value is built from it.
struct BancoEsporta : BancoPrestiti {
    CartellaDiProva cartella;
    std::filesystem::path lavoro = std::filesystem::current_path();
    std::filesystem::path altrove = cartella.Percorso() / "altrove";
    BancoEsporta()
    {
        std::filesystem::create_directory(altrove);
        std::filesystem::create_directory(lavoro / "sotto");
        std::filesystem::current_path(lavoro / "sotto");
        // Read back from the system, so that later comparisons with the current folder and with
        // the dialog's InitDir use the same spelling of the path.
        lavoro = std::filesystem::current_path();
        // One book lent and one not: the catalogue export must hold both, the loan list just the
        // first.
        Riempi({Prestito("Il \"nome\"", "Rossi", "3A", "1/12/2026", "1/1/2027"),
                Prestito("Citt\xE0", "", "", "", "")});
        // A marker text, not a real catalogue: finding "dati" unchanged shows that an export did
        // not write over the file.
        ScriviFile((lavoro / "Brenvalo.Dat").string(), "dati");
    }
    std::string File(const std::string& nome) const { return (altrove / nome).string(); }
    // The call a save dialog should leave behind. It opens on the working folder, with nome as the
    // proposed file.
    std::string Dialogo(const std::string& nome) const
    {
        return "ShowSave(InitDir=" + lavoro.string() + "/, FileName=" + nome +
               ", DefaultExt=.csv, Filter=*.csv|*.csv, CancelError=1)";
    }
};

} // namespace

TEST(Esporta, writesTheCatalogueOrTheListAndKeepsTheDataFileFolder)
{
    BancoEsporta b;
    b.servizi.ScegliFile(b.File("tutto.csv"));
    b.prestiti.EsportaCatalogo();
    b.Leggi();
    b.servizi.ScegliFile(b.File("prestiti.csv"));
    // Both exports go to altrove, yet this second dialog must still open on lavoro: choosing a
    // folder for an export does not move the current one, which the data file depends on.
    b.prestiti.EsportaElenco(b.registro);

    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{b.Dialogo("Catalogo.csv"), b.Dialogo("Prestiti.csv")}));
    EXPECT_EQ(std::filesystem::current_path(), b.lavoro) << "Salva still writes there";
    EXPECT_EQ(ContenutoFile(b.lavoro / "Brenvalo.Dat"), "dati");
    const std::string intestazione =
        "\xEF\xBB\xBF\"Collocazione\";\"Autore\";\"Titolo\";\"Casa editrice\";\"Anno\";"
        "\"Genere\";\"Data prestito\";\"Data rientro\";\"Alunno\";\"Classe\";\"Note\"\r\n";
    // The catalogue export has eleven columns for both books, the unlent one with its loan fields
    // as empty quotes.
    EXPECT_EQ(ContenutoFile(b.File("tutto.csv")),
              intestazione +
                  "\"\";\"Autore Il \"\"nome\"\"\";\"Il \"\"nome\"\"\";\"\";\"\";\"\";"
                  "\"1/12/2026\";\"1/1/2027\";\"Rossi\";\"3A\";\"\"\r\n"
                  "\"\";\"Autore Citt\xC3\xA0\";\"Citt\xC3\xA0\";\"\";\"\";\"\";\"\";\"\";\"\";"
                  "\"\";\"\"\r\n");
    // The list export follows the register: six columns, and no row for the book nobody has.
    EXPECT_EQ(ContenutoFile(b.File("prestiti.csv")),
              "\xEF\xBB\xBF\"Titolo\";\"Autore\";\"Alunno\";\"Classe\";\"Data prestito\";"
              "\"Data rientro\"\r\n"
              "\"Il \"\"nome\"\"\";\"Autore Il \"\"nome\"\"\";\"Rossi\";\"3A\";\"1/12/2026\";"
              "\"1/1/2027\"\r\n");
    EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
}

TEST(Esporta, refusesOtherNamesAsksBeforeReplacingAndReportsFailures)
{
    const std::string Sovrascrivere = R"(MostraMessaggio("Sovrascrivere il file già esistente?", )"
                                      R"(IconaDomanda, PulsantiSiNo, "Esporta"))";
    const std::string Estensione = R"(MostraMessaggio("L'estensione del file deve essere .csv", )"
                                   R"(IconaErrore, PulsanteOk, "Errore"))";
    {
        SCOPED_TRACE("a .dat name, the data file's own among them, asks again");
        BancoEsporta b;
        // Picks the data file itself as the target. The wrong extension is reported and the dialog
        // comes back; cancelling it there ends the command, so the calls are dialog, message,
        // dialog.
        b.servizi.ScegliFile((b.lavoro / "Brenvalo.Dat").string());
        b.servizi.Risposte = {RispostaOk};
        b.servizi.AnnullaDialogo();
        b.prestiti.EsportaCatalogo();
        ASSERT_EQ(b.servizi.Chiamate.size(), 3u);
        EXPECT_EQ(b.servizi.Chiamate[1], Estensione);
        // The second dialog proposes the refused name, so the user can correct it instead of
        // typing it anew.
        EXPECT_EQ(b.servizi.Chiamate[2], b.Dialogo("Brenvalo.Dat"));
        EXPECT_EQ(ContenutoFile(b.lavoro / "Brenvalo.Dat"), "dati");
        EXPECT_EQ(std::filesystem::current_path(), b.lavoro);
    }
    {
        SCOPED_TRACE("a .csv link to the data file asks again, as the data file's name does");
        BancoEsporta b;
        // The name ends in .csv but leads to Brenvalo.Dat, and writing through the link would
        // replace the catalogue. The extension must therefore be judged on the file the link
        // reaches.
        std::filesystem::create_symlink(b.lavoro / "Brenvalo.Dat", b.File("vecchio.csv"));
        b.servizi.ScegliFile(b.File("vecchio.csv"));
        b.servizi.Risposte = {RispostaOk};
        b.servizi.AnnullaDialogo();
        b.prestiti.EsportaCatalogo();
        ASSERT_EQ(b.servizi.Chiamate.size(), 3u);
        EXPECT_EQ(b.servizi.Chiamate[1], Estensione);
        EXPECT_EQ(ContenutoFile(b.lavoro / "Brenvalo.Dat"), "dati");
    }
    {
        SCOPED_TRACE("No to replacing keeps the file");
        BancoEsporta b;
        // A file already there, with a content of its own to show whether it was touched.
        ScriviFile(b.File("c.csv"), "mio");
        b.servizi.ScegliFile(b.File("c.csv"));
        b.servizi.Risposte = {RispostaNo};
        b.prestiti.EsportaCatalogo();
        EXPECT_EQ(b.servizi.Chiamate.back(), Sovrascrivere);
        EXPECT_EQ(ContenutoFile(b.File("c.csv")), "mio");
    }
    {
        SCOPED_TRACE("a folder that has gone: its message, and nothing left behind");
        BancoEsporta b;
        // The folder "via" is never created, so the path picked has nowhere to be written.
        b.servizi.ScegliFileSenzaCartella((b.altrove / "via" / "c.csv").string());
        b.servizi.Risposte = {RispostaOk};
        b.prestiti.EsportaCatalogo();
        EXPECT_EQ(b.servizi.Chiamate.back(),
                  R"(MostraMessaggio("Impossibile trovare il percorso", IconaErrore, )"
                  R"(PulsanteOk, "Errore"))");
        // Neither the folder nor a partial file may have been made on the way to the error.
        EXPECT_TRUE(std::filesystem::is_empty(b.altrove));
    }
    {
        SCOPED_TRACE("a dialog that fails");
        BancoEsporta b;
        // A failing dialog is reported, unlike a cancelled one, which ends the command without a
        // box.
        b.servizi.FallisciDialogo(CodiceErrore{32751});
        b.servizi.Risposte = {RispostaOk};
        b.prestiti.EsportaCatalogo();
        EXPECT_EQ(b.servizi.Chiamate.back(),
                  R"(MostraMessaggio("Errore di salvataggio su file", IconaErrore, )"
                  R"(PulsanteOk, "Errore"))");
    }
}

TEST(StampaElenco, printsTheListAsShownOrOneClassAPage)
{
    BancoPrestiti b;
    b.Riempi({Prestito("a", "x", "3A", "", "1/1/2027"), Prestito("b", "x", "", "", ""),
              Prestito("c", "x", "1B", "", "20/1/2027"), Prestito("d", "x", "3A ", "", "")});
    b.Leggi();
    // The titles now run d, c, b, a, and both kinds of print have to follow that order.
    b.registro.Ordina(ColonnaPrestiti::Titolo, false);

    // The number of copies chosen in the printer dialog comes back as the last figure of the
    // StampaElenco call.
    b.servizi.ScegliCopie(2);
    b.prestiti.StampaElenco(b.registro, false, Oggi);
    b.servizi.ScegliCopie(1);
    // By class, going up, with the books of no class last. "3A " joins "3A", which gives that
    // group two books.
    b.prestiti.StampaElenco(b.registro, true, Oggi);
    // Cancelling the printer leaves only the ShowPrinter call: nothing is printed and no message
    // appears.
    b.servizi.AnnullaStampante();
    b.prestiti.StampaElenco(b.registro, true, Oggi);
    b.servizi.ScegliCopie(1);
    // The list still reaches the print service, which then fails, so this run shows both the print
    // call and the error box.
    b.servizi.StampaElencoFallisce = true;
    b.servizi.Risposte = {RispostaOk};
    b.prestiti.StampaElenco(b.registro, false, Oggi);

    const std::string Titolo = "Libri in prestito al 15/1/2027";
    EXPECT_EQ(b.servizi.Chiamate,
              (std::vector<std::string>{
                  "ShowPrinter(CancelError=1)",
                  "StampaElenco(\"" + Titolo + "\", [:4], 2)",
                  "ShowPrinter(CancelError=1)",
                  "StampaElenco(\"" + Titolo + "\", [Classe 1B:1, Classe 3A:2, Senza classe:1], 1)",
                  "ShowPrinter(CancelError=1)",
                  "ShowPrinter(CancelError=1)",
                  "StampaElenco(\"" + Titolo + "\", [:4], 1)",
                  R"(MostraMessaggio("Impossibile stampare l'elenco", IconaErrore, PulsanteOk, )"
                  R"("Errore"))",
              }));
    // Three of the four runs: the failed one is recorded too, the cancelled one never got that
    // far.
    ASSERT_EQ(b.servizi.ElenchiStampati.size(), 3u);
    const DocumentoElenco& tutto = b.servizi.ElenchiStampati[0];
    EXPECT_FALSE(tutto.paginaPerGruppo);
    EXPECT_EQ(tutto.colonne, (std::vector<std::string>{"Titolo", "Autore", "Alunno", "Classe",
                                                       "Data prestito", "Data rientro"}));
    std::vector<std::string> ordine;
    // Column 5 is the return date, where the print adds "(in ritardo)" to late books: of the two
    // dates only 1/1/2027 comes before Oggi.
    for (const auto& riga : tutto.gruppi[0].righe)
        ordine.push_back(riga[0] + "|" + riga[5]);
    EXPECT_EQ(ordine,
              (std::vector<std::string>{"d|", "c|20/1/2027", "b|", "a|1/1/2027 (in ritardo)"}));
    const DocumentoElenco& classi = b.servizi.ElenchiStampati[1];
    EXPECT_TRUE(classi.paginaPerGruppo);
    EXPECT_EQ(classi.gruppi[1].righe[0][0], "d")
        << "the order shown, within a class, whatever blanks follow its name";
    EXPECT_EQ(classi.gruppi[1].righe[1][0], "a");

    // No book out: still the title and the headings, not a blank sheet.
    BancoPrestiti vuoto;
    // Reads a catalogue with no records. Even when printing by class, one unnamed group with no
    // rows is still passed on.
    vuoto.Leggi();
    vuoto.servizi.ScegliCopie(1);
    vuoto.prestiti.StampaElenco(vuoto.registro, true, Oggi);
    EXPECT_EQ(vuoto.servizi.Chiamate.back(), "StampaElenco(\"" + Titolo + "\", [:0], 1)");
}
