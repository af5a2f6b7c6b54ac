// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ComeNessuno.h"

#include "tests/support/FileProva.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace brenvalo::prova {

namespace {

// Runs a function in a forked child, so that giving up root or capping the memory leaves the
// caller as it was, and brings its text back through a pipe. InUnFiglio does the work: the child
// calls prepara, then f, writes the text and exits, while the parent reads to the end and then
// judges the exit status. The other two functions only supply a prepara. This status means that
// prepara returned false and becomes none; other failures are thrown.
constexpr int SenzaPreparazione = 2;

} // namespace

std::optional<std::string> InUnFiglio(const std::function<bool()>& prepara,
                                      const std::function<std::string()>& f)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        int uscita = 0;
        std::string esito;
        if (!prepara()) {
            uscita = SenzaPreparazione;
        } else {
            try {
                esito = f();
            } catch (const std::exception& e) {
                // The exception cannot cross to the parent, so its message travels as the result.
                esito = std::string("exception: ") + e.what();
            }
        }
        // _exit leaves without running the exit handlers or flushing the stdio buffers that the
        // child copied from its parent. A short write ends with status 3.
        const auto scritti = ::write(tubo[1], esito.data(), esito.size());
        ::_exit(scritti == static_cast<ssize_t>(esito.size()) ? uscita : 3);
    }
    ::close(tubo[1]);
    std::string letto;
    char buffer[4096];
    // Reading comes before waitpid: a child with more text than the pipe holds would block in
    // write and never end. The loop stops once no write end is open, which is why the parent
    // closed its own.
    for (ssize_t n; (n = ::read(tubo[0], buffer, sizeof buffer)) > 0;)
        letto.append(buffer, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == SenzaPreparazione)
        return std::nullopt;
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        throw std::runtime_error("the child failed with status " + std::to_string(stato));
    return letto;
}

std::optional<std::string> ComeNessuno(const std::function<std::string()>& f)
{
    return InUnFiglio(
        [] {
            // Groups go before the user, since after setresuid the process may no longer change
            // them. Setting the real, effective and saved ids leaves no way back to root.
            return ::setgroups(0, nullptr) == 0 &&
                   ::setresgid(GruppoNessuno, GruppoNessuno, GruppoNessuno) == 0 &&
                   ::setresuid(Nessuno, Nessuno, Nessuno) == 0;
        },
        f);
}

std::optional<std::string> ConMemoriaLimitata(std::size_t margine,
                                              const std::function<std::string()>& f)
{
    return InUnFiglio(
        [margine] {
            std::size_t pagine = 0;
            if (std::sscanf(ContenutoFile("/proc/self/statm").c_str(), "%zu", &pagine) != 1)
                return false;
            // The limit starts from what the child has already mapped: 25000 pages of 4096 bytes
            // and a margine of 1048576 give 103448576 bytes.
            const rlim_t limite = pagine * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + margine;
            const rlimit r{limite, limite};
            return ::setrlimit(RLIMIT_AS, &r) == 0;
        },
        f);
}

} // namespace brenvalo::prova
