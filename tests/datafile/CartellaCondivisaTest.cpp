// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves into folders that others share: a file shared by an ACL, with
// extended attributes; a sticky folder (mode 1777) holding another user's
// file; a folder that cannot be written holding a file that can. Each acts
// as root and as the unprivileged user nobody.
#include "datafile/FileDati.h"
#include "datafile/FormatoDati.h"
#include "tests/support/CatalogoProva.h"
#include "tests/support/ComeNessuno.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

constexpr char AttributoAcl[] = "system.posix_acl_access";
constexpr char AttributoAclPredefinita[] = "system.posix_acl_default";

// A POSIX ACL as the kernel stores it in its extended attribute: the owner,
// group and others as the mode bits say, and read-write for one more user.
std::string AclConUtente(uid_t utente)
{
    std::string acl;
    const auto aggiungi = [&acl](std::uint16_t tipo, std::uint16_t permessi, std::uint32_t id) {
        acl.append(reinterpret_cast<const char*>(&tipo), 2);
        acl.append(reinterpret_cast<const char*>(&permessi), 2);
        acl.append(reinterpret_cast<const char*>(&id), 4);
    };
    const std::uint32_t versione = 2, nessunId = 0xffffffff;
    acl.append(reinterpret_cast<const char*>(&versione), 4);
    aggiungi(0x01, 6, nessunId); // the owner: rw
    aggiungi(0x02, 6, utente);   // the user: rw
    aggiungi(0x04, 4, nessunId); // the group: r
    aggiungi(0x10, 6, nessunId); // the mask: rw
    aggiungi(0x20, 0, nessunId); // others: nothing
    return acl;
}

std::optional<std::string> Attributo(const std::string& file, const char* nome)
{
    char valore[256];
    const ssize_t n = ::getxattr(file.c_str(), nome, valore, sizeof valore);
    if (n < 0)
        return std::nullopt;
    return std::string(valore, static_cast<std::size_t>(n));
}

class CartellaCondivisaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to give files to another user";
    }

    // Saves the small catalogue drawn from seme, as the user nobody when
    // comeNessuno; the failure code, with the backup's name when it could
    // not be brought up to date. primaInPosto tells whether a rewrite in
    // place was announced first.
    std::string Salva(const std::string& percorso, std::uint32_t seme, bool comeNessuno)
    {
        const auto salva = [&] {
            RiempiCatalogo(*schedario, 3, seme);
            CanaleDati canale;
            EsitoScrittura esito;
            std::string annunciato;
            const CodiceErrore codice =
                ScriviFileDati(canale, percorso, *schedario, &esito, [&]() -> CodiceErrore {
                    annunciato =
                        " in place, announced over " + ContenutoFile(percorso).substr(0, 3);
                    return NessunErrore;
                });
            return std::to_string(codice) + annunciato +
                   (esito.copiaNonAggiornata.empty() ? "" : " without " + esito.copiaNonAggiornata);
        };
        if (!comeNessuno)
            return salva();
        return ComeNessuno(salva).value_or("cannot run as nobody");
    }

    std::string Atteso(std::uint32_t seme)
    {
        auto s = std::make_unique<Schedario>();
        RiempiCatalogo(*s, 3, seme);
        return ComponiDati(*s);
    }

    CartellaTemporanea cartella;
    const std::string file = cartella / "Brenvalo.Dat";
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
};

