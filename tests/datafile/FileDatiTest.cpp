// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FileDati.h"
#include "datafile/FormatoDati.h"
#include "datafile/VersioneFile.h"
#include "tests/support/CatalogoProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

Scheda SchedaDi(const std::string& radice)
{
    Scheda s;
    for (const Campo f : Campi)
        s[f] = radice + std::to_string(Indice(f) + 1);
    return s;
}

// The writer's layout of one record: its lines after the count.
std::string RigheDi(const Scheda& s)
{
    const std::string dati = DatiDi({s});
    return dati.substr(dati.find('\n') + 1);
}

// The first n lines of righe.
std::string PrimeRighe(const std::string& righe, int n)
{
    std::size_t fine = 0;
    for (int i = 0; i < n; ++i)
        fine = righe.find('\n', fine) + 1;
    return righe.substr(0, fine);
}

// One record per line, each field followed by a comma.
std::string RigaConVirgoleDi(const Scheda& s)
{
    std::string riga;
    for (const auto& t : s)
        riga += '"' + t + "\",";
    return riga + "\r\n";
}

std::string SoloLF(std::string testo)
{
    for (auto p = testo.find("\r\n"); p != std::string::npos; p = testo.find("\r\n", p))
        testo.erase(p, 1);
    return testo;
}

std::string SenzaUltimaRiga(std::string righe)
{
    righe.resize(righe.size() - 2);
    return righe;
}

const Scheda Vecchia = SchedaDi("vecchio ");

class FileDatiTest : public ::testing::Test {
protected:
    std::string File() const { return cartella / "Brenvalo.Dat"; }

    // The store as an earlier catalogue of five records left it.
    void CaricaVecchio() { Riempi(*schedario, std::vector<Scheda>(5, Vecchia)); }

    CodiceErrore Leggi(const std::string& contenuto, bool* toccato = nullptr)
    {
        ScriviFile(File(), contenuto);
        EsitoLettura esito;
        const CodiceErrore codice = LeggiFileDati(canale, File(), *schedario, &esito);
        if (toccato)
            *toccato = esito.schedarioToccato;
        return codice;
    }

    CartellaTemporanea cartella;
    CanaleDati canale;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
};

TEST_F(FileDatiTest, writerLaysOutOneItemPerLine)
{
    Riempi(*schedario, {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}});
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Riferimento("libro-a-k.dat"));
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso);

    schedario->Svuota();
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Riferimento("catalogo-vuoto.dat"));
}

TEST_F(FileDatiTest, textsComeBackUnchanged)
{
    std::string alti;
    for (int c = 128; c <= 255; ++c)
        alti += static_cast<char>(c);
    const std::vector<Scheda> schede = {
        {"Zeta", "uno, due, tre", ",", "  spazi  ", " ", "", alti, "citt\xE0", "riga\r\nnuova",
         "cr\r solo", "lf\n solo"},
        {"Alfa", "", "", "", "", "", "", "", "", "", ""},
        {"Mezzo", ",\r\n,", "\r\n", "x,", ",x", " ,", "\xE8\xC8", "'", "-1", "0", "fine "},
    };
    Riempi(*schedario, schede);
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);

    auto letto = std::make_unique<Schedario>();
    Riempi(*letto, std::vector<Scheda>(5, Vecchia));
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    ASSERT_EQ(letto->NumeroRecord(), 3);
    for (std::int16_t i = 1; i <= 3; ++i)
        EXPECT_EQ(letto->Record(i), schede[i - 1]) << "record " << i; // order kept, not sorted
}

