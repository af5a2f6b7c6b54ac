// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/datafile/win32/ProcessoWin32.h"

#include <windows.h>

#include <stdexcept>

namespace brenvalo::prova {

namespace {

// Starts the driver executable as a child process with its standard output on a pipe, and hands
// that output back line by line. The constructor keeps the process handle and the pipe's read end,
// Riga takes lines from m_letto and refills it from the pipe, and the destructor ends the child
// before closing both handles.
std::string Driver()
{
    char percorso[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, percorso, MAX_PATH);
    const std::string cartella(percorso, n);
    return cartella.substr(0, cartella.find_last_of("\\/") + 1) + "driver_win32.exe";
}

} // namespace

ProcessoWin32::ProcessoWin32(const std::vector<std::string>& argomenti)
{
    // The tests' paths are ASCII: the ANSI call takes them as they are.
    std::string riga = "\"" + Driver() + "\"";
    // Quotes keep a path with spaces as one argument; nothing is escaped, so an argument must hold
    // no quote and not end in a backslash.
    for (const std::string& argomento : argomenti)
        riga += " \"" + argomento + "\"";
    SECURITY_ATTRIBUTES ereditabile{sizeof ereditabile, nullptr, TRUE};
    HANDLE lettura = nullptr, scrittura = nullptr;
    if (!::CreatePipe(&lettura, &scrittura, &ereditabile, 0))
        throw std::runtime_error("CreatePipe");
    ::SetHandleInformation(lettura, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA avvio{};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdOutput = scrittura;
    avvio.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    avvio.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION processo{};
    const BOOL avviato = ::CreateProcessA(nullptr, riga.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &avvio, &processo);
    ::CloseHandle(scrittura);
    // The parent's write end is already closed, or reads would never see the pipe end. A throwing
    // constructor runs no destructor, so the read end is closed here.
    if (!avviato) {
        ::CloseHandle(lettura);
        throw std::runtime_error("CreateProcessA");
    }
    ::CloseHandle(processo.hThread);
    m_processo = processo.hProcess;
    m_uscita = lettura;
}

ProcessoWin32::~ProcessoWin32()
{
    Termina();
    ::CloseHandle(m_uscita);
    ::CloseHandle(m_processo);
}

std::string ProcessoWin32::Riga()
{
    for (;;) {
        // One read may bring part of a line or several: "pronto\r\n" gives "pronto", and what
        // follows stays in m_letto for the next call.
        if (const auto fine = m_letto.find('\n'); fine != std::string::npos) {
            std::string riga = m_letto.substr(0, fine);
            m_letto.erase(0, fine + 1);
            if (!riga.empty() && riga.back() == '\r')
                riga.pop_back();
            return riga;
        }
        char blocco[256];
        DWORD n = 0;
        // A blocking read: the pipe ends when the driver does.
        if (!::ReadFile(m_uscita, blocco, sizeof blocco, &n, nullptr) || n == 0)
            return {};
        m_letto.append(blocco, n);
    }
}

void ProcessoWin32::Termina()
{
    ::TerminateProcess(m_processo, 9);
    ::WaitForSingleObject(m_processo, INFINITE);
}

} // namespace brenvalo::prova
