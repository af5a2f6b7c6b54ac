#include "FileDati.h"
#include "CatalogoProva.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

Scheda SchedaDi(const std::string& radice)
{
    Scheda s;
    for (int f = 0; f < NumeroCampi; ++f)
        s[f] = radice + std::to_string(f + 1);
    return s;
}

// The writer's layout of one record.
std::string RigheDi(const Scheda& s)
{
    std::string righe;
    for (const auto& t : s)
        righe += '"' + t + "\"\r\n";
    return righe + "\r\n";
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

    void Carica(Schedario& s, const std::vector<Scheda>& schede)
    {
        s.ImpostaNumeroRecord(static_cast<std::int16_t>(schede.size()));
        for (std::size_t i = 0; i < schede.size(); ++i)
            for (int f = 0; f < NumeroCampi; ++f)
                s.ScriviSlot(static_cast<std::int16_t>(i + 1), static_cast<Campo>(f), schede[i][f]);
    }

    // The store as an earlier catalogue of five records left it.
    void CaricaVecchio() { Carica(*schedario, std::vector<Scheda>(5, Vecchia)); }

    CodiceErrore Leggi(const std::string& contenuto, bool* toccato = nullptr)
    {
        ScriviFile(File(), contenuto);
        return LeggiFileDati(canale, File(), *schedario, toccato);
    }

    CartellaTemporanea cartella;
    Canale canale;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
};

TEST_F(FileDatiTest, writerLaysOutOneItemPerLine)
{
    Carica(*schedario, {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}});
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), "1\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n\"E\"\r\n\"F\"\r\n"
                                     "\"G\"\r\n\"H\"\r\n\"I\"\r\n\"J\"\r\n\"K\"\r\n\r\n");
    EXPECT_EQ(canale.StatoCanale(), Canale::Chiuso);

    schedario->Svuota();
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), "0\r\n");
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
    Carica(*schedario, schede);
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);

    auto letto = std::make_unique<Schedario>();
    Carica(*letto, std::vector<Scheda>(5, Vecchia));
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
        {"anything after the last record", "2\r\n" + RigheDi(a) + RigheDi(b) + "\"c\"\r\nxyz"},
    };
    for (const auto& caso : casi) {
        CaricaVecchio();
        EXPECT_EQ(Leggi(caso.contenuto), NessunErrore) << caso.nome;
        EXPECT_EQ(schedario->NumeroRecord(), 2) << caso.nome;
        EXPECT_EQ(schedario->Record(1), a) << caso.nome;
        EXPECT_EQ(schedario->Record(2), b) << caso.nome;
        EXPECT_EQ(canale.StatoCanale(), Canale::Chiuso) << caso.nome;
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
    std::string bTroncata; // the first three fields of b
    for (int f = 0; f < 3; ++f)
        bTroncata += '"' + b[f] + "\"\r\n";
    const std::string inizioB = "\"b1\"\r\n\"b2\"\r\n\"b3\r\n"; // no quote closes b3
    Scheda bTre = vuota;
    std::copy_n(b.begin(), 3, bTre.begin());
    Scheda bDue = bTre;
    bDue[2].clear();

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
        {"characters after a closing quote",
         "2\r\n\"a1\"x\r\n",
         ErrFormatoNonValido,
         {vuota, vuota}},
        {"blank after a closing quote", "1\r\n\"a1\" \r\n", ErrFormatoNonValido, {vuota}},
        {"lone CR after a closing quote", "1\r\n\"a1\"\r\"a2\"\r\n", ErrFormatoNonValido, {vuota}},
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
        EXPECT_EQ(canale.StatoCanale(), Canale::ApertoInLettura) << caso.nome;
        EXPECT_EQ(canale.Percorso(), File());
        canale.Chiudi();
    }
}

TEST_F(FileDatiTest, straightQuoteIsWrittenAsRightQuotationMark)
{
    Carica(*schedario, {{"Il \"Gattopardo\"", "\"", "", "", "", "", "", "", "", "", "\"\"x"}});
    ASSERT_EQ(ScriviFileDati(canale, File(), *schedario), NessunErrore);
    const std::string dati = ContenutoFile(File());
    const std::string inizio = "1\r\n\"Il \x94Gattopardo\x94\"\r\n\"\x94\"\r\n\"\"\r\n";
    EXPECT_EQ(dati.substr(0, inizio.size()), inizio);

    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    EXPECT_EQ(letto->Campo(1, Autore), "\x94");
    EXPECT_EQ(letto->Campo(1, Collocazione), "Il \x94Gattopardo\x94");
    EXPECT_EQ(letto->Campo(1, Note), "\x94\x94x");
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
    ASSERT_EQ(canale.StatoCanale(), Canale::ApertoInLettura);

    const std::string altro = cartella / "Altro.Dat";
    ScriviFile(altro, "0\r\n");
    EXPECT_EQ(LeggiFileDati(canale, altro, *schedario), ErrFileGiaAperto);
    EXPECT_EQ(ScriviFileDati(canale, altro, *schedario), ErrFileGiaAperto);
    EXPECT_EQ(canale.ApriInScrittura(altro), ErrFileGiaAperto);
    EXPECT_EQ(canale.StatoCanale(), Canale::ApertoInLettura);
    EXPECT_EQ(canale.Percorso(), File());
    EXPECT_EQ(ContenutoFile(altro), "0\r\n");
    EXPECT_FALSE(Esiste(cartella / Canale::NomeTemporaneo("Altro.Dat")));

    canale.Chiudi();
    canale.Chiudi();
    EXPECT_EQ(canale.StatoCanale(), Canale::Chiuso);
    EXPECT_EQ(canale.Percorso(), "");
    EXPECT_EQ(ScriviFileDati(canale, altro, *schedario), NessunErrore);
}

TEST_F(FileDatiTest, failedOpenLeavesChannelClosedAndStoreUnchanged)
{
    CaricaVecchio();
    bool toccato = true;
    EXPECT_EQ(LeggiFileDati(canale, cartella / "manca.Dat", *schedario, &toccato),
              ErrFileNonTrovato);
    EXPECT_FALSE(toccato);
    EXPECT_EQ(canale.StatoCanale(), Canale::Chiuso);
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

} // namespace
