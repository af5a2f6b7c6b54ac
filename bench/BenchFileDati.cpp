// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader, the writer and the search test, each beside its baseline: the
// same bytes read with one read call, written with one write, fsync and
// rename, and searched with std::search and an a-z folding predicate. Salva
// with the digest of the file's bytes beside Salva with its metadata alone.
// Also the reader on a file of 4 GiB of zeros, which it must give up at once.
#include "core/Testo.h"
#include "datafile/FileDati.h"
#include "datafile/FormatoDati.h"
#include "datafile/VersioneFile.h"
#include "tests/support/CatalogoProva.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <span>
#include <unistd.h>
#include <vector>

using namespace brenvalo;

namespace {

struct Ambiente {
    Ambiente()
    {
        prova::RiempiCatalogo(*schedario, Schedario::MaxRecord, 1);
        prova::RiempiCatalogo(*altro, Schedario::MaxRecord, 2);
        dati = ComponiDati(*schedario);
        CanaleDati canale;
        if (ScriviFileDati(canale, file, *schedario) != NessunErrore)
            std::abort();
        prova::ScriviFile(zeri, "");
        if (truncate(zeri.c_str(), 4LL << 30) != 0)
            std::abort();
    }

    prova::CartellaTemporanea cartella;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
    // Saves alternate with this one, since the same bytes are not written again.
    std::unique_ptr<Schedario> altro = std::make_unique<Schedario>();
    std::string dati;
    const std::string file = cartella / "Brenvalo.Dat";
    const std::string zeri = cartella / "zeri.dat"; // sparse: no disk space
};

Ambiente& Dati()
{
    static Ambiente ambiente;
    return ambiente;
}

void Lettura_LeggiFileDati(benchmark::State& stato)
{
    auto& a = Dati();
    auto letto = std::make_unique<Schedario>();
    for (auto _ : stato) {
        CanaleDati canale;
        if (LeggiFileDati(canale, a.file, *letto) != NessunErrore)
            stato.SkipWithError("lettura non riuscita");
        benchmark::DoNotOptimize(letto->NumeroRecord());
    }
    stato.SetBytesProcessed(stato.iterations() * static_cast<std::int64_t>(a.dati.size()));
}

void Lettura_UnaRead(benchmark::State& stato)
{
    auto& a = Dati();
    for (auto _ : stato) {
        const int fd = open(a.file.c_str(), O_RDONLY | O_CLOEXEC);
        std::string buffer(a.dati.size(), '\0');
        if (read(fd, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size()))
            stato.SkipWithError("read corta");
        close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    stato.SetBytesProcessed(stato.iterations() * static_cast<std::int64_t>(a.dati.size()));
}

void Lettura_ZeriDa4GiB(benchmark::State& stato)
{
    auto& a = Dati();
    auto letto = std::make_unique<Schedario>();
    for (auto _ : stato) {
        CanaleDati canale;
        if (LeggiFileDati(canale, a.zeri, *letto) == NessunErrore)
            stato.SkipWithError("un file di zeri non è un catalogo");
    }
}

// One save per iteration of one of two catalogues in turn, each after
// prima(): what the command looks at before it writes.
template <typename Prima> void Salvataggi(benchmark::State& stato, Prima prima)
{
    auto& a = Dati();
    bool pari = false;
    for (auto _ : stato) {
        prima(a.file);
        CanaleDati canale;
        pari = !pari;
        if (ScriviFileDati(canale, a.file, pari ? *a.altro : *a.schedario) != NessunErrore)
            stato.SkipWithError("scrittura non riuscita");
    }
}

void Scrittura_ScriviFileDati(benchmark::State& stato)
{
    Salvataggi(stato, [](const std::string&) {});
}

// Salva of 1000 records as the command runs it: the file's version first,
// read whole for its digest, to tell another writer; then the write, which
// takes the digest of what it writes.
void Salva_ConImpronta(benchmark::State& stato)
{
    Salvataggi(stato, [](const std::string& file) { benchmark::DoNotOptimize(VersioneDi(file)); });
}

// The same with the check by metadata alone, as before the digest.
void Salva_SoloIdentita(benchmark::State& stato)
{
    Salvataggi(stato, [](const std::string& file) { benchmark::DoNotOptimize(IdentitaDi(file)); });
}

// What the write's own digest of its bytes costs, which both of the above pay.
void Impronta_1000Record(benchmark::State& stato)
{
    auto& a = Dati();
    for (auto _ : stato)
        benchmark::DoNotOptimize(ImprontaDi(a.dati));
    stato.SetBytesProcessed(stato.iterations() * static_cast<std::int64_t>(a.dati.size()));
}

// The least a durable replace takes: one write, its flush, the rename, and
// the flush of the folder that makes the rename itself survive a power cut.
void Scrittura_UnaWriteFsyncRename(benchmark::State& stato)
{
    auto& a = Dati();
    const std::string temporaneo = a.cartella / "grezzo.tmp", bersaglio = a.cartella / "grezzo.Dat";
    const int cartella = open(a.cartella.Percorso().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : stato) {
        const int fd = open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (write(fd, a.dati.data(), a.dati.size()) != static_cast<ssize_t>(a.dati.size()) ||
            fsync(fd) != 0)
            stato.SkipWithError("scrittura grezza non riuscita");
        close(fd);
        if (std::rename(temporaneo.c_str(), bersaglio.c_str()) != 0 || fsync(cartella) != 0)
            stato.SkipWithError("rinomina non riuscita");
    }
    close(cartella);
}

// The store's own floor for a read: each of the 11,000 texts assigned to
// its slot, from the bytes already in memory.
void Lettura_AssegnazioniNelloSchedario(benchmark::State& stato)
{
    auto& a = Dati();
    std::vector<std::string_view> testi;
    for (std::int16_t i = 1; i <= a.schedario->NumeroRecord(); ++i)
        for (const Campo f : Campi)
            testi.push_back(a.schedario->TestoDi(i, f));
    auto letto = std::make_unique<Schedario>();
    for (auto _ : stato) {
        letto->ImpostaNumeroRecord(a.schedario->NumeroRecord());
        auto testo = testi.begin();
        for (std::int16_t i = 1; i <= letto->NumeroRecord(); ++i)
            for (const Campo f : Campi)
                letto->ScriviSlot(i, f, *testo++);
        benchmark::DoNotOptimize(letto->NumeroRecord());
    }
    stato.SetBytesProcessed(stato.iterations() * static_cast<std::int64_t>(a.dati.size()));
}

// The fields Trova searches: all but the notes.
constexpr auto CampiCercati = std::span(Campi).first(NumeroCampi - 1);

// A word that no generated text holds, so every field is scanned whole.
constexpr std::string_view Parola = "zq#";

void Ricerca_ContenutoSTR(benchmark::State& stato)
{
    const Schedario& s = *Dati().schedario;
    for (auto _ : stato) {
        int trovati = 0;
        for (std::int16_t i = 1; i <= s.NumeroRecord(); ++i)
            for (const Campo f : CampiCercati)
                trovati += ContenutoSTR(s.TestoDi(i, f), Parola);
        if (trovati != 0)
            stato.SkipWithError("la parola non deve comparire");
        benchmark::DoNotOptimize(trovati);
    }
}

void Ricerca_StdSearch(benchmark::State& stato)
{
    const auto piega = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
    };
    const auto uguali = [&](char x, char y) { return piega(x) == piega(y); };
    const Schedario& s = *Dati().schedario;
    for (auto _ : stato) {
        int trovati = 0;
        for (std::int16_t i = 1; i <= s.NumeroRecord(); ++i)
            for (const Campo f : CampiCercati) {
                const Testo& t = s.TestoDi(i, f);
                trovati += std::search(t.begin(), t.end(), Parola.begin(), Parola.end(), uguali) !=
                           t.end();
            }
        if (trovati != 0)
            stato.SkipWithError("la parola non deve comparire");
        benchmark::DoNotOptimize(trovati);
    }
}

} // namespace

BENCHMARK(Lettura_LeggiFileDati);
BENCHMARK(Lettura_UnaRead);
BENCHMARK(Lettura_AssegnazioniNelloSchedario);
BENCHMARK(Lettura_ZeriDa4GiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrittura_ScriviFileDati)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrittura_UnaWriteFsyncRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(Salva_ConImpronta)->Unit(benchmark::kMicrosecond);
BENCHMARK(Salva_SoloIdentita)->Unit(benchmark::kMicrosecond);
BENCHMARK(Impronta_1000Record)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ricerca_ContenutoSTR);
BENCHMARK(Ricerca_StdSearch);

BENCHMARK_MAIN();
