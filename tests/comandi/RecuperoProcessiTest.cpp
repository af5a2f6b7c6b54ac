// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Recovery copies with two programs on one file, each a process of its own
// (driver_comandi), killed as a power cut kills it: no copy brings back older
// data unasked, none is lost to another program's work, and only No sets one
// aside.
#include "tests/support/ProcessoGuidato.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace brenvalo;
using prova::ProcessoGuidato;
namespace fs = std::filesystem;

namespace {

const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");

using Righe = std::vector<std::string>;

// The recovery question, whatever its time.
bool DomandaRecupero(const std::string& riga, const std::string& dettagli)
{
    const std::string inizio =
        "MostraMessaggio(\"Sono state trovate modifiche non salvate di Brenvalo.Dat del ";
    const std::string fine = ": " + dettagli +
                             " Vuoi recuperarle?\", IconaDomanda, PulsantiSiNoChiudiAnnulla, "
                             "\"Recupero\")";
    return riga.starts_with(inizio) && riga.ends_with(fine);
}

Scheda ConNota(Scheda scheda, const std::string& nota)
{
    scheda[Campo::Note] = nota;
    return scheda;
}

class RecuperoProcessiTest : public testing::Test {
protected:
    void SetUp() override { ScriviFile(Dati(), DatiDi({Uno, Due})); }

    std::string Dati() const { return cartella / "Brenvalo.Dat"; }

    std::vector<std::string> Comando(const std::vector<std::string>& passi) const
    {
        std::vector<std::string> comando = {DRIVER_COMANDI, stato};
        comando.insert(comando.end(), passi.begin(), passi.end());
        return comando;
    }

    // A program run to its end: what it showed, up to its "fine".
    Righe Esegui(const std::vector<std::string>& passi) const
    {
        ProcessoGuidato programma(Comando(passi));
        int uscita = 0;
        Righe righe = programma.Fine(uscita);
        EXPECT_EQ(uscita, 0) << testing::PrintToString(righe);
        EXPECT_EQ(righe.empty() ? "" : righe.back(), "fine");
        if (!righe.empty())
            righe.pop_back();
        return righe;
    }

    // The next start on a file changed after the copy was made: Sì to the
    // question, which says so, then Salva, which asks before it writes,
    // answered risposta.
    void RecuperaSuFileCambiato(const std::string& risposta) const
    {
        const Righe righe = Esegui({"risposte", "Si," + risposta, "avvio", "salva"});
        ASSERT_EQ(righe.size(), 2u) << testing::PrintToString(righe);
        EXPECT_TRUE(DomandaRecupero(righe[0], "il catalogo recuperato ha 2 record, il file ne ha "
                                              "2. Il file è stato modificato dopo queste "
                                              "modifiche."))
            << righe[0];
        EXPECT_EQ(righe[1], ModificatoAltrove("Brenvalo.Dat"));
    }

    // The copies in the state folder, the discarded ones apart.
    std::vector<std::string> Copie() const
    {
        std::vector<std::string> copie;
        for (const auto& voce : prova::Voci(stato))
            if (voce.ends_with(".recupero"))
                copie.push_back(voce);
        return copie;
    }

    CartellaDiProva cartella;
    prova::CartellaTemporanea temporanea;
    const std::string stato = temporanea / "brenvalo";
};

} // namespace

// A program keeps an unsaved edit; a second one on the same file saves a
// newer catalogue; a power cut. At the next start the question says the
// file changed after the copy, and Salva after Sì asks before it writes the
// older catalogue over the newer one.
TEST_F(RecuperoProcessiTest, sìNeverOverwritesANewerFileUnasked)
{
    ProcessoGuidato primo(Comando({"avvio", "nota", "del primo", "aggiorna", "attendi"}));
    EXPECT_EQ(primo.FinoA("pronto"), Righe{});
    EXPECT_EQ(Esegui({"risposte", "Ok", "avvio", "nota", "del secondo", "salva"}),
              Righe{AltraFinestra});
    const std::string delSecondo = ContenutoFile(Dati());
    ASSERT_EQ(delSecondo, DatiDi({ConNota(Uno, "del secondo"), Due}));
    primo.Uccidi(SIGKILL);

    RecuperaSuFileCambiato("No");
    EXPECT_EQ(ContenutoFile(Dati()), delSecondo);
}

// Two programs on one file: the second is not asked about the first one's
// live changes, only told of them; its typing, its No and its Salva leave
// the first one's copy as it is; the first one's last write (as at a
// logout) finds its copy still there; after a power cut the next start
// offers the first one's changes.
TEST_F(RecuperoProcessiTest, twoProgramsKeepEachTheirOwnChanges)
{
    ProcessoGuidato primo(Comando({"avvio", "nota", "del primo", "aggiorna", "attendi"}));
    EXPECT_EQ(primo.FinoA("pronto"), Righe{});
    ASSERT_EQ(Copie().size(), 1u);
    const std::string copiaDelPrimo = stato + "/" + Copie()[0];
    const std::string contenuto = ContenutoFile(copiaDelPrimo);

    EXPECT_EQ(Esegui({"risposte", "Ok,No", "avvio", "nota", "del secondo", "aggiorna", "esci"}),
              (Righe{AltraFinestra, UscireSalvando}));
    EXPECT_EQ(Esegui({"risposte", "Ok", "avvio", "nota", "del terzo", "aggiorna", "salva"}),
              Righe{AltraFinestra});
    EXPECT_EQ(Copie(), std::vector<std::string>{fs::path(copiaDelPrimo).filename().string()});
    EXPECT_EQ(ContenutoFile(copiaDelPrimo), contenuto);

    primo.Scrivi("");
    primo.Uccidi(SIGKILL);
    RecuperaSuFileCambiato("Si");
    EXPECT_EQ(ContenutoFile(Dati()), DatiDi({ConNota(Uno, "del primo"), Due}));
    EXPECT_EQ(Copie(), std::vector<std::string>{});
}

// Only No sets a copy aside: a box closed otherwise (Escape, or a signal,
// whose box answers as if Ok were pressed) leaves it, and the next start
// asks again.
TEST_F(RecuperoProcessiTest, onlyNoSetsACopyAside)
{
    ProcessoGuidato interrotto(Comando({"avvio", "nota", "interrotta", "aggiorna", "attendi"}));
    EXPECT_EQ(interrotto.FinoA("pronto"), Righe{});
    interrotto.Uccidi(SIGKILL);
    const std::string domanda = "il catalogo recuperato ha 2 record, il file ne ha 2.";
    for (const char* risposta : {"Annulla", "Ok", "No"}) {
        SCOPED_TRACE(risposta);
        const Righe righe = Esegui({"risposte", risposta, "avvio"});
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_TRUE(DomandaRecupero(righe[0], domanda)) << righe[0];
        EXPECT_EQ(Copie().size(), std::string(risposta) == "No" ? 0u : 1u);
    }
    EXPECT_EQ(Esegui({"avvio"}), Righe{});
    EXPECT_EQ(ContenutoFile(Dati()), DatiDi({Uno, Due}));
}
