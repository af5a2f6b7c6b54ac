// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Schedario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

using namespace brenvalo;

namespace {

// Checks the record store by building small catalogues, changing them and reading back authors,
// counts and the current record. ConAutori inserts one record per name through InserisciInOrdine,
// and Autori reads the counted records back as a list to compare. Records are numbered from 1, and
// 0 means no record, whether as the current one or as the place of a refused insertion. A record
// built without a title gets one derived from its author, so a test can tell whether a record
// moved whole.
Scheda ConAutore(const std::string& autore, const std::string& titolo = "")
{
    Scheda s;
    s[Campo::Autore] = autore;
    s[Campo::Titolo] = titolo.empty() ? "T-" + autore : titolo;
    return s;
}

// Stops at NumeroRecord, so text left in slots past the count never appears in the list; tests
// that care about it read the slot with TestoDi.
std::vector<std::string> Autori(const Schedario& schedario)
{
    std::vector<std::string> autori;
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i)
        autori.push_back(schedario.TestoDi(i, Campo::Autore));
    return autori;
}

// A heap store: 11 x 1001 strings are too big for a test's stack frame habits.
std::unique_ptr<Schedario> ConAutori(const std::vector<std::string>& autori)
{
    auto schedario = std::make_unique<Schedario>();
    for (const auto& a : autori)
        schedario->InserisciInOrdine(ConAutore(a));
    return schedario;
}

} // namespace

TEST(InserisciInOrdine, placesByAuthor)
{
    struct Caso {
        std::string nuovo;
        std::int16_t posto;
        std::vector<std::string> dopo;
    };
    // A new record goes before those it ties with. "nave" equals "Nave" once case is folded, so it
    // takes place 2. "Soletta" and "Sole" agree up to the shorter one's end, which also counts as
    // a tie, so "Soletta" takes place 3. The empty author ties with all three and takes place 1.
    const Caso casi[] = {
        {"Pane", 3, {"Mare", "Nave", "Pane", "Sole"}},
        {"nave", 2, {"Mare", "nave", "Nave", "Sole"}},
        {"Soletta", 3, {"Mare", "Nave", "Soletta", "Sole"}},
        {"", 1, {"", "Mare", "Nave", "Sole"}},
        {"Zucca", 4, {"Mare", "Nave", "Sole", "Zucca"}},
        {"Abete", 1, {"Abete", "Mare", "Nave", "Sole"}},
    };
    for (const auto& c : casi) {
        auto schedario = ConAutori({"Mare", "Nave", "Sole"});
        ASSERT_EQ(Autori(*schedario), (std::vector<std::string>{"Mare", "Nave", "Sole"}));
        EXPECT_EQ(schedario->InserisciInOrdine(ConAutore(c.nuovo)), c.posto) << c.nuovo;
        EXPECT_EQ(Autori(*schedario), c.dopo) << c.nuovo;
        EXPECT_EQ(schedario->NumeroRecord(), 4);
        // The moved records move whole, not just their author.
        for (std::int16_t i = 1; i <= 4; ++i)
            EXPECT_EQ(schedario->TestoDi(i, Campo::Titolo),
                      "T-" + schedario->TestoDi(i, Campo::Autore));
    }
}

TEST(InserisciInOrdine, emptyStoreGivesRecordOne)
{
    Schedario schedario;
    EXPECT_EQ(schedario.InserisciInOrdine(ConAutore("Nave")), 1);
    EXPECT_EQ(schedario.NumeroRecord(), 1);
    // Inserting does not select the new record: the current one stays 0.
    EXPECT_EQ(schedario.RecordCorrente(), 0);
}

