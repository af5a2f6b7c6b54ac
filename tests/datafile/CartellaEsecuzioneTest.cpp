// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/CartellaEsecuzione.h"

#include "tests/support/ComeNessuno.h"
#include "tests/support/FileProva.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace brenvalo {
namespace {

using prova::CartellaTemporanea;
using prova::GruppoNessuno;
using prova::Nessuno;

// TMPDIR in a folder of the test's own and no XDG_RUNTIME_DIR, as on a root
// terminal; both put back afterwards.
class CartellaEsecuzioneTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so temporanea already has its path and
    // both old values are read before the body changes the environment.
    CartellaEsecuzioneTest()
        : m_tmpdir(Variabile("TMPDIR")), m_runtime(Variabile("XDG_RUNTIME_DIR"))
    {
        ::setenv("TMPDIR", temporanea.Percorso().c_str(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~CartellaEsecuzioneTest() override
    {
        Rimetti("TMPDIR", m_tmpdir);
        Rimetti("XDG_RUNTIME_DIR", m_runtime);
    }

    // Copies the value, since a later setenv may invalidate what getenv returned. An unset
    // variable gives nullopt, which stays distinct from one set to an empty string.
    static std::optional<std::string> Variabile(const char* nome)
    {
        const char* valore = std::getenv(nome);
        return valore ? std::optional<std::string>(valore) : std::nullopt;
    }

    static void Rimetti(const char* nome, const std::optional<std::string>& valore)
    {
        if (valore)
            ::setenv(nome, valore->c_str(), 1);
        else
            ::unsetenv(nome);
    }

    // Uses lstat so that a link is judged itself and not by its target. The mask drops the file
    // type bits and keeps the permissions with setuid, setgid and sticky: a folder's 040700
    // becomes 0700. Nothing at the path gives 0, which none of the cases expects.
    static unsigned Modo(const std::string& percorso)
    {
        struct stat st;
        return ::lstat(percorso.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    // Must stay declared before predefinita, whose initialiser takes its path from it.
    CartellaTemporanea temporanea;
    // Where Qt looks when the environment names no runtime folder.
    const std::string predefinita =
        temporanea / ("runtime-" + std::string(::getpwuid(::geteuid())->pw_name));

private:
    std::optional<std::string> m_tmpdir, m_runtime;
};

TEST_F(CartellaEsecuzioneTest, qtsOwnFallbackIsMadeOrMendedAndNamed)
{
    const struct {
        const char* nome;
        std::function<void(const std::string&)> prepara;
    } casi[] = {
        {"missing", [](const std::string&) {}},
        {"ours, mode 0700", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
        {"ours, open to all",
         [](const std::string& p) {
             ASSERT_EQ(::mkdir(p.c_str(), 0700), 0);
             // A separate chmod, because the umask cuts the mode given to mkdir: under 022, 0777
             // would become 0755.
             ASSERT_EQ(::chmod(p.c_str(), 0777), 0);
         }},
    };
    // Each pass starts afresh: the previous one left the variable set, which would count as a
    // choice already made, and the folder in place, on which the next mkdir would fail. On the
    // first pass rmdir finds nothing, and its result is ignored.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::rmdir(predefinita.c_str());
        caso.prepara(predefinita);
        PreparaCartellaEsecuzione();
        EXPECT_EQ(Variabile("XDG_RUNTIME_DIR"), predefinita);
        EXPECT_EQ(Modo(predefinita), 0700u);
    }
}

// Qt would refuse these with a warning of its own, rightly: they are left
// as they are and not named.
TEST_F(CartellaEsecuzioneTest, aLinkOrAFileIsLeftAndNotNamed)
{
    // Ours and 0700, so the link itself is the only reason left to refuse it.
    const std::string altrove = temporanea / "altrove";
    ASSERT_EQ(::mkdir(altrove.c_str(), 0700), 0);
    const struct {
        const char* nome;
        std::function<void()> prepara;
        // The mode expected after the call, unchanged from before it. On Linux lstat reports 0777
        // for a symbolic link.
        unsigned modo;
    } casi[] = {
        {"a link to a folder of ours",
         [&] { ASSERT_EQ(::symlink(altrove.c_str(), predefinita.c_str()), 0); }, 0777},
        {"a file",
         [&] {
             prova::ScriviFile(predefinita, "x");
             ASSERT_EQ(::chmod(predefinita.c_str(), 0644), 0);
         },
         0644},
    };
    // unlink takes away the link and not altrove, so the second case writes a plain file at that
    // path.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ::unlink(predefinita.c_str());
        caso.prepara();
        PreparaCartellaEsecuzione();
        EXPECT_EQ(Variabile("XDG_RUNTIME_DIR"), std::nullopt);
        EXPECT_EQ(Modo(predefinita), caso.modo);
    }
}

// A folder that another user made there first, as anyone may in /tmp.
TEST_F(CartellaEsecuzioneTest, someoneElsesFolderIsLeftAndNotNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    ASSERT_EQ(::mkdir(predefinita.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(predefinita.c_str(), 0777), 0);
    ASSERT_EQ(::chown(predefinita.c_str(), Nessuno, GruppoNessuno), 0);
    PreparaCartellaEsecuzione();
    EXPECT_EQ(Variabile("XDG_RUNTIME_DIR"), std::nullopt);
    // Mending it, as is done for a folder of ours, would have left 0700.
    EXPECT_EQ(Modo(predefinita), 0777u);
}

TEST_F(CartellaEsecuzioneTest, aNamedFolderIsTheEnvironmentsChoice)
{
    ::setenv("XDG_RUNTIME_DIR", "/run/user/altrove", 1);
    PreparaCartellaEsecuzione();
    EXPECT_EQ(Variabile("XDG_RUNTIME_DIR"), "/run/user/altrove");
    // With a folder named, the fallback is not even created, so the last call below starts with
    // nothing at that path.
    EXPECT_FALSE(prova::Esiste(predefinita));

    // Empty is unset, for Qt as for this.
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    PreparaCartellaEsecuzione();
    EXPECT_EQ(Variabile("XDG_RUNTIME_DIR"), predefinita);
}

} // namespace
} // namespace brenvalo