TEST_F(FileDatiTest, everyAcceptedLayoutReadsIntoTheSameStore)
{
    const Scheda a = SchedaDi("a"), b = SchedaDi("b");
    std::string senzaVirgolette;
    for (const auto& t : b)
        senzaVirgolette += t + ",";
    struct Caso {
        const char* nome;
        std::string contenuto;
    } casi[] = {
        {"writer's layout", "2\r\n" + RigheDi(a) + RigheDi(b)},
        {"one record per line", "2\r\n" + RigaConVirgoleDi(a) + RigaConVirgoleDi(b)},
        {"count followed by a comma", "2," + RigaConVirgoleDi(a) + RigaConVirgoleDi(b)},
        {"spaces around count and items", "  2  \r\n" + RigheDi(a) + "  " + RigaConVirgoleDi(b)},
        {"unquoted texts and end item", "2\r\n" + RigheDi(a) + senzaVirgolette + "fine\r\n"},
        {"LF alone as line end", SoloLF("2\r\n" + RigheDi(a)) + RigaConVirgoleDi(b)},
        {"end item at end of file", "2\r\n" + RigheDi(a) + senzaVirgolette + "fine"},
        {"blanks and line ends after the last record",
         "2\r\n" + RigheDi(a) + RigheDi(b) + "\r\n \t\r\n\n  "},
    };
    for (const auto& caso : casi) {
        CaricaVecchio();
        EXPECT_EQ(Leggi(caso.contenuto), NessunErrore) << caso.nome;
        EXPECT_EQ(schedario->NumeroRecord(), 2) << caso.nome;
        EXPECT_EQ(schedario->Record(1), a) << caso.nome;
        EXPECT_EQ(schedario->Record(2), b) << caso.nome;
        EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso) << caso.nome;
        canale.Chiudi();
    }
}

TEST_F(FileDatiTest, emptyCatalogueTouchesNoSlot)
{
    for (const std::string contenuto : {"0\r\n", "0,", "0", " -0 \r\n"}) {
        CaricaVecchio();
        bool toccato = false;
        EXPECT_EQ(Leggi(contenuto, &toccato), NessunErrore) << contenuto;
        EXPECT_EQ(schedario->NumeroRecord(), 0) << contenuto;
        EXPECT_TRUE(toccato);
        EXPECT_EQ(schedario->Record(1), Vecchia) << contenuto;
    }
}

// A count the store cannot hold, or no count at all: nothing is stored.
TEST_F(FileDatiTest, badCountLeavesStoreAsItWas)
{
    const std::string dopo = "\r\n" + RigheDi(SchedaDi("x"));
    const struct {
        std::string contenuto;
        CodiceErrore atteso;
    } casi[] = {
        {"", ErrInputOltreFine},
        {"   ", ErrInputOltreFine},
        {"1001" + dopo, ErrFormatoNonValido},
        {"-1" + dopo, ErrFormatoNonValido},
        {"32768" + dopo, ErrFormatoNonValido},
        {"65537" + dopo, ErrFormatoNonValido},
        {"99999999999999999999999" + dopo, ErrFormatoNonValido},
        {"\"1\"" + dopo, ErrFormatoNonValido},
        {"+1" + dopo, ErrFormatoNonValido},
        {"1.0" + dopo, ErrFormatoNonValido},
        {"1 2" + dopo, ErrFormatoNonValido},
        {"1e2" + dopo, ErrFormatoNonValido},
        {"-" + dopo, ErrFormatoNonValido},
        {"uno" + dopo, ErrFormatoNonValido},
        {"1\r" + RigheDi(SchedaDi("x")), ErrFormatoNonValido}, // a lone CR is no line end
        {dopo, ErrFormatoNonValido},                           // an empty item as count
    };
    for (const auto& caso : casi) {
        CaricaVecchio();
        schedario->ImpostaRecordCorrente(2);
        bool toccato = true;
        EXPECT_EQ(Leggi(caso.contenuto, &toccato), caso.atteso) << caso.contenuto;
        EXPECT_FALSE(toccato) << caso.contenuto;
        EXPECT_EQ(schedario->NumeroRecord(), 5) << caso.contenuto;
        EXPECT_EQ(schedario->Record(1), Vecchia) << caso.contenuto;
        EXPECT_EQ(schedario->RecordCorrente(), 2) << caso.contenuto;
        canale.Chiudi();
    }
}

