// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Cartelle.h"
#include "datafile/CartellaAperta.h"
#include "datafile/Recupero.h"

#include "tests/support/ComeNessuno.h"
#include "tests/support/FileProva.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace brenvalo {
namespace {

namespace fs = std::filesystem;
using prova::CartellaTemporanea;

// The working folder and the variables a case changes, put back afterwards.
class CartelleTest : public ::testing::Test {
protected:
    CartelleTest() : m_lavoro(fs::current_path())
    {
        for (auto& [nome, valore] : m_variabili)
            if (const char* attuale = std::getenv(nome))
                valore = attuale;
    }
    ~CartelleTest() override
    {
        fs::current_path(m_lavoro);
        for (const auto& [nome, valore] : m_variabili)
            Imposta(nome, valore);
    }

    static void Imposta(const char* nome, const std::optional<std::string>& valore)
    {
        if (valore)
            ::setenv(nome, valore->c_str(), 1);
        else
            ::unsetenv(nome);
    }

    // The home the password database gives this user, as CartellaCasa ends it.
    static std::string CasaDelDatabase()
    {
        const passwd* utente = ::getpwuid(::getuid());
        return utente ? std::string(utente->pw_dir) + "/" : std::string();
    }

    CartellaTemporanea temporanea;

private:
    fs::path m_lavoro;
    std::pair<const char*, std::optional<std::string>> m_variabili[2] = {{"HOME", {}},
                                                                         {"XDG_STATE_HOME", {}}};
};

TEST_F(CartelleTest, theWorkingFolderEndsInOneSlashAndIsNotFoundOnceRemoved)
{
    std::string cartella;
    fs::current_path("/");
    ASSERT_EQ(CartellaDiLavoro(cartella), NessunErrore);
    EXPECT_EQ(cartella, "/");

    const std::string sparita = temporanea / "chiavetta";
    fs::create_directory(sparita);
    fs::current_path(sparita);
    ASSERT_EQ(CartellaDiLavoro(cartella), NessunErrore);
    EXPECT_EQ(cartella, fs::canonical(sparita).string() + "/");

    fs::remove(sparita);
    EXPECT_EQ(CartellaDiLavoro(cartella), ErrPercorsoNonTrovato);
}

// One rule for the file dialog's last resort and for the recovery copies'
// folder: $HOME when it is absolute, else the password database.
TEST_F(CartelleTest, theHomeIsAnAbsoluteHomeVariableElseThePasswordDatabases)
{
    ASSERT_FALSE(CasaDelDatabase().empty()) << "this user has no entry in the password database";
    const struct {
        std::optional<std::string> home;
        std::string attesa;
    } casi[] = {
        {"/casa/bibliotecaria", "/casa/bibliotecaria/"},
        {"/casa/bibliotecaria/", "/casa/bibliotecaria/"},
        {"/", "/"},
        {"casa/relativa", CasaDelDatabase()},
        {"", CasaDelDatabase()},
        {std::nullopt, CasaDelDatabase()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.home.value_or("(unset)"));
        Imposta("HOME", caso.home);
        EXPECT_EQ(CartellaCasa(), caso.attesa);
    }
}

// An absolute $XDG_STATE_HOME, else the same home; a relative one would
// follow the working folder, which each Apri moves, and the copies would not
// be found after a crash.
TEST_F(CartelleTest, theRecoveryCopiesFollowTheStateFolderElseTheSameHome)
{
    // The working folder holds a folder of ours called as the relative path
    // begins, as a librarian's own data folder may.
    fs::create_directory(temporanea / "stato");
    fs::current_path(temporanea.Percorso());
    const std::string casa = temporanea / ".local/state/brenvalo";
    const struct {
        std::optional<std::string> stato;
        std::string home;
        std::string attesa;
    } casi[] = {
        {temporanea / "assoluto", temporanea.Percorso(), temporanea / "assoluto/brenvalo"},
        {std::nullopt, temporanea.Percorso(), casa},
        {"", temporanea.Percorso(), casa},
        {"stato/relativo", temporanea.Percorso(), casa},
        {std::nullopt, "casa/relativa", CasaDelDatabase() + ".local/state/brenvalo"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.stato.value_or("(unset)") + ", HOME " + caso.home);
        Imposta("XDG_STATE_HOME", caso.stato);
        Imposta("HOME", caso.home);
        EXPECT_EQ(Recupero::CartellaUtente(), caso.attesa);
    }
}

// Root run with a librarian's environment (sudo keeps HOME, and may keep
// XDG_STATE_HOME): her folders are not root's to fill, so root keeps its
// copies in its own home, and writes nothing in hers.
TEST_F(CartelleTest, aUserWhoDoesNotOwnTheHomeKeepsItsCopiesInItsOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a home to another user";
    const std::string sua = temporanea / "bibliotecaria";
    fs::create_directories(sua + "/.local/state");
    for (const std::string& p : {sua, sua + "/.local", sua + "/.local/state"})
        ASSERT_EQ(::chown(p.c_str(), prova::Nessuno, prova::GruppoNessuno), 0);
    const passwd* root = ::getpwuid(0);
    ASSERT_NE(root, nullptr);
    const std::string propria =
        (fs::path(root->pw_dir) / ".local/state/brenvalo").lexically_normal().string();
    for (const auto& [home, stato] : {std::pair<std::string, std::optional<std::string>>{sua, {}},
                                      {sua, sua + "/.local/state"},
                                      {sua + "/mai-creata", {}}}) {
        SCOPED_TRACE(home + " " + stato.value_or("(unset)"));
        Imposta("HOME", home);
        Imposta("XDG_STATE_HOME", stato);
        EXPECT_EQ(Recupero::CartellaUtente(), propria);
    }
    Recupero suo(sua + "/.local/state/brenvalo");
    EXPECT_EQ(suo.Scrivi(sua + "/Brenvalo.Dat", {}, "0\r\n", 0), ErrPermessoNegato);
    EXPECT_EQ(prova::Voci(sua + "/.local/state"), std::vector<std::string>{});

    // Her link to one of root's folders (/etc, say) is no folder of root's:
    // neither chosen, nor written, nor narrowed to 0700.
    const std::string diRoot = temporanea / "di-root";
    fs::create_directory(diRoot);
    fs::permissions(diRoot, fs::perms(0755));
    const std::string collegamento = sua + "/.local/state/brenvalo";
    fs::create_symlink(diRoot, collegamento);
    ASSERT_EQ(::lchown(collegamento.c_str(), prova::Nessuno, prova::GruppoNessuno), 0);
    Imposta("HOME", sua);
    Imposta("XDG_STATE_HOME", std::nullopt);
    EXPECT_EQ(Recupero::CartellaUtente(), propria);
    Recupero collegato(collegamento);
    EXPECT_TRUE(collegato.Cerca(sua + "/Brenvalo.Dat").orfane.empty());
    EXPECT_EQ(collegato.Scrivi(sua + "/Brenvalo.Dat", {}, "0\r\n", 0), ErrPermessoNegato);
    EXPECT_EQ(fs::status(diRoot).permissions(), fs::perms(0755));
    EXPECT_EQ(prova::Voci(diRoot), std::vector<std::string>{});
}

// A home that is a link the administrator made, to a folder of the user's
// that holds nothing yet, is the user's all the same.
TEST_F(CartelleTest, aHomeLinkedByRootIsTheUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link of root's";
    const std::string vera = temporanea / "vera";
    fs::create_directory(vera);
    ASSERT_EQ(::chown(vera.c_str(), prova::Nessuno, prova::GruppoNessuno), 0);
    ASSERT_EQ(::chmod(temporanea.Percorso().c_str(), 0755), 0);
    const std::string casa = temporanea / "casa";
    fs::create_symlink(vera, casa);
    const auto cartella = prova::ComeNessuno([&] {
        ::setenv("HOME", casa.c_str(), 1);
        ::unsetenv("XDG_STATE_HOME");
        return Recupero::CartellaUtente();
    });
    EXPECT_EQ(cartella.value_or("not run"), casa + "/.local/state/brenvalo");
}

// Nothing to fall back on: no home, and so no recovery copies, which a
// folder at the root would otherwise take.
TEST_F(CartelleTest, aUserUnknownToThePasswordDatabaseWithoutHomeHasNone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "not run as root, so it cannot become a user of no entry";
    constexpr uid_t sconosciuto = 54321;
    ASSERT_EQ(::getpwuid(sconosciuto), nullptr) << "uid " << sconosciuto << " has an entry";
    const auto casa = prova::InUnFiglio(
        [] {
            ::unsetenv("HOME");
            return ::setresgid(sconosciuto, sconosciuto, sconosciuto) == 0 &&
                   ::setresuid(sconosciuto, sconosciuto, sconosciuto) == 0;
        },
        [] {
            ::unsetenv("XDG_STATE_HOME");
            return CartellaCasa() + "|" + Recupero::CartellaUtente();
        });
    EXPECT_EQ(casa.value_or("not run"), "|");
}

TEST_F(CartelleTest, anythingAtAPathIsAnEntryAndOnlyAFolderOrALinkToOneIsAFolder)
{
    prova::ScriviFile(temporanea / "Brenvalo.Dat", "0\r\n");
    prova::ScriviFile(temporanea / ".nascosto", "");
    fs::create_directory(temporanea / "cartella");
    fs::create_symlink(temporanea / "Brenvalo.Dat", temporanea / "al-file");
    fs::create_symlink(temporanea / "cartella", temporanea / "alla-cartella");
    fs::create_symlink(temporanea / "nessuno", temporanea / "nel-vuoto");
    const struct {
        const char* nome;
        bool voce;
        bool cartella;
    } casi[] = {
        {"Brenvalo.Dat", true, false}, {".nascosto", true, false},
        {"cartella", true, true},      {"al-file", true, false},
        {"alla-cartella", true, true}, {"nel-vuoto", true, false},
        {"nessuno", false, false},     {"Brenvalo.Dat/sotto", false, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(EsisteVoce(temporanea / caso.nome), caso.voce);
        EXPECT_EQ(EsisteCartella(temporanea / caso.nome), caso.cartella);
    }
}

TEST_F(CartelleTest, anOpenFolderIsEnteredAgainUnderItsNewName)
{
    fs::create_directory(temporanea / "prima");
    fs::current_path(temporanea / "prima");
    const CartellaAperta aperta = CartellaAperta::DiLavoro();
    ASSERT_TRUE(aperta);

    fs::current_path("/");
    fs::rename(temporanea / "prima", temporanea / "dopo");
    ASSERT_EQ(aperta.Rientra(), NessunErrore);
    EXPECT_EQ(fs::current_path(), fs::canonical(temporanea / "dopo"));
}

TEST_F(CartelleTest, noFolderHeldIsNoWayBack)
{
    const CartellaAperta nessuna;
    EXPECT_FALSE(nessuna);
    fs::current_path("/");
    EXPECT_NE(nessuna.Rientra(), NessunErrore);
    EXPECT_EQ(fs::current_path(), "/");
}

} // namespace
} // namespace brenvalo
