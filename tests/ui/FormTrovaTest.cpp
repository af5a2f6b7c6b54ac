// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormTrova.h"
#include "tests/support/qt/Aiuti.h"
#include "ui/FinestraTrova.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace brenvalo {
namespace {

// Drives the results window through its owner, trova, and checks what a user would meet: layout,
// sorting, keyboard, mouse, hiding, closing and the program's end. A test gets the window hidden
// from Creata or on screen from Mostrata, adds titles through trova.Aggiungi and acts on the
// window's own controls. An opened entry comes back through the callback into voci, where an empty
// optional means a double-click on no entry. References to the window stay good while it is
// hidden, but not once its close box has destroyed it.
class FormTrovaTest : public ::testing::Test {
protected:
    // Looks the window up again at every call, so a test can tell a window that was hidden (same
    // address) from one that was destroyed (null).
    static FormTrova* Form() { return qobject_cast<FormTrova*>(FinestraDiNome("FormTrova")); }

    FormTrova& Creata()
    {
        trova.CreaSeAssente();
        return *Form();
    }

    FormTrova& Mostrata()
    {
        trova.Mostra();
        FormTrova& form = *Form();
        // EXPECT, not ASSERT, because a fatal assertion can't be used in a function that returns a
        // value. Clicks sent through the window's handle need the window exposed first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return form;
    }

    // Through the window, as the platform delivers it: press, release, press
    // (the toolkit makes it a double-click), release.
    void DoppioClic(const QPoint& nellaLista)
    {
        FormTrova& form = *Form();
        // Item rectangles are in viewport coordinates, while the event goes to the top-level
        // window, so the point is mapped from one to the other.
        const QPoint punto =
            form.findChild<QListWidget*>("ListTrova")->viewport()->mapTo(&form, nellaLista);
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, punto);
    }

    // Declared before trova, so it is destroyed after it: the callback, which writes here, can't
    // outlive the vector.
    std::vector<std::optional<Testo>> voci;
    FinestraTrova trova{[this](const std::optional<Testo>& voce) { voci.push_back(voce); }};
};

TEST_F(FormTrovaTest, layoutIsInPixelsFromTwipsAndFixedOnResize)
{
    FormTrova& form = Creata();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.objectName(), "FormTrova");
    EXPECT_EQ(form.windowTitle(), "Trova");
    EXPECT_EQ(form.geometry(), QRect(616, 189, 287, 246));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // QImage equality can fail on the pixel format alone, so both sides go through the same
    // conversion. The ratio of 1.0 asks for 32 real pixels whatever the screen's scaling.
    EXPECT_EQ(Premoltiplicata(form.windowIcon().pixmap(QSize(32, 32), 1.0).toImage()),
              Premoltiplicata(QImage(":/finestre/trova.png")));

    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    QPushButton* chiudi = form.findChild<QPushButton*>("CommandChiudi");
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(chiudi, nullptr);
    EXPECT_EQ(lista->count(), 0);
    EXPECT_TRUE(lista->isSortingEnabled());
    EXPECT_EQ(lista->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(chiudi->text(), "Chiudi");
    EXPECT_EQ(chiudi->font().family(), "MS Sans Serif");
    EXPECT_EQ(chiudi->font().styleHint(), QFont::SansSerif);
    // Read as a real number, since pointSize would lose the quarter point.
    EXPECT_DOUBLE_EQ(chiudi->font().pointSizeF(), 8.25);
    EXPECT_TRUE(chiudi->font().bold());

    // Far larger than the 287 by 246 the form starts with: a layout manager would stretch or move
    // the controls, fixed ones keep these rectangles.
    form.resize(600, 500);
    EXPECT_EQ(lista->geometry(), QRect(8, 8, 273, 199));
    EXPECT_EQ(chiudi->geometry(), QRect(112, 216, 73, 25));
}

TEST_F(FormTrovaTest, tabMovesFromTheListToTheButtonAndBack)
{
    FormTrova& form = Mostrata();
    // A widget has the keyboard focus only while its window is the active one, so hasFocus would
    // fail without this.
    QApplication::setActiveWindow(&form);
    form.findChild<QListWidget*>("ListTrova")->setFocus();
    ASSERT_TRUE(form.findChild<QListWidget*>("ListTrova")->hasFocus());
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_TRUE(form.findChild<QPushButton*>("CommandChiudi")->hasFocus());
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_TRUE(form.findChild<QListWidget*>("ListTrova")->hasFocus());
}

TEST_F(FormTrovaTest, addedTitlesAreSortedAndDuplicatesKept)
{
    FormTrova& form = Creata();
    for (const char* titolo : {"Gamma", "Alfa", "Gamma", "Beta"})
        trova.Aggiungi(titolo);
    QStringList testi;
    for (int i = 0; i < form.findChild<QListWidget*>("ListTrova")->count(); ++i)
        testi << form.findChild<QListWidget*>("ListTrova")->item(i)->text();
    EXPECT_EQ(testi, QStringList({"Alfa", "Beta", "Gamma", "Gamma"}));

    // Emptying leaves the window itself alone, so form can still be used on the next line.
    trova.Svuota();
    EXPECT_EQ(form.findChild<QListWidget*>("ListTrova")->count(), 0);
}