// A read that stops part-way keeps what it read and blanks what it never
// reached, so that no text of the earlier catalogue passes for a record.
TEST_F(FileDatiTest, failedReadKeepsReadRecordsAndBlanksTheRest)
{
    const Scheda a = SchedaDi("a"), b = SchedaDi("b"), vuota{};
    const std::string bTroncata = PrimeRighe(RigheDi(b), 3);    // the first three fields of b
    const std::string inizioB = "\"b1\"\r\n\"b2\"\r\n\"b3\r\n"; // no quote closes b3
    Scheda bTre = vuota;
    std::copy_n(b.begin(), 3, bTre.begin());
    Scheda bDue = bTre;
    bDue[Campo::Titolo].clear();

    const struct {
        const char* nome;
        std::string contenuto;
        CodiceErrore atteso;
        std::vector<Scheda> record; // records 1..count after the read
    } casi[] = {
        {"count 3, two records",
         "3\r\n" + RigheDi(a) + RigheDi(b),
         ErrInputOltreFine,
         {a, b, vuota}},
        {"last empty line missing",
         "2\r\n" + RigheDi(a) + SenzaUltimaRiga(RigheDi(b)),
         ErrInputOltreFine,
         {a, b}},
        {"record cut short", "3\r\n" + RigheDi(a) + bTroncata, ErrInputOltreFine, {a, bTre, vuota}},
        {"text without closing quote",
         "2\r\n" + RigheDi(a) + inizioB,
         ErrFormatoNonValido,
         {a, bDue}},
        {"a quote followed by text, and none that closes",
         "2\r\n\"a1\"x\r\n",
         ErrFormatoNonValido,
         {vuota, vuota}},
    };
    for (const auto& caso : casi) {
        CaricaVecchio();
        schedario->ImpostaRecordCorrente(4);
        bool toccato = false;
        EXPECT_EQ(Leggi(caso.contenuto, &toccato), caso.atteso) << caso.nome;
        EXPECT_TRUE(toccato) << caso.nome;
        ASSERT_EQ(schedario->NumeroRecord(), static_cast<std::int16_t>(caso.record.size()))
            << caso.nome;
        for (std::size_t i = 0; i < caso.record.size(); ++i)
            EXPECT_EQ(schedario->Record(static_cast<std::int16_t>(i + 1)), caso.record[i])
                << caso.nome << ", record " << i + 1;
        EXPECT_EQ(schedario->Record(5), Vecchia) << caso.nome << ": a slot above the count";
        EXPECT_EQ(schedario->RecordCorrente(), 4) << caso.nome;
        // The reader leaves the channel open on failure; the caller closes it.
        EXPECT_EQ(canale.StatoCanale(), CanaleDati::ApertoInLettura) << caso.nome;
        EXPECT_EQ(canale.Percorso(), File());
        canale.Chiudi();
    }
}

TEST_F(FileDatiTest, straightQuoteIsWrittenAsRightQuotationMark)
{
    Riempi(*schedario, {{"Il \"Gattopardo\"", "\"", "", "", "", "", "", "", "", "", "\"\"x"}});
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Riferimento("virgolette-diritte-salvate.dat"));

    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    EXPECT_EQ(letto->TestoDi(1, Campo::Autore), "\x94");
    EXPECT_EQ(letto->TestoDi(1, Campo::Collocazione), "Il \x94Gattopardo\x94");
    EXPECT_EQ(letto->TestoDi(1, Campo::Note), "\x94\x94x");
}

TEST_F(FileDatiTest, successfulReadKeepsCurrentRecord)
{
    CaricaVecchio();
    schedario->ImpostaRecordCorrente(5);
    ASSERT_EQ(Leggi("1\r\n" + RigheDi(SchedaDi("n"))), NessunErrore);
    EXPECT_EQ(schedario->NumeroRecord(), 1);
    EXPECT_EQ(schedario->RecordCorrente(), 5);
}

TEST_F(FileDatiTest, channelRefusesSecondOpenAndKeepsItsState)
{
    ScriviFile(File(), "");
    ASSERT_EQ(LeggiFileDati(canale, File(), *schedario), ErrInputOltreFine);
    ASSERT_EQ(canale.StatoCanale(), CanaleDati::ApertoInLettura);

    const std::string altro = cartella / "Altro.Dat";
    ScriviFile(altro, "0\r\n");
    EXPECT_EQ(LeggiFileDati(canale, altro, *schedario), ErrFileGiaAperto);
    EXPECT_EQ(ScriviFileDati(canale, altro, *schedario), ErrFileGiaAperto);
    EXPECT_EQ(canale.ApriInScrittura(altro), ErrFileGiaAperto);
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::ApertoInLettura);
    EXPECT_EQ(canale.Percorso(), File());
    EXPECT_EQ(ContenutoFile(altro), "0\r\n");
    EXPECT_EQ(Voci(cartella.Percorso()), (std::vector<std::string>{"Altro.Dat", "Brenvalo.Dat"}));

    canale.Chiudi();
    canale.Chiudi();
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso);
    EXPECT_EQ(canale.Percorso(), "");
    EXPECT_EQ(ScriviFileDati(canale, altro, *schedario), NessunErrore);
}

