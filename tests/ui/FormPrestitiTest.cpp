// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormPrestiti.h"
#include "tests/support/qt/Aiuti.h"
#include "tests/support/qt/BancoForm1.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace brenvalo {
namespace {

// The whole program; the loans window opened through its menu item.
class FormPrestitiTest : public BancoForm1 {
protected:
    // Writes straight to the record store, without passing through the boxes of the main window.
    // The pupil's name is what puts a book on loan; class and return date may be empty.
    void Presta(std::int16_t i, const char* alunno, const char* classe, const char* rientro)
    {
        schedario().ScriviSlot(i, Campo::Alunno, alunno);
        schedario().ScriviSlot(i, Campo::Classe, classe);
        schedario().ScriviSlot(i, Campo::DataRientro, rientro);
    }

    // Goes through the menu action as a user would and waits until the window shows. Calling it
    // again with the window open gives the same single window.
    FormPrestiti& Apri()
    {
        Controllo<QAction>("mnuStrumentiPrestiti")->trigger();
        QWidget* finestra = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            finestra = FinestraDiNome("FormPrestiti");
            return finestra && finestra->isVisible();
        }));
        auto* form = qobject_cast<FormPrestiti*>(finestra);
        EXPECT_NE(form, nullptr);
        return *form;
    }

    static QTableView* Tabella(FormPrestiti& form)
    {
        return form.findChild<QTableView*>("TabellaPrestiti");
    }

    // Reads the texts from the model the view shows, row by row, so the result also reflects the
    // current sort order.
    static std::vector<QString> Colonna(FormPrestiti& form, int colonna)
    {
        std::vector<QString> testi;
        QAbstractItemModel* m = Tabella(form)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            testi.push_back(m->index(r, colonna).data().toString());
        return testi;
    }

    static QString Riepilogo(FormPrestiti& form)
    {
        return form.findChild<QLabel*>("LabelRiepilogo")->text();
    }

    // Active as the user's click or key makes it, and as Qt knows it: a
    // window system tells Qt after the window is in front, and a window
    // still active for Qt gets no activation of its own.
    static void Attiva(QWidget& finestra)
    {
        finestra.activateWindow();
        EXPECT_TRUE(AttivaPerQt(finestra));
    }

    // Only waits and does not ask for activation, so a test can use it to prove that the program
    // brought a window forward itself.
    static bool AttivaPerQt(QWidget& finestra)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &finestra; });
    }
};

using Testi = std::vector<QString>;

TEST_F(FormPrestitiTest, listsTheBooksOnLoanWithTheCountsAndTheLateMark)
{
    Carica({"Eco", "Calvino", "Verga", "Deledda"});
    // The years 2000 and 2999 keep one loan late and one not, whatever day the test runs. Record 4
    // has no date and so is never late.
    Presta(1, "Rossi Anna", "3A", "1/1/2000");
    Presta(3, "Verdi Luca", "2B", "1/1/2999");
    Presta(4, "Neri Ada", "", "");

    FormPrestiti& form = Apri();

    EXPECT_EQ(form.windowTitle(), "Prestiti");
    EXPECT_EQ(Riepilogo(form), "4 libri nel catalogo, 3 in prestito, 1 in ritardo");
    QAbstractItemModel* m = Tabella(form)->model();
    Testi intestazioni;
    for (int c = 0; c < m->columnCount(); ++c)
        intestazioni.push_back(m->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(intestazioni,
              (Testi{"Titolo", "Autore", "Alunno", "Classe", "Data prestito", "Data rientro"}));
    // T2 is left out because it has no pupil: three rows from four records, as the summary says.
    EXPECT_EQ(Colonna(form, 0), (Testi{"T1", "T3", "T4"}));
    EXPECT_EQ(Colonna(form, 5), (Testi{"1/1/2000 (in ritardo)", "1/1/2999", ""}));
    EXPECT_EQ(QApplication::focusWidget(), Tabella(form));

    // A screen reader reads the table: its name, the headers, the cells.
    QAccessibleInterface* tabella = QAccessible::queryAccessibleInterface(Tabella(form));
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->role(), QAccessible::Table);
    EXPECT_EQ(tabella->text(QAccessible::Name), "Libri in prestito");
    ASSERT_NE(tabella->tableInterface(), nullptr);
    // Row 0, column 2 is the pupil of the first loan; its column header is checked below, so the
    // reader can say what the cell means.
    QAccessibleInterface* cella = tabella->tableInterface()->cellAt(0, 2);
    ASSERT_NE(cella, nullptr);
    EXPECT_EQ(cella->text(QAccessible::Name), "Rossi Anna");
    const auto intestazione = cella->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(intestazione.size(), 1);
    EXPECT_EQ(intestazione.first()->text(QAccessible::Name), "Alunno");

    // One window only; Escape hides it.
    Apri();
    EXPECT_EQ(FinestreAperte("FormPrestiti").size(), 1);
    QTest::keyClick(Tabella(form), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormPrestitiTest, aClickOnAHeaderSortsInTheItalianOrder)
{
    Carica({"a", "b", "c", "d", "e"});
    // The byte E0 is à in the single-byte Western encoding, and the list must show it as "àncora".
    // The escape ends at n, which is not a hexadecimal digit.
    const char* titoli[] = {"Zanna bianca", "\xE0ncora", "Babbo", "alba", "Alba"};
    for (std::int16_t i = 1; i <= 5; ++i) {
        schedario().ScriviSlot(i, Campo::Titolo, titoli[i - 1]);
        Presta(i, "x", "", "");
    }
    FormPrestiti& form = Apri();
    QHeaderView* testata = Tabella(form)->horizontalHeader();
    // Five pixels inside the first section, in coordinates of the header's viewport, since that is
    // the widget that gets the click.
    const QPoint titolo(testata->sectionViewportPosition(0) + 5, 5);

    // The list opens in title order; a click turns it round.
    const Testi crescente = {"alba", "Alba", "àncora", "Babbo", "Zanna bianca"};
    // Plain byte order would put "Zanna bianca" before "alba" and "àncora" last. Here case and
    // accent do not separate the words: "alba" and "Alba" tie, and record 4 stays before record 5.
    EXPECT_EQ(Colonna(form, 0), crescente);
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, titolo);
    EXPECT_EQ(Colonna(form, 0), (Testi{"Zanna bianca", "Babbo", "àncora", "alba", "Alba"}))
        << "ties keep the catalogue's order either way";
    QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, titolo);
    EXPECT_EQ(Colonna(form, 0), crescente);
}