TEST(InserisciInOrdine, outOfOrderStoreStopsAtHighestEarlierAuthor)
{
    // Records loaded in file order, not sorted: Zeta, Alfa, Zeta.
    auto schedario = std::make_unique<Schedario>();
    // The count is set and the slots are written directly because InserisciInOrdine would sort the
    // authors.
    schedario->ImpostaNumeroRecord(3);
    const char* autori[] = {"Zeta", "Alfa", "Zeta"};
    for (std::int16_t i = 1; i <= 3; ++i)
        schedario->ScriviSlot(i, Campo::Autore, autori[i - 1]);
    // Seen from the end, the last Zeta sorts after Beta and Alfa does not, so Beta lands just
    // after Alfa, at 3. A search from the front would stop at the first Zeta and give 1.
    EXPECT_EQ(schedario->InserisciInOrdine(ConAutore("Beta")), 3);
    EXPECT_EQ(Autori(*schedario), (std::vector<std::string>{"Zeta", "Alfa", "Beta", "Zeta"}));
}

TEST(InserisciInOrdine, fullStoreRefuses)
{
    auto schedario = std::make_unique<Schedario>();
    for (int i = 0; i < Schedario::MaxRecord; ++i)
        ASSERT_GT(schedario->InserisciInOrdine(ConAutore("A")), 0);
    EXPECT_EQ(schedario->InserisciInOrdine(ConAutore("B")), 0);
    EXPECT_EQ(schedario->NumeroRecord(), Schedario::MaxRecord);
    // "B" would sort last, so a refused insertion that still wrote something would most likely
    // show here.
    EXPECT_EQ(schedario->TestoDi(Schedario::MaxRecord, Campo::Autore), "A");
}

TEST(EliminaCorrente, removesAndKeepsPlace)
{
    struct Caso {
        std::vector<std::string> prima;
        std::int16_t corrente;
        std::vector<std::string> dopo;
        std::int16_t correnteDopo;
        std::string slotLasciato; // what the old last slot still holds
    };
    // Deleting the last record empties its slot and moves the current one back, to 0 when none is
    // left. Deleting an earlier one shifts the later records down and keeps the current number:
    // removing 2 from A, B, C leaves A, C with C current, while slot 3, now past the count, still
    // holds C.
    const Caso casi[] = {
        {{"A"}, 1, {}, 0, ""},
        {{"A", "B", "C"}, 3, {"A", "B"}, 2, ""},
        {{"A", "B", "C"}, 1, {"B", "C"}, 1, "C"},
        {{"A", "B", "C"}, 2, {"A", "C"}, 2, "C"},
    };
    for (const auto& c : casi) {
        auto schedario = ConAutori(c.prima);
        schedario->ImpostaRecordCorrente(c.corrente);
        schedario->EliminaCorrente();
        EXPECT_EQ(Autori(*schedario), c.dopo) << c.corrente;
        EXPECT_EQ(schedario->RecordCorrente(), c.correnteDopo);
        const auto vecchioUltimo = static_cast<std::int16_t>(c.prima.size());
        EXPECT_EQ(schedario->TestoDi(vecchioUltimo, Campo::Autore), c.slotLasciato);
        // Author and title must be cleared together or left together.
        EXPECT_EQ(schedario->TestoDi(vecchioUltimo, Campo::Titolo).empty(), c.slotLasciato.empty());
    }
}

TEST(EliminaCorrente, withoutCurrentRecordDoesNothing)
{
    // ConAutori selects no record, so there is nothing to delete although the store holds two.
    auto schedario = ConAutori({"A", "B"});
    schedario->EliminaCorrente();
    EXPECT_EQ(schedario->NumeroRecord(), 2);

    auto vuoto = std::make_unique<Schedario>();
    vuoto->EliminaCorrente();
    EXPECT_EQ(vuoto->NumeroRecord(), 0);
    EXPECT_EQ(vuoto->RecordCorrente(), 0);
    EXPECT_EQ(vuoto->TestoDi(0, Campo::Autore), "");
}

