// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brenvalo::prova {

// A program run with its input and output on pipes, for the checks that
// talk to it while another runs: its output taken line by line, a line
// written to its input. Killed with its object if still running.
class ProcessoGuidato {
public:
    explicit ProcessoGuidato(const std::vector<std::string>& argomenti);
    ~ProcessoGuidato();
    ProcessoGuidato(const ProcessoGuidato&) = delete;
    ProcessoGuidato& operator=(const ProcessoGuidato&) = delete;

    // The lines it prints up to riga (which is read but not given), or up to
    // the end of its output; a throw after a quarter of a minute.
    std::vector<std::string> FinoA(const std::string& riga);
    void Scrivi(const std::string& riga);
    // Its input closed, the rest of its output, and its exit status (-1
    // when a signal ended it).
    std::vector<std::string> Fine(int& stato);
    // Ends it with a signal, and waits for it.
    void Uccidi(int segnale);

private:
    // Up to riga, or to the end when it is null.
    std::vector<std::string> Righe(const std::string* riga);

    pid_t m_pid = -1;
    int m_ingresso = -1;
    int m_uscita = -1;
    std::string m_letto;
};

} // namespace brenvalo::prova
