// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Uccisioni.h"

#include "datafile/Descrittore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brenvalo::prova {

namespace {

// With its output, which nobody reads, thrown away.
pid_t Avvia(const std::vector<std::string>& argomenti)
{
    std::vector<char*> argv;
    for (const std::string& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int esito = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    return esito == 0 ? pid : -1;
}

int Attendi(pid_t pid)
{
    int stato = 0;
    if (pid <= 0 || waitpid(pid, &stato, 0) != pid)
        return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

// Whether the process ended by itself within attesa; it is not reaped.
bool FinitoEntro(pid_t pid, std::chrono::microseconds attesa)
{
    // Through syscall: Debian 12's <sys/pidfd.h> declares pidfd_open
    // without C linkage.
    const Descrittore processo(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    if (!processo) {
        std::this_thread::sleep_for(attesa);
        return false;
    }
    pollfd evento{static_cast<int>(processo.Valore()), POLLIN, 0};
    const auto secondi = std::chrono::duration_cast<std::chrono::seconds>(attesa);
    const timespec limite{secondi.count(), static_cast<long>((attesa - secondi).count()) * 1000};
    return ppoll(&evento, 1, &limite, nullptr) == 1;
}

} // namespace

int EseguiFinoInFondo(const std::vector<std::string>& argomenti)
{
    return Attendi(Avvia(argomenti));
}

EsitoUccisioni UccidiAlCaso(const std::function<std::vector<std::string>()>& comando,
                            const std::function<void(bool ucciso)>& controlla, int minime)
{
    EsitoUccisioni esito;
    // The kills must fall over the whole life of a run.
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EseguiFinoInFondo(comando()), 0) << "a run left to finish failed";
        controlla(false);
    }
    esito.durata = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now() - inizio) /
                   4;

    // The runs' length follows the machine's load, which changes as the test
    // goes: it is taken again from each run that ends before its kill, and
    // from each that outlives it, so that the kills keep falling within a
    // run's life however fast or slow the runs become.
    auto durata = esito.durata;
    std::mt19937 caso(2024);
    for (int tentativo = 0; esito.uccisioni < minime && tentativo < 20 * minime; ++tentativo) {
        const auto attesa = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, durata.count() * 6 / 5)(caso));
        const auto partenza = std::chrono::steady_clock::now();
        const pid_t pid = Avvia(comando());
        // kill and waitpid on -1 would reach every process.
        if (pid <= 0) {
            ADD_FAILURE() << "a run could not be started";
            break;
        }
        const bool finito = FinitoEntro(pid, attesa);
        const auto vissuto = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - partenza);
        kill(pid, SIGKILL);
        int stato = 0;
        waitpid(pid, &stato, 0);
        const bool ucciso = WIFSIGNALED(stato);
        if (finito || vissuto > durata)
            durata = std::max(vissuto, std::chrono::microseconds(1));
        if (ucciso)
            ++esito.uccisioni;
        else if (WIFEXITED(stato) && WEXITSTATUS(stato) == 0)
            ++esito.completati;
        else
            ADD_FAILURE() << "a run failed by itself";
        controlla(ucciso);
    }
    return esito;
}

} // namespace brenvalo::prova