// The file reached by a second account through an ACL, with an attribute of
// its own: a save by either keeps both, so that the other's next save works.
TEST_F(CartellaCondivisaTest, theAclAndExtendedAttributesAreKept)
{
    chmod(cartella.Percorso().c_str(), 0777);
    ScriviFile(file, Atteso(1));
    chmod(file.c_str(), 0640);
    const std::string acl = AclConUtente(Nessuno);
    if (::setxattr(file.c_str(), AttributoAcl, acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "no POSIX ACLs here: " << std::strerror(errno);
    ASSERT_EQ(::setxattr(file.c_str(), "user.biblioteca", "sala 2", 6, 0), 0);

    for (const bool comeNessuno : {false, true, false}) {
        SCOPED_TRACE(comeNessuno ? "as nobody" : "as root");
        const std::uint32_t seme = comeNessuno ? 3 : 2;
        EXPECT_EQ(Salva(file, seme, comeNessuno), "0");
        EXPECT_EQ(ContenutoFile(file), Atteso(seme));
        EXPECT_EQ(Attributo(file, AttributoAcl), acl);
        EXPECT_EQ(Attributo(file, "user.biblioteca"), "sala 2");
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0660u) << "the group bits are the ACL's mask";
    }
}

// A default ACL on the folder does not give a file that had none an ACL,
// and so access, that it did not have.
TEST_F(CartellaCondivisaTest, aFolderDefaultAclDoesNotWidenAFileWithoutOne)
{
    ScriviFile(file, Atteso(1));
    chmod(file.c_str(), 0600);
    const std::string acl = AclConUtente(Nessuno);
    if (::setxattr(cartella.Percorso().c_str(), AttributoAclPredefinita, acl.data(), acl.size(),
                   0) != 0)
        GTEST_SKIP() << "no POSIX ACLs here: " << std::strerror(errno);
    EXPECT_EQ(Salva(file, 2, false), "0");
    EXPECT_EQ(ContenutoFile(file), Atteso(2));
    EXPECT_EQ(Attributo(file, AttributoAcl), std::nullopt);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A shared folder with the sticky bit, root's file writable by nobody's
// group: the rename is refused to nobody, so the file is rewritten in place;
// the backup is made as a copy of nobody's own, since a link to root's file
// could not be removed again. Nothing else is left in the folder.
TEST_F(CartellaCondivisaTest, aStickyFolderGetsTheFileRewrittenInPlaceAndNoDebris)
{
    chmod(cartella.Percorso().c_str(), 01777);
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), 0, Nessuno), 0);
    chmod(file.c_str(), 0664);

    EXPECT_EQ(Salva(file, 2, true), "0 in place, announced over " + Atteso(1).substr(0, 3));
    EXPECT_EQ(ContenutoFile(file), Atteso(2));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(1));
    EXPECT_EQ(Salva(file, 3, true), "0 in place, announced over " + Atteso(2).substr(0, 3));
    EXPECT_EQ(ContenutoFile(file), Atteso(3));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(2));
    EXPECT_EQ(Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~"}));
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u) << "still root's";
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    // Root may replace it, as before.
    EXPECT_EQ(Salva(file, 4, false), "0");
    EXPECT_EQ(ContenutoFile(file), Atteso(4));
}

// A folder that cannot be written, with a file nobody may write: rewritten
// in place, the backup reported as not made; a refusal before it leaves
// the file as it was.
TEST_F(CartellaCondivisaTest, aFolderThatCannotBeWrittenGetsTheFileRewrittenInPlace)
{
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), Nessuno, Nessuno), 0);
    chmod(file.c_str(), 0644);
    chmod(cartella.Percorso().c_str(), 0555);

    EXPECT_EQ(Salva(file, 2, true),
              "0 in place, announced over " + Atteso(1).substr(0, 3) + " without Brenvalo.Dat~");
    EXPECT_EQ(ContenutoFile(file), Atteso(2));
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});

    const auto rifiutato = ComeNessuno([&] {
        RiempiCatalogo(*schedario, 3, 3);
        CanaleDati canale;
        return std::to_string(
            ScriviFileDati(canale, file, *schedario, nullptr, [] { return ErrSalvataggio; }));
    });
    EXPECT_EQ(rifiutato, std::to_string(ErrSalvataggio));
    EXPECT_EQ(ContenutoFile(file), Atteso(2));
    chmod(cartella.Percorso().c_str(), 0755);
}

// Another hand puts a FIFO in the file's place once the rewrite in place is
// decided: neither the backup's copy nor the rewrite waits for its other end
// (an alarm ends the child after two seconds), and the FIFO is kept.
TEST_F(CartellaCondivisaTest, aFifoPutInPlaceOfTheFileBeforeTheRewriteIsRefused)
{
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), Nessuno, Nessuno), 0);
    chmod(cartella.Percorso().c_str(), 0555);
    // As nobody, able to be root again for the other hand's moment.
    const auto prepara = [] {
        alarm(2);
        return setgroups(0, nullptr) == 0 && setresgid(GruppoNessuno, GruppoNessuno, 0) == 0 &&
               setresuid(Nessuno, Nessuno, 0) == 0;
    };
    std::optional<std::string> esito;
    try {
        esito = InUnFiglio(prepara, [&] {
            RiempiCatalogo(*schedario, 3, 2);
            CanaleDati canale;
            const CodiceErrore codice =
                ScriviFileDati(canale, file, *schedario, nullptr, [&]() -> CodiceErrore {
                    const bool scambiato = seteuid(0) == 0 && unlink(file.c_str()) == 0 &&
                                           mkfifo(file.c_str(), 0666) == 0 &&
                                           chmod(file.c_str(), 0666) == 0 && seteuid(Nessuno) == 0;
                    return scambiato ? NessunErrore : ErrSalvataggio;
                });
            return std::to_string(codice);
        });
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << "blocked on the FIFO: " << e.what();
    }
    chmod(cartella.Percorso().c_str(), 0755);
    EXPECT_EQ(esito, std::to_string(ErrAccessoPercorso));
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
}

} // namespace