TEST_F(FileDatiTest, failedOpenLeavesChannelClosedAndStoreUnchanged)
{
    CaricaVecchio();
    EsitoLettura esito;
    esito.schedarioToccato = true;
    EXPECT_EQ(LeggiFileDati(canale, cartella / "manca.Dat", *schedario, &esito), ErrFileNonTrovato);
    EXPECT_FALSE(esito.schedarioToccato);
    EXPECT_FALSE(esito.versione.identita);
    EXPECT_EQ(canale.StatoCanale(), CanaleDati::Chiuso);
    EXPECT_EQ(schedario->NumeroRecord(), 5);
    EXPECT_EQ(schedario->Record(5), Vecchia);
}

TEST_F(FileDatiTest, fullCatalogueRoundTrip)
{
    RiempiCatalogo(*schedario, Schedario::MaxRecord, 7);
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    EXPECT_TRUE(StessoCatalogo(*schedario, *letto));
}

// What the old program wrote (a typed quote unchanged) and what a text
// editor leaves (blanks after a closing quote) reads as the user meant it.
TEST_F(FileDatiTest, quotesInsideTextsAndBlanksAfterThemAreSalvaged)
{
    const struct {
        const char* nome;
        std::string campo; // the first field of a one-record file, with its delimiter
        Testo atteso;
    } casi[] = {
        {"blanks after the closing quote", "\"Titolo 2\" \t \r\n", "Titolo 2"},
        // A quote kept inside a text comes in as the writer writes it.
        {"quotes inside the text", "\"Dice \"ciao\" e va\"\r\n",
         "Dice \x94"
         "ciao\x94 e va"},
        {"a quote then blanks then text", "\"a\"  b\"\r\n", "a\x94  b"},
        {"a quote right before the closing one", "\"\"x\"\"\r\n", "\x94x\x94"},
        {"blanks then a comma close the text", "\"a\" ,", "a"},
        {"a lone CR is no line end", "\"a1\"\r\"a2\"\r\n",
         "a1\x94\r\x94"
         "a2"},
        {"LF alone after blanks", "\"a\" \n", "a"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string righe = RigheDi(SchedaDi("f"));
        const std::string contenuto = "1\r\n" + caso.campo + righe.substr(righe.find('\n') + 1);
        CaricaVecchio();
        ASSERT_EQ(Leggi(contenuto), NessunErrore);
        ASSERT_EQ(schedario->NumeroRecord(), 1);
        EXPECT_EQ(schedario->TestoDi(1, Campo::Collocazione), caso.atteso);
        EXPECT_EQ(schedario->TestoDi(1, Campo::Note), "f11");
    }
}

// Reference files: the layout of one record A..K as the writer lays it out,
// and a file of the old program with its stray quotes and blanks, which a
// save turns into the writer's layout.
TEST_F(FileDatiTest, referenceFilesReadAndWriteByteForByte)
{
    const std::string libro = Riferimento("libro-a-k.dat");
    ASSERT_FALSE(libro.empty());
    ASSERT_EQ(Leggi(libro), NessunErrore);
    EXPECT_EQ(schedario->Record(1),
              (Scheda{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}));
    ASSERT_EQ(ScriviFileDati(canale, cartella / "scritto.dat", *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(cartella / "scritto.dat"), libro);

    // Its straight quotes come in as the save will write them, so that the
    // boxes show what the file will hold.
    ASSERT_EQ(Leggi(Riferimento("vecchio-programma.dat")), NessunErrore);
    EXPECT_EQ(schedario->NumeroRecord(), 2);
    EXPECT_EQ(schedario->TestoDi(1, Campo::Titolo), "Dice \x94"
                                                    "ciao\x94 e va");
    EXPECT_EQ(schedario->TestoDi(2, Campo::Titolo), "Il \x94Gattopardo\x94");
    ASSERT_EQ(ScriviFileDati(canale, cartella / "salvato.dat", *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(cartella / "salvato.dat"),
              Riferimento("vecchio-programma-salvato.dat"));
}

// A count smaller than the records that follow would make a save drop them.
TEST_F(FileDatiTest, contentAfterTheLastRecordIsAReadThatStopped)
{
    const Scheda a = SchedaDi("a"), b = SchedaDi("b");
    for (const std::string& dopo :
         {std::string("\"c\"\r\nxyz"), RigheDi(SchedaDi("c")), std::string(" \r\n,")}) {
        SCOPED_TRACE(dopo);
        CaricaVecchio();
        bool toccato = false;
        EXPECT_EQ(Leggi("2\r\n" + RigheDi(a) + RigheDi(b) + dopo, &toccato), ErrDatiInEccesso);
        EXPECT_TRUE(toccato);
        ASSERT_EQ(schedario->NumeroRecord(), 2);
        EXPECT_EQ(schedario->Record(1), a);
        EXPECT_EQ(schedario->Record(2), b);
        EXPECT_EQ(canale.StatoCanale(), CanaleDati::ApertoInLettura);
        canale.Chiudi();
    }
}

namespace {

// Hands the data out a few bytes at a time, so that every item of a file
// somewhere crosses the end of a block.
class SorgenteAPezzi : public SorgenteDati {
public:
    SorgenteAPezzi(std::string_view dati, std::size_t pezzo) : m_dati(dati), m_pezzo(pezzo) {}
    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) override
    {
        letti = std::min({quanto, m_pezzo, m_dati.size()});
        std::copy_n(m_dati.data(), letti, dove);
        m_dati.remove_prefix(letti);
        return NessunErrore;
    }

private:
    std::string_view m_dati;
    std::size_t m_pezzo;
};

} // namespace

TEST_F(FileDatiTest, itemsAcrossBlocksReadAsInOneBlock)
{
    const Scheda a = SchedaDi("a");
    const std::string lunga(200000, 'x'); // longer than the reader's block
    const std::string contenuti[] = {
        "2\r\n" + RigheDi(a) + RigaConVirgoleDi(SchedaDi("b")),
        Riferimento("vecchio-programma.dat"),
        "  1 \r\n\"" + lunga + "\" \t\r\n" + RigheDi(a).substr(RigheDi(a).find('\n') + 1),
        "3\r\n" + RigheDi(a) + "\"tronc",
        "1\r\n" + RigheDi(a) + "resto",
        "12x\r\n",
    };
    for (const std::string& contenuto : contenuti) {
        SCOPED_TRACE(contenuto.substr(0, 40));
        auto intero = std::make_unique<Schedario>();
        const CodiceErrore atteso = LeggiDati(contenuto, *intero);
        for (const std::size_t pezzo : {1u, 2u, 3u, 7u, 65535u}) {
            auto aPezzi = std::make_unique<Schedario>();
            SorgenteAPezzi sorgente(contenuto, pezzo);
            EXPECT_EQ(LeggiDati(sorgente, *aPezzi), atteso) << pezzo;
            EXPECT_TRUE(StessoCatalogo(*aPezzi, *intero)) << pezzo;
        }
    }
    auto lungo = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiDati(contenuti[2], *lungo), NessunErrore);
    EXPECT_EQ(lungo->TestoDi(1, Campo::Collocazione), lunga);
}

// An editor that drops the file's last line end leaves the closing quote of
// the last field as its last byte: the field keeps its text, and only the
// record's end item is missing, read in one block or a few bytes at a time.
TEST_F(FileDatiTest, aQuoteThatEndsTheFileClosesTheLastField)
{
    const Scheda a = SchedaDi("a");
    std::string contenuto = "1\r\n" + RigheDi(a);
    contenuto.resize(contenuto.size() - 4); // the line ends after "a11" and the empty line
    ASSERT_TRUE(contenuto.ends_with("\"a11\""));

    CaricaVecchio();
    EXPECT_EQ(Leggi(contenuto), ErrInputOltreFine);
    ASSERT_EQ(schedario->NumeroRecord(), 1);
    EXPECT_EQ(schedario->Record(1), a);
    canale.Chiudi();
    for (const std::size_t pezzo : {1u, 2u, 3u}) {
        auto letto = std::make_unique<Schedario>();
        SorgenteAPezzi sorgente(contenuto, pezzo);
        EXPECT_EQ(LeggiDati(sorgente, *letto), ErrInputOltreFine) << pezzo;
        EXPECT_EQ(letto->Record(1), a) << pezzo;
    }
}

namespace {

// What this process has read from files so far, from the kernel's count.
long long ByteLetti()
{
    std::istringstream io(ContenutoFile("/proc/self/io"));
    std::string chiave;
    long long valore = 0;
    while (io >> chiave >> valore)
        if (chiave == "rchar:")
            return valore;
    return -1;
}

} // namespace

// A file that is no catalogue costs what it takes to see so: its first block.
TEST_F(FileDatiTest, aHugeFileThatIsNoCatalogueIsGivenUpAtOnce)
{
    const std::string enorme = cartella / "enorme.dat";
    {
        ScriviFile(enorme, "");
        ASSERT_EQ(truncate(enorme.c_str(), 4LL << 30), 0) << "a sparse file of 4 GiB of zeros";
    }
    for (const std::string& inizio : {std::string(), std::string("0\r\n")}) {
        SCOPED_TRACE(inizio);
        if (!inizio.empty()) {
            const int fd = open(enorme.c_str(), O_WRONLY);
            ASSERT_EQ(pwrite(fd, inizio.data(), inizio.size(), 0),
                      static_cast<ssize_t>(inizio.size()));
            close(fd);
        }
        CaricaVecchio();
        const long long prima = ByteLetti();
        const auto inizioTempo = std::chrono::steady_clock::now();
        EXPECT_NE(LeggiFileDati(canale, enorme, *schedario), NessunErrore);
        const auto durata = std::chrono::steady_clock::now() - inizioTempo;
        canale.Chiudi();
        EXPECT_LT(ByteLetti() - prima, 1 << 20);
        EXPECT_LT(durata, std::chrono::milliseconds(500));
    }
}

namespace {

// Gives the data, then runs out of memory at its second block.
class SorgenteSenzaMemoria : public SorgenteAPezzi {
public:
    using SorgenteAPezzi::SorgenteAPezzi;
    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) override
    {
        if (m_blocchi++ == 1)
            throw std::bad_alloc();
        return SorgenteAPezzi::Leggi(dove, quanto, letti);
    }

private:
    int m_blocchi = 0;
};

} // namespace