// In the order an Italian reader expects: case aside, È among the e's.
TEST_F(FormTrovaTest, theListSortsAsAnItalianReaderExpects)
{
    FormTrova& form = Creata();
    for (const char* titolo :
         {"Zorro", "abaco", "\xC8lite", "Alfa", "beta", "zebra", "ali", "Alfa"})
        trova.Aggiungi(titolo);
    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    QStringList testi;
    for (int i = 0; i < lista->count(); ++i)
        testi << lista->item(i)->text();
    // Plain code order would give Alfa, Alfa, Zorro, abaco, ali, beta, zebra, Èlite: capitals
    // first and the accented letter last. Here "Alfa" comes before "ali" because f precedes i.
    EXPECT_EQ(testi, QStringList({"abaco", "Alfa", "Alfa", "ali", "beta", QStringLiteral("Èlite"),
                                  "zebra", "Zorro"}));
}

// Enter on the selected entry opens it, as a double-click does; with no
// entry selected it does nothing.
TEST_F(FormTrovaTest, enterOnTheSelectedEntryOpensIt)
{
    FormTrova& form = Mostrata();
    // Added after the window is shown, so the selection made on showing finds no entry, and the
    // first Return meets a filled list with nothing selected.
    trova.Aggiungi("Beta");
    trova.Aggiungi("Alfa");
    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_TRUE(voci.empty());

    // Row 1 is Beta, though it was added first: the entry opened must follow the sorted row, not
    // the order of adding.
    lista->setCurrentRow(1);
    // Return is the main key and Enter the keypad's; voci is cleared so that each is judged alone.
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        voci.clear();
        QTest::keyClick(lista, tasto);
        EXPECT_EQ(voci, std::vector<std::optional<Testo>>{Testo("Beta")}) << tasto;
    }
}

// Each time the results show, new or again after Chiudi, the keyboard is
// on the first entry and the entry is selected, so Enter opens it.
TEST_F(FormTrovaTest, everyShowingSelectsAndFocusesTheFirstEntry)
{
    // The entries go in before the window shows, since it is the showing that selects the first
    // one.
    trova.CreaSeAssente();
    trova.Aggiungi("Beta");
    trova.Aggiungi("Alfa");
    FormTrova& form = Mostrata();
    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    auto* chiudi = form.findChild<QPushButton*>("CommandChiudi");
    // The first round sees the new window, the second the one that Chiudi hid and the end of the
    // first round refilled and showed again.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        // Offscreen, a window shown again is not activated anew: as a
        // window manager would (the real window's story checks that it is).
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(QApplication::focusWidget(), lista);
        EXPECT_EQ(lista->currentRow(), 0);
        ASSERT_EQ(lista->selectedItems().size(), 1);
        EXPECT_EQ(lista->selectedItems().first()->text(), "Alfa");
        voci.clear();
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(voci, std::vector<std::optional<Testo>>{Testo("Alfa")});

        // Down to Beta, Tab to Chiudi, Return: hidden; the next search
        // starts from the first entry again.
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(&form, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), chiudi);
        QTest::keyClick(chiudi, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        trova.Svuota();
        trova.Aggiungi("Beta");
        trova.Aggiungi("Alfa");
        trova.Mostra();
    }
}

