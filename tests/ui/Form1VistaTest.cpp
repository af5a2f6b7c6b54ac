// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/BancoForm1.h"

#include "ui/FormTrova.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace brenvalo;

namespace {

// Checks the display states of the main window on the BancoForm1 fixture: which controls show,
// where the keyboard goes and in what order Tab walks. Stati holds the expected visibility per
// state; tests change state through the model's ImpostaVista and then read the real widgets, found
// by object name. Tab tests compare the walk recorded by GiroDelFocus with a list joined by Poi.
// The focus checks read QApplication::focusWidget(), which is null unless a window of the program
// is active.
struct Visibilita {
    StatoVista vista;
    // The first flag covers the frames and boxes that browsing and inserting share, the other two
    // the buttons that belong to one state alone.
    bool pannello, scorrimento, inserimento;
};

// Two tests loop over this table, so a new state is covered only once it has a row here.
const Visibilita Stati[] = {
    {VistaNascosta, false, false, false},
    {VistaScorrimento, true, true, false},
    {VistaInserimento, true, false, true},
};

using Form1Vista = BancoForm1;

TEST_F(Form1Vista, startsWithOnlyTheBackgroundPictureVisible)
{
    EXPECT_EQ(modello().Vista(), VistaNascosta);
    EXPECT_EQ(modello().Modalita, ModoNessuno);
    EXPECT_FALSE(modello().Modificato);
    EXPECT_EQ(modello().NomeFile, "Brenvalo.Dat");
    EXPECT_EQ(schedario().NumeroRecord(), 0);
    EXPECT_TRUE(Controllo("Picture1")->isVisible());
    // Direct children are enough: isVisible() is false for a widget with a hidden ancestor.
    for (QWidget* figlio :
         Controllo("Picture1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(figlio->objectName().toStdString());
        EXPECT_FALSE(figlio->isVisible());
    }
    // Building the window must not have called the services, so no message or question comes up at
    // the start.
    EXPECT_TRUE(servizi.Chiamate.empty());
}

TEST_F(Form1Vista, eachDisplayStateShowsTheThreeGroupsWhole)
{
    // Every state from every state: a group left over from the one before
    // would show up here.
    for (const Visibilita& prima : Stati) {
        // Three states give nine pairs, a state followed by itself included.
        for (const Visibilita& s : Stati) {
            SCOPED_TRACE(testing::Message() << prima.vista << " -> " << s.vista);
            // The first call only sets the starting point; the second is the change under test.
            modello().ImpostaVista(prima.vista);
            modello().ImpostaVista(s.vista);
            for (const char* nome : {"Frame1", "Frame2", "Frame3", "TextAutore", "LabelAutore",
                                     "TextNote", "TextClasse"})
                EXPECT_EQ(Controllo(nome)->isVisible(), s.pannello) << nome;
            for (const char* nome : {"CommandPrec", "CommandSucc", "CommandElimina"})
                EXPECT_EQ(Controllo(nome)->isVisible(), s.scorrimento) << nome;
            for (const char* nome : {"CommandOk", "CommandCancella"})
                EXPECT_EQ(Controllo(nome)->isVisible(), s.inserimento) << nome;
        }
    }
}

TEST_F(Form1Vista, changingTheDisplayStateRunsNoFieldBoxHandler)
{
    Carica({"Alfa", "Beta"});
    MostraScheda(2);
    // Starts from a known false, so a true at the end can only come from the changes of state.
    modello().Modificato = false;
    for (const Visibilita& s : Stati)
        modello().ImpostaVista(s.vista);
    EXPECT_FALSE(modello().Modificato);
    // The stored author is read as well, since a box handler could write to the record and not
    // only raise the flag.
    EXPECT_EQ(schedario().TestoDi(2, Campo::Autore), "Beta");
}

// Notes the focused control before each Tab, so the list begins with primo and the place the last
// Tab reaches is not in it. Each step needs a focused widget.
std::vector<std::string> GiroDelFocus(QWidget* primo, int passi)
{
    primo->setFocus();
    std::vector<std::string> nomi;
    for (int i = 0; i < passi; ++i) {
        nomi.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return nomi;
}

// The eleven boxes come in the same order in both visible states; a test adds only the buttons of
// its state.
const std::vector<std::string> CampiInOrdine = {
    "TextCollocazione", "TextAutore", "TextTitolo", "TextCasaEditrice",
    "TextAnno",         "TextGenere", "TextNote",   "TextDataPrestito",
    "TextDataRientro",  "TextAlunno", "TextClasse",
};

// Both lists are taken by value, so the shared CampiInOrdine stays as it is.
std::vector<std::string> Poi(std::vector<std::string> nomi, std::vector<std::string> altri)
{
    nomi.insert(nomi.end(), altri.begin(), altri.end());
    return nomi;
}

// Shown, the panel takes the keyboard at its first box, wherever it was: in
// another box, on a button, on the menu bar.
TEST_F(Form1Vista, theShownPanelTakesTheKeyboardAtItsFirstShownControl)
{
    modello().ImpostaVista(VistaInserimento);
    EXPECT_EQ(QApplication::focusWidget(), Controllo("TextCollocazione"));

    for (const char* nome : {"TextAnno", "CommandOk"}) {
        SCOPED_TRACE(nome);
        Controllo(nome)->setFocus();
        modello().ImpostaVista(VistaScorrimento);
        EXPECT_EQ(QApplication::focusWidget(), Controllo("TextCollocazione"));
        // Back to inserting, where CommandOk shows and can take the focus in the next round.
        modello().ImpostaVista(VistaInserimento);
    }
    form1().menuBar()->setFocus();
    modello().ImpostaVista(VistaScorrimento);
    EXPECT_EQ(QApplication::focusWidget(), Controllo("TextCollocazione"));
}

// A new record starts at its first box, also where a control still in view
// had the keyboard.
TEST_F(Form1Vista, inserisciPutsTheKeyboardInTheFirstBoxWhereverItWas)
{
    struct Caso {
        StatoVista vista;
        const char* attuale;
    };
    // A box and a button for each visible state; CommandSucc is hidden by the change, TextTitolo
    // stays in view.
    const Caso casi[] = {
        {VistaScorrimento, "TextTitolo"},
        {VistaScorrimento, "CommandSucc"},
        {VistaInserimento, "TextNote"},
        {VistaInserimento, "CommandCancella"},
    };
    Carica({"Alfa"});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.attuale);
        // Nothing typed, so Inserisci has nothing to ask.
        schedario().ImpostaRecordCorrente(0);
        modello().SvuotaCampi();
        modello().ImpostaVista(c.vista);
        if (c.vista == VistaScorrimento)
            MostraScheda(1);
        Controllo(c.attuale)->setFocus();
        // Without this premise the final check could pass with the keyboard already in the first
        // box.
        ASSERT_EQ(QApplication::focusWidget(), Controllo(c.attuale));

        // The shortcut goes to the focused control, so it has to work from there too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);

        EXPECT_EQ(modello().Vista(), VistaInserimento);
        EXPECT_EQ(QApplication::focusWidget(), Controllo("TextCollocazione"));
    }
}

TEST_F(Form1Vista, tabWalksTheBoxesThenTheShownButtonsAndWrapsAround)
{
    modello().ImpostaVista(VistaInserimento);
    // 11 boxes, 2 buttons and the return to the first box make 14 steps.
    EXPECT_EQ(GiroDelFocus(Controllo("TextCollocazione"), 14),
              Poi(CampiInOrdine, {"CommandOk", "CommandCancella", "TextCollocazione"}));

    modello().ImpostaVista(VistaScorrimento);
    // Browsing has 3 buttons, hence 11 + 3 + 1 = 15 steps.
    EXPECT_EQ(
        GiroDelFocus(Controllo("TextCollocazione"), 15),
        Poi(CampiInOrdine, {"CommandPrec", "CommandSucc", "CommandElimina", "TextCollocazione"}));
}

// Ok hides the panel with its buttons: the keyboard leaves the hidden
// control it was on for the window itself, wherever it was.
TEST_F(Form1Vista, okLeavesTheKeyboardOnTheWindowNotOnAHiddenControl)
{
    for (const char* nome : {"TextNote", "CommandOk", "CommandCancella"}) {
        SCOPED_TRACE(nome);
        // The Ok of the round before hid the panel, so each round opens it again.
        QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
        Controllo(nome)->setFocus();
        // click() does not move the focus as a mouse press could, so the keyboard is still on the
        // named control when the panel hides.
        Controllo<QPushButton>("CommandOk")->click();
        ASSERT_EQ(modello().Vista(), VistaNascosta);
        EXPECT_EQ(QApplication::focusWidget(), &form1())
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

// A window that closes while active gives the keyboard back to the main
// window, onto a control that shows: Escape in the results after Trova hid
// the panel, Chiudi after a browse.
TEST_F(Form1Vista, theMainWindowTakesTheKeyboardBackOnAShownControl)
{
    Carica({"Alfa"});
    struct Caso {
        StatoVista vista;
        QWidget* attesa;
        bool escape;
    };
    const Caso casi[] = {
        {VistaNascosta, &form1(), true},
        {VistaScorrimento, Controllo("TextAutore"), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vista);
        modello().ImpostaVista(VistaScorrimento);
        MostraScheda(1);
        modello().ImpostaVista(c.vista);
        // In the hidden case this box is not in view, and the keyboard must not end up on it.
        Controllo("TextAutore")->setFocus();
        FormTrova trova;
        trova.Aggiungi("T1");
        trova.Mostra();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&trova));
        if (c.escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            trova.findChild<QPushButton*>("CommandChiudi")->click();
        ASSERT_FALSE(trova.isVisible());
        // Activation comes through the event loop, so the focus is read only after it has arrived.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
        EXPECT_EQ(QApplication::focusWidget(), c.attesa);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    }
}

} // namespace