TEST_F(FileDatiTest, runningOutOfMemoryIsAFailedRead)
{
    const Scheda a = SchedaDi("a");
    const std::string contenuto = "2\r\n" + RigheDi(a) + RigheDi(SchedaDi("b"));
    CaricaVecchio();
    // The first block ends in the middle of record 2's second field.
    SorgenteSenzaMemoria sorgente(contenuto, 3 + RigheDi(a).size() + 8);
    EsitoDati esito;
    EXPECT_EQ(LeggiDati(sorgente, *schedario, &esito), ErrMemoriaEsaurita);
    EXPECT_TRUE(esito.schedarioToccato);
    EXPECT_TRUE(esito.perdita);
    ASSERT_EQ(schedario->NumeroRecord(), 2);
    EXPECT_EQ(schedario->Record(1), a);
    Scheda b{};
    b[Campo::Collocazione] = "b1";
    EXPECT_EQ(schedario->Record(2), b);
    EXPECT_EQ(schedario->Record(3), Vecchia) << "a slot above the count";
}

} // namespace

// What a read tells beside its code: whether it lost any of the file (not
// for a file that lacks only its last empty line, nor one of blanks), and
// the digest of the bytes, once it got to the end of the file.
TEST_F(FileDatiTest, aReadTellsWhatItLostAndTheDigestOfWhatItRead)
{
    const Scheda a = SchedaDi("a"), b = SchedaDi("b");
    const struct {
        const char* nome;
        std::string contenuto;
        CodiceErrore codice;
        bool perdita;
        bool impronta; // the digest is known
    } casi[] = {
        {"whole", DatiDi({a, b}), NessunErrore, false, true},
        {"the last empty line missing", SenzaUltimaRiga(DatiDi({a, b})), ErrInputOltreFine, false,
         true},
        {"empty", "", ErrInputOltreFine, false, true},
        {"blanks only", "   ", ErrInputOltreFine, false, true},
        {"a count of three, two records", "3" + DatiDi({a, b}).substr(1), ErrInputOltreFine, true,
         true},
        {"a record cut in a field", PrimeRighe(DatiDi({a, b}), 5), ErrInputOltreFine, true, true},
        {"records beyond the count", "1" + DatiDi({a, b}).substr(1), ErrDatiInEccesso, true, false},
        {"a count that is no number", "tre\r\n" + RigheDi(a), ErrFormatoNonValido, true, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviFile(File(), c.contenuto);
        EsitoLettura esito;
        EXPECT_EQ(LeggiFileDati(canale, File(), *schedario, &esito), c.codice);
        canale.Chiudi();
        EXPECT_EQ(esito.perdita, c.perdita);
        EXPECT_EQ(esito.versione.identita, IdentitaDi(File()));
        EXPECT_EQ(esito.versione.impronta,
                  c.impronta ? std::optional(ImprontaDi(c.contenuto)) : std::nullopt);
        EXPECT_EQ(VersioneDi(File()).impronta, ImprontaDi(c.contenuto));
    }
}

// A file compared with a version of another size is not read: it holds
// other bytes, however big it is.
TEST_F(FileDatiTest, aVersionOfAnotherSizeIsToldWithoutReading)
{
    ScriviFile(File(), DatiDi({SchedaDi("a")}));
    const VersioneFile prima = VersioneDi(File());
    ASSERT_TRUE(prima.impronta);
    EXPECT_EQ(VersioneDi(File(), &prima), prima);
    ScriviFile(File(), DatiDi({SchedaDi("a"), SchedaDi("b")}));
    const VersioneFile dopo = VersioneDi(File(), &prima);
    EXPECT_EQ(dopo.impronta, std::nullopt);
    EXPECT_TRUE(Cambiata(prima, dopo));
    // The same bytes under a new identity are the same version.
    ScriviFile(File() + ".nuovo", DatiDi({SchedaDi("a")}));
    std::rename((File() + ".nuovo").c_str(), File().c_str());
    EXPECT_FALSE(Cambiata(prima, VersioneDi(File(), &prima)));
    EXPECT_NE(VersioneDi(File()).identita, prima.identita);
}

// The reader tells the writer's own bytes from any other layout of the same
// catalogue, so that the program need not lay them out again to know them.
TEST_F(FileDatiTest, theWritersOwnBytesAreTold)
{
    const Scheda a = SchedaDi("a"), b = SchedaDi("b");
    std::string lungo = DatiDi({a});
    lungo.replace(lungo.find("a1"), 2, std::string(200000, 'x')); // across blocks
    const struct {
        const char* nome;
        std::string contenuto;
        bool comeScritto;
    } casi[] = {
        {"as the writer lays it out", DatiDi({a, b}), true},
        {"an empty catalogue", "0\r\n", true},
        {"a text longer than a block", lungo, true},
        {"one record per line", "1\r\n" + RigaConVirgoleDi(a), false},
        {"line ends of LF alone", SoloLF(DatiDi({a})), false},
        {"a count with a leading zero", "0" + DatiDi({a}), false},
        {"a blank before the count", " " + DatiDi({a}), false},
        {"a blank after a quote", DatiDi({a}).replace(DatiDi({a}).find("\"\r\n"), 1, "\" "), false},
        {"a blank line after the last record", DatiDi({a}) + "\r\n", false},
        {"a straight quote inside a text", DatiDi({a}).replace(DatiDi({a}).find("a1"), 2, "a\"1"),
         false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EsitoDati esito;
        ASSERT_EQ(LeggiDati(c.contenuto, *schedario, &esito), NessunErrore);
        EXPECT_EQ(esito.comeScritto, c.comeScritto);
        EXPECT_EQ(ComponiDati(*schedario) == c.contenuto, c.comeScritto);
    }
}
