// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs alternately in a folder holding a 1000-record
// Brenvalo.Dat, and prints the median wall time and peak memory of each
// with their ratios. Usage: bench_avvio_confronta RUNS PROGRAM BASELINE
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Misura {
    double millisecondi;
    double mib; // maximum resident set
};

// One run of programma in cartella; a failed run ends the benchmark.
Misura Esegui(const std::string& programma, const std::string& cartella)
{
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        if (chdir(cartella.c_str()) == 0)
            execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        std::perror(programma.c_str());
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (figlio < 0 || wait4(figlio, &stato, 0, &uso) != figlio) {
        std::perror("fork/wait4");
        std::exit(1);
    }
    const auto fine = std::chrono::steady_clock::now();
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", programma.c_str(), stato);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(fine - inizio).count(),
            double(uso.ru_maxrss) / 1024.0};
}

double Mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    const std::size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int prove = std::atoi(argv[1]);
    const std::string programmi[2] = {argv[2], argv[3]};

    prova::CartellaTemporanea cartella;
    {
        auto schedario = std::make_unique<Schedario>();
        prova::RiempiCatalogo(*schedario, 1000, 7);
        Canale canale;
        if (ScriviFileDati(canale, cartella / "Brenvalo.Dat", *schedario) != NessunErrore) {
            std::fprintf(stderr, "cannot write the test catalogue\n");
            return 1;
        }
    }

    // Warm-up: libraries, fonts and the image in the page cache.
    for (int i = 0; i < 2; ++i)
        for (const std::string& programma : programmi)
            Esegui(programma, cartella.Percorso());

    std::vector<double> tempi[2], memoria[2];
    for (int i = 0; i < prove; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Misura m = Esegui(programmi[p], cartella.Percorso());
            tempi[p].push_back(m.millisecondi);
            memoria[p].push_back(m.mib);
        }
    }

    const double t[2] = {Mediana(tempi[0]), Mediana(tempi[1])};
    const double m[2] = {Mediana(memoria[0]), Mediana(memoria[1])};
    for (int p = 0; p < 2; ++p)
        std::printf("%-28s %8.1f ms  %7.1f MiB peak  (median of %d runs)\n",
                    programmi[p].substr(programmi[p].rfind('/') + 1).c_str(), t[p], m[p], prove);
    const double rapporto = t[0] / t[1];
    const double differenza = m[0] - m[1];
    std::printf("start-up time ratio %.2fx (goal <= 1.15x) %s\n", rapporto,
                rapporto <= 1.15 ? "ok" : "OVER");
    std::printf("peak memory %.2fx, %+.1f MiB (goal <= +8 MiB) %s\n", m[0] / m[1], differenza,
                differenza <= 8 ? "ok" : "OVER");
    return 0;
}
