#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brenvalo::prova {

// Runs f in a child process as the unprivileged user nobody and gives back
// what f returns: how a check sees an access that root would be granted.
// None when the child cannot drop root's rights.
std::optional<std::string> ComeNessuno(const std::function<std::string()>& f);

} // namespace brenvalo::prova
