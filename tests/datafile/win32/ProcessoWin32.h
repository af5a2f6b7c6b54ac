// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace brenvalo::prova {

// driver_win32.exe, beside the running test, in a process of its own; ended
// with TerminateProcess when the object goes, as a kill would end it.
class ProcessoWin32 {
public:
    explicit ProcessoWin32(const std::vector<std::string>& argomenti);
    ~ProcessoWin32();
    ProcessoWin32(const ProcessoWin32&) = delete;
    ProcessoWin32& operator=(const ProcessoWin32&) = delete;

    // The next line the driver writes, without its end; empty when it
    // ended first or said nothing within the wait.
    std::string Riga();
    // Ends it at once, wherever it is; its exit code afterwards.
    void Termina();

private:
    void* m_processo = nullptr;
    void* m_uscita = nullptr;
    std::string m_letto;
};

} // namespace brenvalo::prova
