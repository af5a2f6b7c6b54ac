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

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

constexpr char AttributoAcl[] = "system.posix_acl_access";
constexpr char AttributoAclPredefinita[] = "system.posix_acl_default";

// A POSIX ACL as the kernel stores it in its extended attribute: read-write
// (or suoi) for the owner and one more user, read for the group, nothing
// for others.
std::string AclConUtente(uid_t utente, std::uint16_t suoi = 6)
{
    std::string acl;
    const auto aggiungi = [&acl](std::uint16_t tipo, std::uint16_t permessi, std::uint32_t id) {
        acl.append(reinterpret_cast<const char*>(&tipo), 2);
        acl.append(reinterpret_cast<const char*>(&permessi), 2);
        acl.append(reinterpret_cast<const char*>(&id), 4);
    };
    const std::uint32_t versione = 2, nessunId = 0xffffffff;
    acl.append(reinterpret_cast<const char*>(&versione), 4);
    aggiungi(0x01, suoi, nessunId); // the owner
    aggiungi(0x02, suoi, utente);   // the user
    aggiungi(0x04, 4, nessunId);    // the group: r
    aggiungi(0x10, suoi, nessunId); // the mask: as the user's
    aggiungi(0x20, 0, nessunId);    // others: nothing
    return acl;
}

// Two accounts of the school, with a group of their own; no names needed.
constexpr uid_t Anna = 40011, Bruno = 40012;
constexpr gid_t Biblioteca = 40020;