TEST(ScriviCampo, writesOnlyTheCurrentRecordAndNeverReorders)
{
    auto schedario = ConAutori({"A", "B", "C"});
    schedario->ScriviCampo(Campo::Autore, "Z");
    EXPECT_EQ(Autori(*schedario), (std::vector<std::string>{"A", "B", "C"}));
    // With no current record the write must be dropped, not land in slot 0.
    EXPECT_EQ(schedario->TestoDi(0, Campo::Autore), "");

    schedario->ImpostaRecordCorrente(2);
    schedario->ScriviCampo(Campo::Autore, "Z");
    // Z stays between A and C, so editing an author can leave the store unsorted, and later
    // insertions have to cope with that.
    EXPECT_EQ(Autori(*schedario), (std::vector<std::string>{"A", "Z", "C"}));
}

TEST(Svuota, leftoverTextsNeverShow)
{
    auto schedario = ConAutori({"A", "B"});
    schedario->ImpostaRecordCorrente(2);
    schedario->Svuota();
    EXPECT_EQ(schedario->NumeroRecord(), 0);
    EXPECT_EQ(schedario->RecordCorrente(), 0);

    // Only the author is set, unlike in ConAutore. Slot 1 held the title "T-A" before Svuota, so
    // comparing the whole record shows any old text that survived.
    Scheda nuova;
    nuova[Campo::Autore] = "N";
    EXPECT_EQ(schedario->InserisciInOrdine(nuova), 1);
    EXPECT_EQ(schedario->Record(1), nuova);
}

TEST(Schedario, countsStayWithinLimits)
{
    auto schedario = ConAutori({"A", "B"});
    schedario->ImpostaRecordCorrente(3);
    EXPECT_EQ(schedario->RecordCorrente(), 0);
    schedario->ImpostaRecordCorrente(-1);
    EXPECT_EQ(schedario->RecordCorrente(), 0);
    // Counts out of range are ignored, not clamped: the store keeps its 2 records instead of going
    // to the maximum or to 0.
    schedario->ImpostaNumeroRecord(1001);
    schedario->ImpostaNumeroRecord(-1);
    EXPECT_EQ(schedario->NumeroRecord(), 2);
    schedario->ScriviSlot(0, Campo::Autore, "x");
    EXPECT_EQ(schedario->TestoDi(0, Campo::Autore), "");
}

TEST(ScriviSlot, overwritesTheWholeTextInPlace)
{
    using namespace std::string_view_literals;
    struct Caso {
        std::string_view prima, nuovo;
    };
    // A shorter text must leave no tail of the longer one. The sv literal keeps the zero byte,
    // giving four bytes where a plain C string would end after "a".
    const Caso casi[] = {
        {"un titolo lungo piu' di quindici", "breve"},
        {"breve", "un titolo lungo piu' di quindici"},
        {"qualcosa", ""},
        {"", "a\0b\x94"sv},
        {"stessa lunghezza", "STESSA LUNGHEZZA"},
    };
    auto schedario = std::make_unique<Schedario>();
    for (const auto& c : casi) {
        // The store counts no records here, so this also shows that a slot past the count can be
        // written and read.
        schedario->ScriviSlot(5, Campo::Titolo, c.prima);
        schedario->ScriviSlot(5, Campo::Titolo, c.nuovo);
        EXPECT_EQ(schedario->TestoDi(5, Campo::Titolo), c.nuovo) << c.prima;
        EXPECT_EQ(schedario->TestoDi(5, Campo::Titolo).size(), c.nuovo.size()) << c.prima;
    }
}

TEST(ScriviSlot, takesAPartOfItsOwnText)
{
    auto schedario = std::make_unique<Schedario>();
    // The part begins where the slot's text does, so clearing the slot before
    // copying would destroy it.
    schedario->ScriviSlot(1, Campo::Note, "nota da tenere, e poi altro");
    // The view covers the first 14 of the slot's 27 bytes, exactly "nota da tenere", and is read
    // while the same slot is being overwritten.
    schedario->ScriviSlot(1, Campo::Note,
                          std::string_view(schedario->TestoDi(1, Campo::Note)).substr(0, 14));
    EXPECT_EQ(schedario->TestoDi(1, Campo::Note), "nota da tenere");
}
