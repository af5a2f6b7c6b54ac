// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Salva on the school's USB stick, FAT or exFAT: the file system numbers a
// file anew whenever the kernel forgets it, and keeps times to two seconds.
// Salva asks about another writer when, and only when, the file's bytes are
// not those it read or wrote.
#include "tests/support/Chiavetta.h"
#include "tests/support/comandi/Banco.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brenvalo;
using prova::Chiavetta;

namespace {

const Scheda Uno = Libro("Alfieri", "Uno", "1");
const Scheda Due = Libro("Boito", "Due", "2");

struct stat Stat(const std::string& file)
{
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st;
}

class ChiavettaTest : public testing::TestWithParam<Chiavetta::Tipo> {};

TEST_P(ChiavettaTest, salvaAsksOnlyWhenTheBytesChanged)
{
    Chiavetta chiavetta(GetParam());
    if (!chiavetta.Montata())
        GTEST_SKIP() << chiavetta.Motivo();
    ASSERT_TRUE(chiavetta.Entra());
    const std::string file = chiavetta.Punto() + "/Brenvalo.Dat";
    ScriviFile(file, DatiDi({Uno, Due}));
    {
        Banco b;
        ASSERT_EQ(b.file.AvvioForm1(), NessunErrore);

        // Three saves, the kernel forgetting the file before each one.
        for (int volta = 0; volta < 3; ++volta) {
            SCOPED_TRACE(volta);
            const ino_t inode = Stat(file).st_ino;
            // Another drop of the caches at the same moment may keep the
            // file in memory once: asked again, the kernel lets it go.
            for (int tentativo = 0; tentativo < 20 && Stat(file).st_ino == inode; ++tentativo)
                Chiavetta::DimenticaFile();
            EXPECT_NE(Stat(file).st_ino, inode) << "the file system kept the file's number";
            b.archivio->ScriviSlot(1, Campo::Note, "salvataggio " + std::to_string(volta));
            b.form.Modificato = true;
            EXPECT_TRUE(b.file.Salva());
            EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{});
            EXPECT_EQ(ContenutoFile(file), DatiDi(b.Contenuto()));
        }

        // Another writer's change of the same size, within the two seconds
        // the file system's times tell apart: its times may stay as they were.
        const struct stat nostro = Stat(file);
        std::string suo = ContenutoFile(file);
        suo.replace(suo.find("salvataggio 2"), 13, "salvataggio 9");
        ScriviFile(file, suo);
        const timespec tempi[2] = {nostro.st_atim, nostro.st_mtim};
        ::utimensat(AT_FDCWD, file.c_str(), tempi, 0);
        const struct stat altrui = Stat(file);
        EXPECT_EQ(altrui.st_size, nostro.st_size);
        EXPECT_EQ(altrui.st_mtim.tv_sec, nostro.st_mtim.tv_sec);
        b.archivio->ScriviSlot(2, Campo::Note, "mia");
        b.form.Modificato = true;
        b.servizi.Risposte = {RispostaNo};
        EXPECT_FALSE(b.file.Salva());
        EXPECT_EQ(b.servizi.Chiamate, std::vector<std::string>{ModificatoAltrove("Brenvalo.Dat")});
        EXPECT_EQ(ContenutoFile(file), suo);
    }
}

INSTANTIATE_TEST_SUITE_P(FatEdExFat, ChiavettaTest,
                         testing::Values(Chiavetta::Fat, Chiavetta::ExFat), [](const auto& info) {
                             return info.param == Chiavetta::Fat ? "fusefat" : "exfatFuse";
                         });

} // namespace
