// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Schedario.h"
#include "datafile/CanaleDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "ui/Programma.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace brenvalo {
namespace {

// Windows asks every window whether the session may end (WM_QUERYENDSESSION)
// and ends the program a few seconds after a yes: the change is in the
// recovery copy before the close box's question, whose Annulla refuses the
// logout and keeps it, and whose No lets the logout go and drops it. Each
// answer ends with WM_ENDSESSION, as Windows sends it.
TEST(FineSessioneWindows, theChangeIsKeptBeforeTheQuestionThatMayRefuseTheLogout)
{
    // No data file: a catalogue typed in from nothing.
    prova::CartellaTemporanea cartella;
    prova::CartellaTemporanea temporanea;
    const std::string stato = temporanea / "brenvalo";
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(cartella.Percorso())));

    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    ServiziFinti servizi;
    {
        Programma programma(*schedario, canale, servizi, stato);
        programma.Avvia();
        // The recovery copies' content, whatever their names.
        const auto copia = [&] {
            std::string copie;
            if (prova::Esiste(stato))
                for (const std::string& voce : prova::Voci(stato))
                    if (voce.ends_with(".recupero"))
                        copie += prova::ContenutoFile(stato + "/" + voce);
            return copie;
        };
        Scheda libro;
        libro[Campo::Autore] = "Alfieri";
        libro[Campo::Titolo] = "Uno";
        prova::Riempi(*schedario, {libro});
        schedario->ImpostaRecordCorrente(1);
        programma.modello().MostraRecord(1);
        // Changed through the model, not by keys: the copy's timer never runs.
        programma.modello().TestoCambiato(Campo::Note, "prima della fine");
        ASSERT_EQ(copia(), "");
        const auto hwnd = reinterpret_cast<HWND>(programma.form1().winId());

        const struct {
            const char* nome;
            Risposta risposta;
            LRESULT fine;
            bool copiaDopo;
        } casi[] = {
            {"Annulla", RispostaAnnulla, FALSE, true},
            {"No", RispostaNo, TRUE, false},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.nome);
            servizi.Chiamate.clear();
            servizi.Risposte = {c.risposta};
            bool copiaAllaDomanda = false;
            servizi.PrimaDiRispondere = [&] {
                copiaAllaDomanda = copia().find("prima della fine") != std::string::npos;
            };
            EXPECT_EQ(::SendMessageW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), c.fine);
            EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{UscireSalvando});
            EXPECT_TRUE(copiaAllaDomanda);
            EXPECT_EQ(copia().find("prima della fine") != std::string::npos, c.copiaDopo);
            // The session goes on in both cases, for the test's sake.
            ::SendMessageW(hwnd, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        }
        servizi.PrimaDiRispondere = nullptr;
    }
    QDir::setCurrent(prima);
    EXPECT_EQ(servizi.RisposteAvanzate(), "");
}

} // namespace
} // namespace brenvalo