TEST_F(FormPrestitiTest, enterOpensTheRowInTheMainWindowAndTheListFollowsTheCatalogue)
{
    Carica({"Eco", "Calvino", "Verga"});
    Presta(2, "Rossi", "3A", "");
    Presta(3, "Bianchi", "1B", "");
    FormPrestiti& form = Apri();
    QTableView* tabella = Tabella(form);
    // The rows are T2 and T3, so row 1 is record 3: a row number taken for a record number would
    // open the wrong book.
    tabella->setCurrentIndex(tabella->model()->index(1, 0));

    QTest::keyClick(tabella, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return schedario().RecordCorrente() == 3; }));
    EXPECT_EQ(modello().Vista(), VistaScorrimento);
    EXPECT_EQ(modello().TestoCampo(Campo::Titolo), "T3");
    // No activation is asked for here: opening the row has to bring the main window forward
    // itself.
    EXPECT_TRUE(AttivaPerQt(form1()));

    // Returned in the main window: gone from the list once it is back.
    modello().TestoCambiato(Campo::Alunno, "");
    // The list is read again when its window becomes active, so the activation has to come before
    // the checks.
    Attiva(form);
    EXPECT_EQ(Colonna(form, 0), (Testi{"T2"}));
    EXPECT_EQ(Riepilogo(form), "3 libri nel catalogo, 1 in prestito, 0 in ritardo");

    // Changed behind the list's back: the row says so and does not open another book.
    servizi.Risposte = {RispostaOk};
    // Written while the list is the active window, so no activation refreshes it: the row for T2
    // is still there although the book is no longer on loan.
    schedario().ScriviSlot(2, Campo::Alunno, "");
    tabella->setCurrentIndex(tabella->model()->index(0, 0));
    QTest::keyClick(tabella, Qt::Key_Return);
    EXPECT_EQ(servizi.Chiamate.back(),
              R"(MostraMessaggio("Il libro non risulta più in prestito: l'elenco è stato )"
              R"(aggiornato.", IconaInformazione, PulsanteOk, "Prestiti"))");
    // Still the record opened before, so the outdated row did not move the main window.
    EXPECT_EQ(schedario().RecordCorrente(), 3);
    // The refused row also made the list read the catalogue again, without the window being
    // activated anew.
    EXPECT_EQ(tabella->model()->rowCount(), 0);
    EXPECT_EQ(Riepilogo(form), "3 libri nel catalogo, 0 in prestito, 0 in ritardo");
}

TEST_F(FormPrestitiTest, theSelectionStaysOnItsBookWhenOthersMoveItsRecord)
{
    Carica({"Eco", "Calvino", "Verga", "Moravia"});
    Presta(3, "Rossi", "3A", "");
    Presta(4, "Bianchi", "1B", "");
    FormPrestiti& form = Apri();
    QTableView* tabella = Tabella(form);
    tabella->setCurrentIndex(tabella->model()->index(0, 0));
    // Makes sure the selection starts on T3, or the last check could pass or fail for another
    // reason.
    ASSERT_EQ(tabella->currentIndex().data().toString(), QStringLiteral("T3"));

    // Record 1 deleted in the main window: T3 is record 2 now, and T4 record 3.
    Attiva(form1());
    // The record is made current first, because EliminaCorrente() takes no number and works on the
    // current one.
    schedario().ImpostaRecordCorrente(1);
    schedario().EliminaCorrente();
    Attiva(form);
    // Shows that the list has been refreshed, with 3 books left, before the selection is judged.
    ASSERT_EQ(Riepilogo(form), "3 libri nel catalogo, 2 in prestito, 0 in ritardo");
    // T3 moved from record 3 to 2 and T4 from 4 to 3, so a selection kept by record number would
    // now be on T4.
    EXPECT_EQ(tabella->currentIndex().data().toString(), QStringLiteral("T3"))
        << "Enter opens the book the librarian chose";
}

} // namespace
} // namespace brenvalo