// f as the user utente, in the groups given, as setpriv would run it.
std::optional<std::string> Come(uid_t utente, std::vector<gid_t> gruppi,
                                const std::function<std::string()>& f)
{
    return InUnFiglio(
        [&] {
            return ::setgroups(gruppi.size(), gruppi.data()) == 0 &&
                   ::setresgid(utente, utente, utente) == 0 &&
                   ::setresuid(utente, utente, utente) == 0;
        },
        f);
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
        if (!comeNessuno)
            return Salvataggio(percorso, seme)();
        return ComeNessuno(Salvataggio(percorso, seme)).value_or("cannot run as nobody");
    }

    // As utente in gruppi; " holding an older save" when the backup left
    // behind is there.
    std::string SalvaCome(uid_t utente, std::vector<gid_t> gruppi, std::uint32_t seme)
    {
        return Come(utente, std::move(gruppi), Salvataggio(file, seme)).value_or("cannot switch");
    }

    std::function<std::string()> Salvataggio(const std::string& percorso, std::uint32_t seme)
    {
        return [this, percorso, seme] {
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
            return testing::PrintToString(codice) + annunciato +
                   (esito.copiaNonAggiornata.empty() ? ""
                                                     : " without " + esito.copiaNonAggiornata) +
                   (esito.copiaDel ? " holding an older save" : "");
        };
    }

    // Whether utente may read and write the file, and, as its owner, chmod it.
    static std::string Accesso(uid_t utente, std::vector<gid_t> gruppi, const std::string& nome)
    {
        return Come(utente, std::move(gruppi),
                    [&] {
                        std::string a = ::access(nome.c_str(), R_OK | W_OK) == 0 ? "rw" : "-";
                        struct stat st;
                        if (::stat(nome.c_str(), &st) == 0 &&
                            ::chmod(nome.c_str(), st.st_mode) == 0)
                            a += " chmod";
                        return a;
                    })
            .value_or("cannot switch");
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
        // Nobody cannot give a new file root's ownership: the file stays.
        EXPECT_EQ(Salva(file, seme, comeNessuno),
                  comeNessuno ? "0 in place, announced over " + Atteso(2).substr(0, 3) : "0");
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
// group: the rename is refused to nobody, so the file is rewritten in place.
// A backup of nobody's own could never be removed or updated by root's
// saves: none is made, and root's own is rewritten in place once there.
// Nothing else is left in the folder.
TEST_F(CartellaCondivisaTest, aStickyFolderGetsTheFileRewrittenInPlaceAndNoDebris)
{
    chmod(cartella.Percorso().c_str(), 01777);
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), 0, Nessuno), 0);
    chmod(file.c_str(), 0664);

    EXPECT_EQ(Salva(file, 2, true),
              "0 in place, announced over " + Atteso(1).substr(0, 3) + " without Brenvalo.Dat~");
    EXPECT_EQ(ContenutoFile(file), Atteso(2));
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_EQ(Salva(file, 3, false), "0");
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(2));
    EXPECT_EQ(Salva(file, 4, true), "0 in place, announced over " + Atteso(3).substr(0, 3));
    EXPECT_EQ(ContenutoFile(file), Atteso(4));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(3));
    EXPECT_EQ(Voci(cartella.Percorso()),
              (std::vector<std::string>{"Brenvalo.Dat", "Brenvalo.Dat~"}));
    for (const std::string& nome : {file, file + "~"}) {
        struct stat st;
        ASSERT_EQ(stat(nome.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u) << nome << " still root's";
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
}

// A folder that cannot be written, with a file nobody may write: rewritten
// in place, the backup reported as not made; a refusal before it, or a
// file changed since the version the save was told, leaves the file as it
// was.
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

    // The caller tells the failure before it closes the channel: the
    // folder is free for another copy's save meanwhile.
    const auto rifiutato = ComeNessuno([&] {
        RiempiCatalogo(*schedario, 3, 3);
        CanaleDati canale;
        const CodiceErrore codice =
            ScriviFileDati(canale, file, *schedario, nullptr, [] { return ErrSalvataggio; });
        const int fd = ::open(cartella.Percorso().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool libera = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return testing::PrintToString(codice) + (libera ? "" : " with the folder locked");
    });
    EXPECT_EQ(rifiutato, testing::PrintToString(ErrSalvataggio));
    EXPECT_EQ(ContenutoFile(file), Atteso(2));

    // Told the version it read, while another program rewrote the file
    // since: found before the truncate, the other's bytes stay.
    const VersioneFile letta = VersioneDi(file);
    const auto cambiato = ComeNessuno([&] {
        RiempiCatalogo(*schedario, 3, 4);
        CanaleDati canale;
        const auto altroProgramma = [&] {
            ScriviFile(file, Atteso(5));
            return NessunErrore;
        };
        return testing::PrintToString(
            ScriviFileDati(canale, file, *schedario, nullptr, altroProgramma, {.attesa = letta}));
    });
    EXPECT_EQ(cambiato, testing::PrintToString(ErrFileModificato));
    EXPECT_EQ(ContenutoFile(file), Atteso(5));
    chmod(cartella.Percorso().c_str(), 0755);
}

// Another hand puts a FIFO in the file's place once the rewrite in place is
// decided: neither the backup (a copy of ours, or the owner's rewritten) nor
// the rewrite waits for the FIFO's other end (an alarm, far beyond what the
// calls take, ends a child that waits), and the FIFO is kept.
TEST_F(CartellaCondivisaTest, aFifoPutInPlaceOfTheFileBeforeTheRewriteIsRefused)
{
    const struct {
        const char* nome;
        uid_t proprietario;
        bool precedente; // the owner's backup is there
    } casi[] = {{"nobody's file", Nessuno, false}, {"root's file and backup", 0, true}};
    const std::string precedente = file + "~";
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::remove(file);
        ScriviFile(file, Atteso(1));
        ASSERT_EQ(chown(file.c_str(), c.proprietario, c.proprietario), 0);
        chmod(file.c_str(), 0666);
        if (c.precedente) {
            ScriviFile(precedente, Atteso(3));
            chmod(precedente.c_str(), 0666);
        }
        chmod(cartella.Percorso().c_str(), 0555);
        // As nobody, able to be root again for the other hand's moment.
        const auto prepara = [] {
            alarm(10);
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
                                               chmod(file.c_str(), 0666) == 0 &&
                                               seteuid(Nessuno) == 0;
                        return scambiato ? NessunErrore : ErrSalvataggio;
                    });
                return testing::PrintToString(codice);
            });
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << "blocked on the FIFO: " << e.what();
        }
        chmod(cartella.Percorso().c_str(), 0755);
        EXPECT_EQ(esito, testing::PrintToString(ErrAccessoPercorso));
        EXPECT_TRUE(std::filesystem::is_fifo(file));
        if (c.precedente) {
            EXPECT_EQ(ContenutoFile(precedente), Atteso(3));
        }
        EXPECT_EQ(Voci(cartella.Percorso()).size(), c.precedente ? 2u : 1u);
    }
}

} // namespace

