// Kills the driver with SIGKILL at random moments while it saves a full
// catalogue: the data file must always hold exactly the old or the new one,
// and, once a save has kept one, the backup a complete catalogue too.
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brenvalo;
using namespace brenvalo::prova;

namespace {

constexpr int UccisioniMinime = 200;
constexpr std::uint32_t Semi[2] = {11, 22};

pid_t AvviaSalvataggio(const std::string& file, std::uint32_t seme)
{
    const std::string numero = std::to_string(Schedario::MaxRecord),
                      semeTesto = std::to_string(seme);
    const char* argomenti[] = {DRIVER_FILEDATI, "salva",           file.c_str(),
                               numero.c_str(),  semeTesto.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, DRIVER_FILEDATI, nullptr, nullptr, const_cast<char**>(argomenti),
                    environ) != 0)
        return -1;
    return pid;
}

// The exit status of a save left to finish.
int SalvaFinoInFondo(const std::string& file, std::uint32_t seme)
{
    const pid_t pid = AvviaSalvataggio(file, seme);
    int stato = 0;
    waitpid(pid, &stato, 0);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

TEST(Uccisioni, killedSaveLeavesOldOrNewCatalogue)
{
    CartellaTemporanea cartella;
    const std::string file = cartella / "Brenvalo.Dat";
    const std::string precedente = cartella / Canale::NomePrecedente("Brenvalo.Dat");
    const auto temporanei = [&cartella] {
        int n = 0;
        for (const auto& voce : Voci(cartella.Percorso()))
            n += Canale::NomeTemporaneo(voce, "Brenvalo.Dat");
        return n;
    };
    std::unique_ptr<Schedario> cataloghi[2] = {std::make_unique<Schedario>(),
                                               std::make_unique<Schedario>()};
    for (int c = 0; c < 2; ++c)
        RiempiCatalogo(*cataloghi[c], Schedario::MaxRecord, Semi[c]);
    ASSERT_FALSE(StessoCatalogo(*cataloghi[0], *cataloghi[1]));

    // The kills must fall over the whole life of a save process.
    ASSERT_EQ(SalvaFinoInFondo(file, Semi[0]), 0);
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(SalvaFinoInFondo(file, Semi[(i + 1) % 2]), 0);
    const auto durata = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - inizio) /
                        4;
    int attuale = 0; // four saves from catalogue 0 end with catalogue 0

    std::mt19937 caso(2024);
    std::uniform_int_distribution<long> attesa(0, durata.count() * 6 / 5);
    auto letto = std::make_unique<Schedario>();
    int uccisioni = 0, danneggiati = 0, senzaCopia = 0, completati = 0;
    for (int tentativo = 0; uccisioni < UccisioniMinime && tentativo < 20 * UccisioniMinime;
         ++tentativo) {
        const int nuovo = 1 - attuale;
        const pid_t pid = AvviaSalvataggio(file, Semi[nuovo]);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(attesa(caso)));
        kill(pid, SIGKILL);
        int stato = 0;
        waitpid(pid, &stato, 0);
        const bool ucciso = WIFSIGNALED(stato);
        if (ucciso)
            ++uccisioni;
        else
            ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the save failed";

        Canale canale;
        const bool leggibile = LeggiFileDati(canale, file, *letto) == NessunErrore;
        if (leggibile && StessoCatalogo(*letto, *cataloghi[nuovo]))
            attuale = nuovo;
        else if (!leggibile || !StessoCatalogo(*letto, *cataloghi[attuale]))
            ++danneggiati;
        // The backup holds one of the two catalogues: never missing, never cut.
        const bool copiaLeggibile = LeggiFileDati(canale, precedente, *letto) == NessunErrore;
        if (!copiaLeggibile ||
            (!StessoCatalogo(*letto, *cataloghi[0]) && !StessoCatalogo(*letto, *cataloghi[1])))
            ++senzaCopia;
        canale.Chiudi();
        if (!ucciso) {
            ++completati;
            EXPECT_EQ(attuale, nuovo) << "a completed save must leave the new catalogue";
            EXPECT_EQ(temporanei(), 0) << "temporary file left after a completed save: "
                                       << testing::PrintToString(Voci(cartella.Percorso()));
        }
    }
    ASSERT_EQ(SalvaFinoInFondo(file, Semi[1 - attuale]), 0);
    EXPECT_EQ(temporanei(), 0);

    std::printf("%d kills, %d damaged, %d without backup (%d saves completed, %lld us per save)\n",
                uccisioni, danneggiati, senzaCopia, completati,
                static_cast<long long>(durata.count()));
    EXPECT_GE(uccisioni, UccisioniMinime);
    EXPECT_EQ(danneggiati, 0);
    EXPECT_EQ(senzaCopia, 0);
}

} // namespace
