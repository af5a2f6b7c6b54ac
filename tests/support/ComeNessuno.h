// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace brenvalo::prova {

// The user nobody and its group, as Debian numbers them.
constexpr uid_t Nessuno = 65534;
constexpr gid_t GruppoNessuno = 65534;

// Runs f in a child process once prepara has set the child up, and gives back
// what f returns; none when prepara returns false.
std::optional<std::string> InUnFiglio(const std::function<bool()>& prepara,
                                      const std::function<std::string()>& f);

// As the unprivileged user nobody: how a check sees an access that root
// would be granted. None when the child cannot drop root's rights.
std::optional<std::string> ComeNessuno(const std::function<std::string()>& f);

// With an address space that may grow by at most margine bytes.
std::optional<std::string> ConMemoriaLimitata(std::size_t margine,
                                              const std::function<std::string()>& f);

} // namespace brenvalo::prova
