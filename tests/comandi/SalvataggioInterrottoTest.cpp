// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// A save that rewrites the file in place (the user nobody, a folder only
// root may write) cut short half-way, as a kill leaves it: here a small
// file system that cannot reserve room for the rewrite first (as some FUSE
// and FAT ones) fills up under it, and the run ends without a word.
// Whatever the librarian answers at the next start, the catalogue ends
// whole in the file or in a recovery copy, and no question blames another
// program.
#include "datafile/FormatoDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/DiscoSenzaRiserva.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

using namespace brenvalo;
namespace fs = std::filesystem;

namespace {

struct Risposte {
    const char* nome;
    std::vector<Risposta> risposte;
    // After the start: Salva (true) or Esci (false), in turn.
    std::vector<bool> salva;
    // The file holds the catalogue whole at the end.
    bool scritto;
};

void PrintTo(const Risposte& caso, std::ostream* os)
{
    *os << caso.nome;
}

class SalvataggioInterrottoTest : public testing::TestWithParam<Risposte> {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to mount and to act as nobody";
        montato.emplace(disco, 64 * 1024);
        if (!montato->Montato())
            GTEST_SKIP() << montato->Motivo();
        fs::create_directories(cartella);
        ScriviFile(Dati(), DatiDi({Libro("Alfieri", "Uno", "1"), Libro("Boito", "Due", "2"),
                                   Libro("Carducci", "Tre", "3")}));
        fs::create_directories(stato);
        for (const std::string& p :
             {temporanea.Percorso(), Dati(), stato, fs::path(stato).parent_path().string()})
            ASSERT_EQ(::chown(p.c_str(), Nessuno, GruppoNessuno), 0);
        ASSERT_EQ(::chmod(cartella.c_str(), 0555), 0);

        const auto interrotto = ComeNessuno([&] {
            Banco b;
            if (!Entra(b))
                return std::string("no start");
            prova::RiempiCatalogo(*b.archivio, Schedario::MaxRecord, 7);
            b.form.Modificato = true;
            b.servizi.Risposte = {RispostaOk};
            const bool salvato = b.file.Salva();
            return salvato ? std::string("saved whole") : ComponiDati(*b.archivio);
        });
        ASSERT_TRUE(interrotto.has_value());
        ASSERT_GT(interrotto->size(), 65536u) << *interrotto;
        catalogo = *interrotto;
        const auto taglio = fs::file_size(Dati());
        ASSERT_LT(taglio, catalogo.size());
        ASSERT_EQ(ContenutoFile(Dati()), catalogo.substr(0, taglio)) << "cut short, in place";
        // Room again for the save that puts it back.
        montato->Libera();
    }

    void TearDown() override
    {
        if (montato && montato->Montato())
            ::chmod(cartella.c_str(), 0755);
        montato.reset();
    }

    std::string Dati() const { return cartella + "/Brenvalo.Dat"; }

    bool Entra(Banco& b) const
    {
        if (::chdir(cartella.c_str()) != 0)
            return false;
        b.recupero = Recupero(stato);
        b.servizi.Risposte = {RispostaOk}; // the load's message
        b.file.SegnalaCaricamentoFallito(b.file.AvvioForm1());
        return true;
    }

    // The copies, kept or set aside, that hold the catalogue whole.
    int CopieIntere() const
    {
        int intere = 0;
        for (const auto& voce : prova::Voci(stato))
            intere += ContenutoFile(stato + "/" + voce).ends_with(catalogo);
        return intere;
    }

    prova::CartellaTemporanea temporanea;
    const std::string disco = temporanea / "disco";
    const std::string cartella = disco + "/catalogo";
    const std::string stato = temporanea / "stato/brenvalo";
    std::optional<prova::DiscoSenzaRiserva> montato;
    std::string catalogo;
};

TEST_P(SalvataggioInterrottoTest, everyAnswerEndsWithTheCatalogueWholeSomewhere)
{
    const Risposte& caso = GetParam();
    const auto chiamate = ComeNessuno([&] {
        Banco b;
        if (!Entra(b))
            return std::string("no start");
        b.servizi.Risposte.insert(b.servizi.Risposte.end(), caso.risposte.begin(),
                                  caso.risposte.end());
        b.file.OffriRecupero();
        for (const bool salva : caso.salva)
            salva ? static_cast<void>(b.file.Salva()) : b.record.Esci();
        std::string elenco;
        for (const auto& c : b.servizi.Chiamate)
            elenco += c + "\n";
        return elenco + "avanzate:" + b.servizi.RisposteAvanzate();
    });
    ASSERT_TRUE(chiamate.has_value());
    SCOPED_TRACE(*chiamate);
    EXPECT_NE(chiamate->find("il catalogo recuperato ha 1000 record, il file ne ha "),
              std::string::npos);
    EXPECT_NE(chiamate->find(" Il salvataggio di queste modifiche è stato interrotto. Vuoi "
                             "recuperarle?"),
              std::string::npos);
    EXPECT_EQ(chiamate->find("modificato"), std::string::npos) << "no other program to blame";
    EXPECT_TRUE(chiamate->ends_with("avanzate:")) << "every answer asked for";
    const bool intero = ContenutoFile(Dati()) == catalogo;
    EXPECT_EQ(intero, caso.scritto);
    // Once the file holds it, nothing is left to offer; until then a copy.
    EXPECT_EQ(CopieIntere(), intero ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, SalvataggioInterrottoTest,
    testing::Values(
        Risposte{"NoToTheRecovery", {RispostaNo}, {}, false},
        Risposte{"RecoveryClosed", {RispostaAnnulla}, {}, false},
        // The first Salva after a damaged load says "File già aperto". The
        // cut file is no save to keep as the backup: nothing to warn of.
        Risposte{"YesThenSalvaTwice", {RispostaSi, RispostaOk}, {true, true}, true},
        Risposte{"YesThenEsciNo", {RispostaSi, RispostaNo}, {false}, false},
        Risposte{"YesThenEsciCancelled", {RispostaSi, RispostaAnnulla}, {false}, false},
        Risposte{
            "YesThenEsciYesOnTheOpenChannel", {RispostaSi, RispostaSi, RispostaOk}, {false}, false},
        Risposte{
            "YesThenEsciYesAfterSalva", {RispostaSi, RispostaOk, RispostaSi}, {true, false}, true}),
    [](const testing::TestParamInfo<Risposte>& info) { return info.param.nome; });

} // namespace
