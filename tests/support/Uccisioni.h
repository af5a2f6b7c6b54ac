// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace brenvalo::prova {

// Runs a program (argomenti[0]) to its end: its exit status, -1 when it
// could not start or did not exit by itself.
int EseguiFinoInFondo(const std::vector<std::string>& argomenti);

struct EsitoUccisioni {
    int uccisioni = 0;
    int completati = 0;
    std::chrono::microseconds durata{}; // of one run left to finish
};

// A power cut at a random moment: times the run that comando gives over four
// runs left to finish, then starts runs again and again and kills each with
// SIGKILL after a random wait within a run's length, taken again from the
// runs as they go, until minime were killed, however long a run takes (only
// runs that cannot be killed reach the bound of twenty times as many tries).
// controlla(ucciso) checks what each run left, the timed ones included; a
// run that was not killed must exit 0.
EsitoUccisioni UccidiAlCaso(const std::function<std::vector<std::string>()>& comando,
                            const std::function<void(bool ucciso)>& controlla, int minime);

} // namespace brenvalo::prova
