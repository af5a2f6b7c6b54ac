// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/Uccisioni.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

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

    std::mt19937 caso(2024);
    std::uniform_int_distribution<long> attesa(0, esito.durata.count() * 6 / 5);
    for (int tentativo = 0; esito.uccisioni < minime && tentativo < 20 * minime; ++tentativo) {
        const pid_t pid = Avvia(comando());
        // kill and waitpid on -1 would reach every process.
        if (pid <= 0) {
            ADD_FAILURE() << "a run could not be started";
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(attesa(caso)));
        kill(pid, SIGKILL);
        int stato = 0;
        waitpid(pid, &stato, 0);
        const bool ucciso = WIFSIGNALED(stato);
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