namespace {

// Anna's folder and file, shared with Bruno by ACL entries of his own. A
// file Bruno's save replaced would be his, its ACL copied without an entry
// for Anna: she could no longer use her own catalogue.
TEST_F(CartellaCondivisaTest, aSecondAccountByAclSavesAndTheOwnerKeepsHerFile)
{
    ASSERT_EQ(chown(cartella.Percorso().c_str(), Anna, Anna), 0);
    chmod(cartella.Percorso().c_str(), 0700);
    const std::string aclCartella = AclConUtente(Bruno, 7);
    if (::setxattr(cartella.Percorso().c_str(), AttributoAcl, aclCartella.data(),
                   aclCartella.size(), 0) != 0)
        GTEST_SKIP() << "no POSIX ACLs here: " << std::strerror(errno);
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), Anna, Anna), 0);
    chmod(file.c_str(), 0600);
    const std::string acl = AclConUtente(Bruno);
    ASSERT_EQ(::setxattr(file.c_str(), AttributoAcl, acl.data(), acl.size(), 0), 0);
    // While she has no backup, one of Bruno's would be one she cannot read,
    // and so never restore.
    EXPECT_EQ(SalvaCome(Bruno, {}, 5),
              "0 in place, announced over " + Atteso(1).substr(0, 3) + " without Brenvalo.Dat~");
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_EQ(SalvaCome(Anna, {}, 2), "0") << "a backup of Anna's";

    EXPECT_EQ(SalvaCome(Bruno, {}, 3), "0 in place, announced over " + Atteso(2).substr(0, 3));
    EXPECT_EQ(ContenutoFile(file), Atteso(3));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(2));
    for (const std::string& nome : {file, file + "~"}) {
        SCOPED_TRACE(nome);
        struct stat st;
        ASSERT_EQ(stat(nome.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Anna);
        EXPECT_EQ(Attributo(nome, AttributoAcl), acl);
        EXPECT_EQ(Accesso(Anna, {}, nome), "rw chmod");
        EXPECT_EQ(Accesso(Bruno, {}, nome), "rw");
    }
    EXPECT_EQ(SalvaCome(Anna, {}, 4), "0");
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(3));
}

// A group folder (2770) and a file of the group (0660): Bruno's save keeps
// it Anna's, so that she may still change its mode.
TEST_F(CartellaCondivisaTest, aSecondAccountInTheGroupSavesAndTheOwnerKeepsHerFile)
{
    ASSERT_EQ(chown(cartella.Percorso().c_str(), Anna, Biblioteca), 0);
    chmod(cartella.Percorso().c_str(), 02770);
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), Anna, Biblioteca), 0);
    chmod(file.c_str(), 0660);

    EXPECT_EQ(SalvaCome(Bruno, {Biblioteca}, 2),
              "0 in place, announced over " + Atteso(1).substr(0, 3));
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, Anna);
    EXPECT_EQ(st.st_gid, Biblioteca);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    EXPECT_EQ(Accesso(Anna, {Biblioteca}, file), "rw chmod");
    EXPECT_EQ(Accesso(Bruno, {Biblioteca}, file), "rw");
    // Bruno's backup, of the group, which Anna's next save replaces.
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(1));
    EXPECT_EQ(Accesso(Anna, {Biblioteca}, file + "~"), "rw");
    EXPECT_EQ(SalvaCome(Anna, {Biblioteca}, 3), "0");
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(2));
}

// A shared sticky folder (root's, 1777), Anna's file open to all (0666).
// Bruno's save rewrites her backup in place, so that it stays hers; where
// she has none, he makes none she could never replace or remove. A backup
// that cannot be brought up to date is said to hold an older save.
TEST_F(CartellaCondivisaTest, inAStickyFolderTheBackupStaysTheOwners)
{
    chmod(cartella.Percorso().c_str(), 01777);
    ScriviFile(file, Atteso(1));
    ASSERT_EQ(chown(file.c_str(), Anna, Anna), 0);
    chmod(file.c_str(), 0666);

    EXPECT_EQ(SalvaCome(Bruno, {}, 2),
              "0 in place, announced over " + Atteso(1).substr(0, 3) + " without Brenvalo.Dat~");
    EXPECT_EQ(Voci(cartella.Percorso()), std::vector<std::string>{"Brenvalo.Dat"});
    EXPECT_EQ(SalvaCome(Anna, {}, 3), "0");
    EXPECT_EQ(SalvaCome(Bruno, {}, 4), "0 in place, announced over " + Atteso(3).substr(0, 3));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(3));
    EXPECT_EQ(SalvaCome(Anna, {}, 5), "0");
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(4));
    for (const std::string& nome : {file, file + "~"}) {
        struct stat st;
        ASSERT_EQ(stat(nome.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Anna) << nome;
    }

    // A backup of Bruno's, as earlier versions made it, which Anna can
    // neither replace nor write.
    ASSERT_EQ(unlink((file + "~").c_str()), 0);
    ScriviFile(file + "~", Atteso(1));
    ASSERT_EQ(chown((file + "~").c_str(), Bruno, Bruno), 0);
    chmod((file + "~").c_str(), 0644);
    EXPECT_EQ(SalvaCome(Anna, {}, 6), "0 without Brenvalo.Dat~ holding an older save");
    EXPECT_EQ(ContenutoFile(file), Atteso(6));
    EXPECT_EQ(ContenutoFile(file + "~"), Atteso(1));
}

