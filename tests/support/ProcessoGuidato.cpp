// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ProcessoGuidato.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace brenvalo::prova {

// Starts a program with its standard input and output on two pipes and talks to it in lines.
// Output gathers in m_letto, which Righe cuts into lines for both FinoA and Fine, so text read
// beyond the awaited line is kept for the next call. Fine and Uccidi both wait for the process and
// then set m_pid to -1, after which neither acts on it again. Scrivi is of use only before Fine,
// which closes the input.
ProcessoGuidato::ProcessoGuidato(const std::vector<std::string>& argomenti)
{
    int ingresso[2], uscita[2];
    // Close-on-exec keeps the pipe ends out of the child but for the copies that dup2 makes as 0
    // and 1. A child holding the write end of its own input would never see that input end.
    if (::pipe2(ingresso, O_CLOEXEC) != 0 || ::pipe2(uscita, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, ingresso[0], 0);
    posix_spawn_file_actions_adddup2(&azioni, uscita[1], 1);
    std::vector<char*> argv;
    // The pointers lead into argomenti, which outlives the call. posix_spawn does not search PATH,
    // so the first argument has to be a path.
    for (const std::string& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int esito = posix_spawn(&m_pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    ::close(ingresso[0]);
    ::close(uscita[1]);
    m_ingresso = ingresso[1];
    m_uscita = uscita[0];
    if (esito != 0)
        throw std::runtime_error("cannot start " + argomenti.at(0));
}

ProcessoGuidato::~ProcessoGuidato()
{
    if (m_pid > 0)
        Uccidi(SIGKILL);
    ::close(m_ingresso);
    ::close(m_uscita);
}

std::vector<std::string> ProcessoGuidato::FinoA(const std::string& riga)
{
    return Righe(&riga);
}

std::vector<std::string> ProcessoGuidato::Righe(const std::string* riga)
{
    std::vector<std::string> righe;
    for (;;) {
        // One read may bring several lines or part of one: "a\nb\nc" gives a and b, and c waits in
        // m_letto for the rest.
        for (auto fine = m_letto.find('\n'); fine != std::string::npos; fine = m_letto.find('\n')) {
            std::string letta = m_letto.substr(0, fine);
            m_letto.erase(0, fine + 1);
            if (riga && letta == *riga)
                return righe;
            righe.push_back(std::move(letta));
        }
        pollfd attesa{m_uscita, POLLIN, 0};
        // The 15 seconds start again at each wait, so a program that keeps printing can hold the
        // call for longer.
        if (::poll(&attesa, 1, 15000) != 1)
            throw std::runtime_error("no line '" + (riga ? *riga : "") + "' within 15 s");
        char blocco[4096];
        const ssize_t n = ::read(m_uscita, blocco, sizeof blocco);
        // The end of the output returns what came before even when riga was never seen. A last
        // line without a line break stays in m_letto and is not given.
        if (n <= 0)
            return righe;
        m_letto.append(blocco, static_cast<std::size_t>(n));
    }
}

void ProcessoGuidato::Scrivi(const std::string& riga)
{
    const std::string testo = riga + "\n";
    if (::write(m_ingresso, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()))
        throw std::runtime_error("cannot write to the process");
}

std::vector<std::string> ProcessoGuidato::Fine(int& stato)
{
    stato = -1;
    // Once it has ended, waitpid on -1 would wait for any child.
    if (m_pid <= 0)
        return {};
    ::close(m_ingresso);
    // Marks it closed, so the destructor does not close a descriptor that has since got the same
    // number.
    m_ingresso = -1;
    // The output is drained before waitpid, since a program blocked on a full pipe would never
    // end.
    std::vector<std::string> righe = Righe(nullptr);
    int s = 0;
    ::waitpid(m_pid, &s, 0);
    m_pid = -1;
    stato = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return righe;
}

void ProcessoGuidato::Uccidi(int segnale)
{
    // Once it has ended, kill on -1 would reach every process.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, segnale);
    // The wait has no time limit, so segnale must be one that ends the program.
    int s = 0;
    ::waitpid(m_pid, &s, 0);
    m_pid = -1;
}

} // namespace brenvalo::prova