// Escape hides the window as Chiudi does, from the list or the button.
TEST_F(FormTrovaTest, escapeHidesTheWindowAndKeepsItsEntries)
{
    trova.CreaSeAssente();
    trova.Aggiungi("Alfa");
    FormTrova& form = Mostrata();
    for (const char* nome : {"ListTrova", "CommandChiudi"}) {
        SCOPED_TRACE(nome);
        // The previous round's Escape hid the window, so each control starts from a visible one.
        trova.Mostra();
        ASSERT_TRUE(form.isVisible());
        auto* controllo = form.findChild<QWidget*>(nome);
        controllo->setFocus();
        QTest::keyClick(controllo, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(Form(), &form);
        EXPECT_EQ(form.findChild<QListWidget*>("ListTrova")->count(), 1);
    }
}

TEST_F(FormTrovaTest, addedTitlesShowDecodedFromWindows1252)
{
    // Bytes 0x80, 0x93 and 0x94 tell Windows-1252 from Latin-1, where they are control codes. The
    // literal is split before "Cuore" because C is a hex digit and would be read as part of the
    // \x93 escape.
    const struct {
        Testo byte;
        QString testo;
    } casi[] = {
        {"Citt\xE0 e campagna", QStringLiteral("Città e campagna")},
        {"\x80 10", QStringLiteral("€ 10")},
        {"\x93"
         "Cuore\x94",
         QStringLiteral("“Cuore”")},
        {"\xC8 gi\xF9", QStringLiteral("È giù")},
        {"", QString()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        FormTrova& form = Creata();
        // Creata hands back the same window each time, so the previous case's entry must go for
        // item 0 to be this one's.
        trova.Svuota();
        trova.Aggiungi(caso.byte);
        ASSERT_EQ(form.findChild<QListWidget*>("ListTrova")->count(), 1);
        EXPECT_EQ(form.findChild<QListWidget*>("ListTrova")->item(0)->text(), caso.testo);
    }
}

// The title with a NUL is built with its length, 4 + 1 + 6 = 11 bytes, as a plain literal would
// stop at "Zero".
TEST_F(FormTrovaTest, doubleClickGivesBackTheEntrysExactBytes)
{
    // Undefined bytes of the code page and the NUL byte must survive too.
    const Testo titoli[] = {
        "I promessi sposi",
        "Citt\xE0",
        "\x80uro",
        "A\x81\x8D\x8F\x90\x9D"
        "B",
        Testo("Zero\0finale", 11),
        "\xFF\xFE",
    };
    FormTrova& form = Mostrata();
    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    for (const Testo& titolo : titoli) {
        SCOPED_TRACE(titolo);
        trova.Svuota();
        trova.Aggiungi("Altro titolo");
        trova.Aggiungi(titolo);
        const QList<QListWidgetItem*> altre = lista->findItems("Altro titolo", Qt::MatchExactly);
        ASSERT_EQ(altre.size(), 1);
        // Sorting may put the title on either side of "Altro titolo", so its row is found by
        // elimination. Searching for its text would make the test depend on how odd bytes are
        // displayed.
        QListWidgetItem* voce = lista->item(lista->row(altre[0]) == 0 ? 1 : 0);
        voci.clear();
        DoppioClic(lista->visualItemRect(voce).center());
        ASSERT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci[0], std::optional<Testo>(titolo));
    }
}

TEST_F(FormTrovaTest, doubleClickOutsideTheEntriesGivesNone)
{
    FormTrova& form = Mostrata();
    QListWidget* lista = form.findChild<QListWidget*>("ListTrova");
    // Three pixels above the viewport's bottom edge, below the two short rows added later.
    const QPoint sottoLeVoci(lista->viewport()->width() / 2, lista->viewport()->height() - 3);

    DoppioClic(sottoLeVoci);
    trova.Aggiungi("Uno");
    trova.Aggiungi("Due");
    DoppioClic(sottoLeVoci);
    lista->setCurrentRow(0);
    // Makes sure the third double-click really starts from a selected entry, which it must not
    // report.
    ASSERT_TRUE(form.VoceSelezionata().has_value());
    DoppioClic(sottoLeVoci);

    // The empty list, the unselected list and the selected one alike.
    ASSERT_EQ(voci.size(), 3u);
    for (const auto& voce : voci)
        EXPECT_FALSE(voce.has_value());
}

TEST_F(FormTrovaTest, commandChiudiHidesTheWindowAndKeepsItsEntries)
{
    FormTrova& form = Mostrata();
    trova.Aggiungi("Uno");
    trova.Aggiungi("Due");
    QTest::mouseClick(form.findChild<QPushButton*>("CommandChiudi"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Form(), &form);

    trova.Mostra();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.findChild<QListWidget*>("ListTrova")->count(), 2);
}

TEST_F(FormTrovaTest, closeBoxDestroysTheWindowAndItsEntries)
{
    FormTrova& prima = Mostrata();
    // With a window already there this must change nothing: same address, and still a single
    // window open.
    trova.CreaSeAssente();
    EXPECT_EQ(Form(), &prima);
    EXPECT_EQ(FinestreAperte("FormTrova").size(), 1);
    trova.Aggiungi("Uno");

    // A QPointer turns null when its object is destroyed, so it can be checked where the reference
    // prima no longer may be used.
    QPointer<FormTrova> vecchia(&prima);
    prima.close();
    EseguiEliminazioni();
    EXPECT_TRUE(vecchia.isNull());
    EXPECT_EQ(Form(), nullptr);

    // The new window starts hidden and empty: "Uno" went with the old one.
    trova.CreaSeAssente();
    FormTrova* nuova = Form();
    ASSERT_NE(nuova, nullptr);
    EXPECT_FALSE(nuova->isVisible());
    EXPECT_EQ(nuova->findChild<QListWidget*>("ListTrova")->count(), 0);
}

TEST_F(FormTrovaTest, closingTheMainWindowEndsTheProgram)
{
    QWidget principale;
    principale.show();
    Mostrata();
    // A zero timer fires once exec is running, so the main window closes inside the loop while the
    // results window is still open.
    QTimer::singleShot(0, &principale, &QWidget::close);
    // Would the results window keep the program alive, this ends the loop.
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guardia.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    // Still running means the loop ended by itself within the 10 seconds, not through the guard's
    // exit(1).
    EXPECT_TRUE(guardia.isActive());
}

} // namespace
} // namespace brenvalo
