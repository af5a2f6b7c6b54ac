// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystrokes to the store with a 1000-record catalogue on display: the
// program as it runs, keeping recovery copies, beside the same without them.
// Each iteration types a letter into the author box of record 1, which must
// reach the store, and takes it back.
#include "datafile/FileDati.h"
#include "qt/ServiziQt.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"
#include "ui/Programma.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace brenvalo;

namespace {

void Digitazione(benchmark::State& stato, bool recupero)
{
    prova::CartellaTemporanea cartella;
    {
        auto catalogo = std::make_unique<Schedario>();
        prova::RiempiCatalogo(*catalogo, Schedario::MaxRecord, 1);
        CanaleDati canale;
        if (ScriviFileDati(canale, cartella / "Brenvalo.Dat", *catalogo) != NessunErrore)
            std::abort();
    }
    std::filesystem::current_path(cartella.Percorso());
    auto schedario = std::make_unique<Schedario>();
    CanaleDati canale;
    ServiziQt servizi;
    Programma programma(*schedario, canale, servizi, recupero ? cartella / "stato" : std::string());
    programma.Avvia();
    programma.form1().findChild<QAction*>(QStringLiteral("mnuStrumentiVisualizza"))->trigger();
    // Chosen in the menu, the command runs once the menu's activation has returned.
    QCoreApplication::sendPostedEvents();
    auto* autore = programma.form1().findChild<QLineEdit*>(QStringLiteral("TextAutore"));
    autore->setFocus();
    autore->end(false);
    // A letter and its BackSpace, so that the text keeps its length.
    const std::size_t lunghezza = schedario->TestoDi(1, Campo::Autore).size();
    for (auto _ : stato) {
        QTest::keyClick(autore, Qt::Key_A);
        if (schedario->TestoDi(1, Campo::Autore).size() != lunghezza + 1)
            stato.SkipWithError("the key did not reach the store");
        QTest::keyClick(autore, Qt::Key_Backspace);
    }
    stato.SetItemsProcessed(stato.iterations() * 2);
}

void Digitazione_ConRecupero(benchmark::State& stato)
{
    Digitazione(stato, true);
}

void Digitazione_SenzaRecupero(benchmark::State& stato)
{
    Digitazione(stato, false);
}

} // namespace

BENCHMARK(Digitazione_ConRecupero)->Unit(benchmark::kMicrosecond);
BENCHMARK(Digitazione_SenzaRecupero)->Unit(benchmark::kMicrosecond);