// A tmpfs of 64 KiB (mode 1777) at punto, unmounted with the object, with
// Anna's file and backup there, open to all, holding what they are given.
struct DiscoDiAnna {
    DiscoDiAnna(std::string cartella, const std::string& contenuto, const std::string& precedente)
        : punto(std::move(cartella)), dati(punto + "/Brenvalo.Dat")
    {
        montato = ::mkdir(punto.c_str(), 0755) == 0 &&
                  ::mount("tmpfs", punto.c_str(), "tmpfs", 0, "size=64k,mode=1777") == 0;
        if (!montato) {
            motivo = std::strerror(errno);
            return;
        }
        ScriviFile(dati, contenuto);
        ScriviFile(dati + "~", precedente);
        for (const std::string& nome : {dati, dati + "~"}) {
            EXPECT_EQ(chown(nome.c_str(), Anna, Anna), 0);
            chmod(nome.c_str(), 0666);
        }
    }
    ~DiscoDiAnna()
    {
        if (montato)
            ::umount2(punto.c_str(), MNT_DETACH);
    }
    DiscoDiAnna(const DiscoDiAnna&) = delete;
    DiscoDiAnna& operator=(const DiscoDiAnna&) = delete;

    const std::string punto;
    const std::string dati;
    bool montato = false;
    std::string motivo;
};

// A disk too full for the owner's backup to take the file: the backup is
// left whole, as the warning that it holds an older save says, not cut
// short by its rewrite.
TEST_F(CartellaCondivisaTest, aFullDiskLeavesTheOwnersBackupWhole)
{
    // Her backup, a link to an earlier file.
    const DiscoDiAnna disco(cartella / "disco", std::string(40 * 1024, 'x'), Atteso(1));
    if (!disco.montato)
        GTEST_SKIP() << "tmpfs mount refused: " << disco.motivo;
    const std::string& dati = disco.dati;

    EXPECT_EQ(Come(Bruno, {}, Salvataggio(dati, 2)),
              "0 in place, announced over xxx without Brenvalo.Dat~ holding an older save");
    EXPECT_EQ(ContenutoFile(dati), Atteso(2));
    EXPECT_TRUE(ContenutoFile(dati + "~") == Atteso(1))
        << "the backup holds " << ContenutoFile(dati + "~").size() << " bytes";
}

// A disk with room for the owner's backup but not for the new catalogue:
// the save fails before it touches anything, so the backup still holds the
// save before the file's, not a second copy of the file.
TEST_F(CartellaCondivisaTest, aSaveThatFindsNoRoomLeavesTheOwnersBackupAsItWas)
{
    const DiscoDiAnna disco(cartella / "disco", Atteso(1), Atteso(3));
    if (!disco.montato)
        GTEST_SKIP() << "tmpfs mount refused: " << disco.motivo;
    const std::string& dati = disco.dati;
    ScriviFile(disco.punto + "/altro", std::string(40 * 1024, 'x'));

    RiempiCatalogo(*schedario, 400, 2);
    ASSERT_GT(ComponiDati(*schedario).size(), 32u * 1024) << "a catalogue too small to fail";
    const auto esito = Come(Bruno, {}, [&] {
        CanaleDati canale;
        return testing::PrintToString(ScriviFileDati(canale, dati, *schedario));
    });
    EXPECT_EQ(esito, testing::PrintToString(ErrDiscoPieno));
    EXPECT_EQ(ContenutoFile(dati), Atteso(1));
    EXPECT_EQ(ContenutoFile(dati + "~"), Atteso(3));
}

} // namespace
