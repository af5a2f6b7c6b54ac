// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace brenvalo {

class Programma;

// The program's start and run: the application, the translations, the
// record store, the services, the main window with its start-up load, then
// the event loop until the program ends. prima runs on the wired program
// just before its window first shows (for the start-up benchmarks).
int EseguiProgramma(int& argc, char** argv, const std::function<void(Programma&)>& prima = {});

} // namespace brenvalo
