#include "CatalogoProva.h"
#include "FileDati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

class SalvataggioTest : public ::testing::Test {
protected:
    // Saves the small catalogue drawn from seme to percorso.
    CodiceErrore Salva(const std::string& percorso, std::uint32_t seme)
    {
        RiempiCatalogo(*schedario, 3, seme);
        const auto codice = ScriviFileDati(canale, percorso, *schedario);
        canale.Chiudi();
        return codice;
    }

    std::string Atteso(std::uint32_t seme)
    {
        auto s = std::make_unique<Schedario>();
        RiempiCatalogo(*s, 3, seme);
        const std::string percorso = cartella / "atteso";
        Canale c;
        EXPECT_EQ(ScriviFileDati(c, percorso, *s), NessunErrore);
        return ContenutoFile(percorso);
    }

    std::string File() const { return cartella / "Brenvalo.Dat"; }
    std::string Temporaneo() const { return cartella / Canale::NomeTemporaneo("Brenvalo.Dat"); }
    std::string Precedente() const { return cartella / Canale::NomePrecedente("Brenvalo.Dat"); }

    CartellaTemporanea cartella;
    Canale canale;
    std::unique_ptr<Schedario> schedario = std::make_unique<Schedario>();
};

TEST_F(SalvataggioTest, eachSaveKeepsTheFileItReplaces)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    EXPECT_FALSE(Esiste(Precedente())) << "a first save has no previous version";

    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(1));

    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(3));
    EXPECT_EQ(ContenutoFile(Precedente()), Atteso(2));
    EXPECT_FALSE(Esiste(Temporaneo()));
}

TEST_F(SalvataggioTest, previousVersionThatCannotBeKeptDoesNotStopTheSave)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    std::filesystem::create_directories(Precedente() + "/occupato");
    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_EQ(ContenutoFile(File()), Atteso(2));
    EXPECT_TRUE(std::filesystem::is_directory(Precedente() + "/occupato"));
}

TEST_F(SalvataggioTest, permissionBitsOfTheTargetAreKept)
{
    const mode_t umaskPrima = umask(022);
    for (const mode_t modo : {0600, 0640, 0644, 0666, 0604}) {
        ScriviFile(File(), "0\r\n");
        ASSERT_EQ(chmod(File().c_str(), modo), 0);
        ASSERT_EQ(Salva(File(), 1), NessunErrore);
        struct stat st;
        ASSERT_EQ(stat(File().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, modo) << std::oct << modo;
    }
    umask(umaskPrima);
}

TEST_F(SalvataggioTest, symlinkIsWrittenThroughAndStaysALink)
{
    std::filesystem::create_directories(cartella / "reale");
    const std::string reale = cartella / "reale/Catalogo.Dat";
    ScriviFile(reale, "0\r\n");
    // A relative link to a second, absolute link to the file.
    ASSERT_EQ(symlink(reale.c_str(), (cartella / "reale/assoluto").c_str()), 0);
    ASSERT_EQ(symlink("reale/assoluto", File().c_str()), 0);

    ASSERT_EQ(Salva(File(), 4), NessunErrore);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "reale/assoluto"));
    EXPECT_EQ(ContenutoFile(reale), Atteso(4));
    EXPECT_EQ(ContenutoFile(reale + "~"), "0\r\n");
    EXPECT_FALSE(Esiste(Precedente()));

    auto letto = std::make_unique<Schedario>();
    ASSERT_EQ(LeggiFileDati(canale, File(), *letto), NessunErrore);
    EXPECT_TRUE(StessoCatalogo(*letto, *schedario));
}

TEST_F(SalvataggioTest, danglingSymlinkCreatesItsTarget)
{
    ASSERT_EQ(symlink("nuovo.Dat", File().c_str()), 0);
    ASSERT_EQ(Salva(File(), 5), NessunErrore);
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(ContenutoFile(cartella / "nuovo.Dat"), Atteso(5));
}

// Renaming over anything but a regular file would destroy it.
TEST_F(SalvataggioTest, targetThatIsNoRegularFileIsRefusedAndKept)
{
    ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
    EXPECT_EQ(Salva(File(), 1), ErrAccessoPercorso);
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
    // Opened without blocking, and refused as well.
    EXPECT_EQ(LeggiFileDati(canale, File(), *schedario), ErrAccessoPercorso);
    EXPECT_EQ(canale.StatoCanale(), Canale::Chiuso);

    const std::string cartellaDati = cartella / "cartella.Dat";
    std::filesystem::create_directories(cartellaDati + "/dentro");
    EXPECT_EQ(Salva(cartellaDati, 1), ErrAccessoPercorso);
    EXPECT_TRUE(std::filesystem::is_directory(cartellaDati + "/dentro"));

    ASSERT_EQ(symlink("cartella.Dat", (cartella / "collegamento.Dat").c_str()), 0);
    EXPECT_EQ(Salva(cartella / "collegamento.Dat", 1), ErrAccessoPercorso);
    EXPECT_TRUE(std::filesystem::is_directory(cartellaDati + "/dentro"));
    EXPECT_FALSE(Esiste(cartella / Canale::NomeTemporaneo("cartella.Dat")));
}

TEST_F(SalvataggioTest, leftoverTemporaryFileIsReplacedNotFollowed)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    // As a killed save would leave it, and as a link a hostile hand might
    // put in its place.
    ScriviFile(Temporaneo(), "resto di un salvataggio interrotto");
    ASSERT_EQ(Salva(File(), 2), NessunErrore);
    EXPECT_FALSE(Esiste(Temporaneo()));

    const std::string estraneo = cartella / "estraneo";
    ScriviFile(estraneo, "da non toccare");
    ASSERT_EQ(symlink(estraneo.c_str(), Temporaneo().c_str()), 0);
    ASSERT_EQ(Salva(File(), 3), NessunErrore);
    EXPECT_EQ(ContenutoFile(estraneo), "da non toccare");
    EXPECT_EQ(ContenutoFile(File()), Atteso(3));
    EXPECT_FALSE(Esiste(Temporaneo()));
}

TEST_F(SalvataggioTest, closingDuringAWriteAbandonsIt)
{
    ASSERT_EQ(Salva(File(), 1), NessunErrore);
    ASSERT_EQ(canale.ApriInScrittura(File()), NessunErrore);
    EXPECT_EQ(canale.StatoCanale(), Canale::ApertoInScrittura);
    EXPECT_EQ(canale.Percorso(), File());
    ASSERT_EQ(canale.Scrivi("0\r\n"), NessunErrore);
    EXPECT_TRUE(Esiste(Temporaneo()));
    canale.Chiudi();
    EXPECT_FALSE(Esiste(Temporaneo()));
    EXPECT_EQ(ContenutoFile(File()), Atteso(1));
    EXPECT_FALSE(Esiste(Precedente()));
}

} // namespace
