// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "comandi/Stampa.h"

#include "core/Schedario.h"
#include "tests/support/comandi/ServiziFinti.h"

#include <gtest/gtest.h>

#include <memory>

using namespace brenvalo;

namespace {

// Runs Stampa against a form model and fake services, then compares the ordered list of calls the
// fakes recorded with the expected one. One test tries the modes in which printing is refused, the
// other a table of dialog outcomes and copy counts. Each case builds its own bench, so no recorded
// call or queued answer reaches the next.
const std::string Dialogo = "ShowPrinter(CancelError=1)";

// archivio must stay declared before form: members are initialised in declaration order, and form
// is built from *archivio.
struct BancoStampa {
    std::unique_ptr<Schedario> archivio = std::make_unique<Schedario>();
    ModelloForm1 form{*archivio};
    ServiziFinti servizi;
};

} // namespace

TEST(Stampa, refusedOutsideModoVisualizza)
{
    for (Modo modo : {ModoNessuno, ModoInserisci, ModoTrova}) {
        SCOPED_TRACE(modo);
        BancoStampa b;
        b.form.Modalita = modo;
        b.servizi.Risposte = {RispostaOk};
        Stampa(b.form, b.servizi);
        EXPECT_EQ(
            b.servizi.Chiamate,
            std::vector<std::string>{
                R"(MostraMessaggio("Non è stato selezionato alcun record", IconaErrore, PulsanteOk, "Errore"))"});
    }
}

// The copies are pages of one job, which ends also after a failure, so that
// the pages printed before it come out.
TEST(Stampa, printsOneImagePerCopyAndStopsSilentlyOnAnyFailure)
{
    struct Caso {
        const char* nome;
        CodiceErrore esitoDialogo; // NessunErrore: confirmed with copie
        int copie;
        // Counts StampaFinestra calls from 1; 0 means that none fails.
        int fallisceAllaStampa;
        int stampe; // StampaFinestra calls expected
    };
    const Caso casi[] = {
        {"three copies", NessunErrore, 3, 0, 3},
        {"one copy", NessunErrore, 1, 0, 1},
        {"no copy", NessunErrore, 0, 0, 0},
        {"a negative count", NessunErrore, -1, 0, 0},
        {"the second of three fails", NessunErrore, 3, 2, 2},
        {"the first fails", NessunErrore, 3, 1, 1},
        {"the 16-bit maximum", NessunErrore, 32767, 0, 32767},
        {"a count above the 16-bit range", NessunErrore, 32768, 0, 0},
        {"a count below the 16-bit range", NessunErrore, -32769, 0, 0},
        {"cancelled", ErrAnnullato, 0, 0, 0},
        {"the dialog fails", CodiceErrore{28663}, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoStampa b;
        b.form.Modalita = ModoVisualizza;
        // Starts false while the expected dialog call shows CancelError=1, so the case passes only
        // if Stampa sets it itself.
        b.servizi.CancelError = false;
        if (c.esitoDialogo == NessunErrore)
            b.servizi.ScegliCopie(c.copie);
        else if (c.esitoDialogo == ErrAnnullato)
            b.servizi.AnnullaStampante();
        else
            b.servizi.FallisciStampante(c.esitoDialogo);
        b.servizi.StampaFallisceAllaChiamata = c.fallisceAllaStampa;

        Stampa(b.form, b.servizi);

        std::vector<std::string> attese = {Dialogo};
        // The failing call is recorded too: three copies failing at the second give the dialog,
        // two StampaFinestra and FineStampa. With no page tried, no FineStampa is expected.
        attese.insert(attese.end(), c.stampe, "StampaFinestra");
        if (c.stampe > 0)
            attese.push_back("FineStampa");
        EXPECT_EQ(b.servizi.Chiamate, attese);
        EXPECT_EQ(b.servizi.RisposteAvanzate(), "");
    }
}
