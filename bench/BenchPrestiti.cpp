// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The loans window over 1000 books on loan, opened, sorted by Classe and
// painted, beside a plain QTableView over the same texts doing the same; and
// the export of 1000 records beside the same bytes written with one write,
// fsync and rename.

#include "comandi/ComandiPrestiti.h"
#include "comandi/FileCSV.h"
#include "comandi/NomiCampi.h"
#include "datafile/FileEsportato.h"
#include "qt/Codifica1252.h"
#include "qt/OrdineItaliano.h"
#include "qt/ServiziQt.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/FileProva.h"
#include "ui/FinestraPrestiti.h"
#include "ui/FormPrestiti.h"

#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace brenvalo;

namespace {

// What the benchmarks share. The order of the members matters: form is built on the store, and
// comandi on form and servizi, so each must follow what it refers to.
struct Ambiente {
    Ambiente()
    {
        prova::RiempiCatalogo(*schedario, Schedario::MaxRecord, 1);
        // Records not already on loan get a borrower, record 7 for instance "Alunno 7", so that
        // the loans window has to list all the records.
        for (std::int16_t i = 1; i <= schedario->NumeroRecord(); ++i)
            if (!InPrestito(*schedario, i))
                schedario->ScriviSlot(i, Campo::Alunno, "Alunno " + std::to_string(i));
    }
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
    ModelloForm1 form{*schedario};
    ServiziQt servizi;
    ComandiPrestiti comandi{form, servizi};
    prova::CartellaTemporanea cartella;
};

Ambiente& Dati()
{
    // Built on the first call, once a benchmark is running, and not during static initialisation.
    // The benchmarks call it before their loops, so filling the catalogue is not timed.
    static Ambiente ambiente;
    return ambiente;
}

constexpr int ColonnaClasse = int(ColonnaPrestiti::Classe);

void Prestiti_AperturaEOrdinamento(benchmark::State& stato)
{
    auto& a = Dati();
    for (auto _ : stato) {
        // A new window for each iteration, so its construction and its destruction are both in the
        // time.
        FinestraPrestiti finestra(*a.schedario, a.comandi);
        finestra.Mostra();
        auto* tabella = finestra.Form()->findChild<QTableView*>(QStringLiteral("TabellaPrestiti"));
        tabella->sortByColumn(ColonnaClasse, Qt::AscendingOrder);
        // Paints at once; an update() would only post the painting to an event loop that does not
        // run here.
        finestra.Form()->repaint();
        if (tabella->model()->rowCount() != Schedario::MaxRecord)
            stato.SkipWithError("not every book is listed");
    }
}

// The register alone, read and sorted in the Italian order, for the share
// of the window's time that is not the toolkit's.
void Prestiti_Registro(benchmark::State& stato)
{
    auto& a = Dati();
    // Made once, outside the timing: iterations after the first refresh a register that has
    // already been filled.
    RegistroPrestiti registro(ConfrontaTestiItaliano);
    for (auto _ : stato) {
        registro.Aggiorna(*a.schedario, FinestraPrestiti::Oggi());
        registro.Ordina(ColonnaPrestiti::Classe, true);
        benchmark::DoNotOptimize(registro.Righe().data());
    }
}

// The floor: the same texts in a QStandardItemModel, sorted by the view.
void Prestiti_QTableView(benchmark::State& stato)
{
    auto& a = Dati();
    for (auto _ : stato) {
        QStandardItemModel modello(a.schedario->NumeroRecord(), NumeroColonnePrestiti);
        // Records count from 1 and rows from 0, so record 1 fills row 0. The model takes ownership
        // of the items.
        for (std::int16_t i = 1; i <= a.schedario->NumeroRecord(); ++i)
            for (int c = 0; c < NumeroColonnePrestiti; ++c)
                modello.setItem(i - 1, c,
                                new QStandardItem(DecodificaTesto(
                                    a.schedario->TestoDi(i, CampiPrestiti[std::size_t(c)]))));
        // Declared after its model, so the view goes first at the end of each iteration.
        QTableView tabella;
        tabella.setModel(&modello);
        tabella.setSortingEnabled(true);
        tabella.resize(780, 420);
        tabella.show();
        tabella.sortByColumn(ColonnaClasse, Qt::AscendingOrder);
        tabella.repaint();
    }
}

// The bytes both export benchmarks write: the field names, then one row for each record in the
// store's order.
std::string Catalogo(const Schedario& schedario)
{
    std::vector<std::vector<Testo>> righe;
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
        const Scheda s = schedario.Record(i);
        righe.emplace_back(s.begin(), s.end());
    }
    return ComponiCSV({NomiCampi.begin(), NomiCampi.end()}, righe);
}

void Esporta_Catalogo(benchmark::State& stato)
{
    auto& a = Dati();
    const std::string file = a.cartella / "Catalogo.csv";
    // The CSV text is composed again in each iteration, so the time covers composing as well as
    // writing; the baseline below composes it once, before its loop.
    for (auto _ : stato)
        if (ScriviFileEsportato(file, Catalogo(*a.schedario)) != NessunErrore)
            stato.SkipWithError("the export failed");
}

void Esporta_UnaWriteFsyncRename(benchmark::State& stato)
{
    auto& a = Dati();
    const std::string dati = Catalogo(*a.schedario);
    // The temporary file lies beside its target because rename() cannot cross file systems.
    const std::string file = a.cartella / "Base.csv", temporaneo = file + ".tmp";
    for (auto _ : stato) {
        const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        // A failed open stops the chain before the write, and a short write counts as a failure.
        // The data is flushed before the rename, so the final name never stands for bytes not yet
        // on disk.
        const bool riuscita = fd >= 0 &&
                              ::write(fd, dati.data(), dati.size()) == ssize_t(dati.size()) &&
                              ::fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!riuscita || ::rename(temporaneo.c_str(), file.c_str()) != 0)
            stato.SkipWithError("the write failed");
    }
}

} // namespace

// These run under a main() that creates the QApplication first, which the widgets need, so
// BENCHMARK_MAIN is not used here.
BENCHMARK(Prestiti_AperturaEOrdinamento)->Unit(benchmark::kMillisecond);
BENCHMARK(Prestiti_Registro)->Unit(benchmark::kMillisecond);
BENCHMARK(Prestiti_QTableView)->Unit(benchmark::kMillisecond);
BENCHMARK(Esporta_Catalogo)->Unit(benchmark::kMillisecond);
BENCHMARK(Esporta_UnaWriteFsyncRename)->Unit(benchmark::kMillisecond);
