// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/BancoForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace brenvalo;

namespace {

// Plays a user at the main window's menus, shortcuts and buttons, and checks what follows in the
// catalogue, in the model's view state and in the calls recorded by the fake services. The window,
// model, catalogue and services come from the BancoForm1 fixture, under the alias Form1Menu or
// through a parameterised subclass. Expected menus and shortcuts are held in tables that the tests
// walk, so a new entry is a new row. Answers to questions must be queued in servizi before the key
// or click that raises them, because the command asks while that input is being handled. The
// recorded calls pile up in servizi.Chiamate, so a test that compares them after several steps
// either clears the list or expects the whole sequence.
struct Voce {
    const char* nome;
    const char* didascalia; // nullptr: a separator
    // Goes through QString::fromLatin1 and then QKeySequence's string constructor, so it must stay
    // within Latin-1 and spell the keys as Qt does, "Ctrl+N" for instance.
    const char* tasti;
};

struct Menu {
    const char* nome;
    const char* didascalia;
    // In menu order with the separators counted, since QMenu::actions() returns those too: File
    // has nine entries, two of them separators.
    std::vector<Voce> voci;
};

// The order is that of the menu bar, because the test pairs row m with the bar's action m. The
// ampersands are compared as part of the captions, so moving one changes the mnemonic and fails
// the test: "Stru&menti" is what makes Alt+M open that menu.
const Menu MenuAttesi[] = {
    {"mnuFile",
     "&File",
     {{"mnuFileNuovo", "&Nuovo", "Ctrl+N"},
      {"mnuFileApri", "&Apri", "Ctrl+A"},
      {"separatore1", nullptr, ""},
      {"mnuFileSalva", "&Salva", "Ctrl+S"},
      {"mnuFileSalvaConNome", "Salva con nome", ""},
      {"mnuFileEsporta", "Esporta…", ""},
      {"separatore2", nullptr, ""},
      {"mnuFileStampa", "Stam&pa", "Ctrl+P"},
      {"mnuFileEsci", "&Esci", "Ctrl+E"}}},
    {"mnuStrumenti",
     "Stru&menti",
     {{"mnuStrumentiVisualizza", "&Visualizza", "Ctrl+V"},
      {"mnuStrumentiInserisci", "&Inserisci", "Ctrl+I"},
      {"mnuStrumentiTrova", "&Trova", "Ctrl+T"},
      {"mnuStrumentiPrestiti", "&Prestiti", "Ctrl+R"}}},
};

using Form1Menu = BancoForm1;

TEST_F(Form1Menu, menuBarHoldsFileStrumentiAndTheBareAboutEntry)
{
    const QList<QAction*> barra = form1().menuBar()->actions();
    // Fatal on a mismatch, because the code below indexes the bar up to 2: the two menus of the
    // table, then the About entry.
    ASSERT_EQ(barra.size(), 3);
    for (std::size_t m = 0; m < std::size(MenuAttesi); ++m) {
        const Menu& atteso = MenuAttesi[m];
        SCOPED_TRACE(atteso.nome);
        QMenu* menu = barra[qsizetype(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), atteso.nome);
        EXPECT_EQ(menu->title(), atteso.didascalia);

        const QList<QAction*> voci = menu->actions();
        // Stops before voci[i] could run past the end when the menu has fewer entries than its row
        // in the table.
        ASSERT_EQ(std::size_t(voci.size()), atteso.voci.size());
        for (std::size_t i = 0; i < atteso.voci.size(); ++i) {
            const Voce& v = atteso.voci[i];
            SCOPED_TRACE(v.nome);
            QAction* azione = voci[qsizetype(i)];
            EXPECT_EQ(azione->objectName(), v.nome);
            EXPECT_EQ(azione->isSeparator(), v.didascalia == nullptr);
            if (v.didascalia) {
                EXPECT_EQ(azione->text(), v.didascalia);
            }
            EXPECT_EQ(azione->shortcut(), QKeySequence(QString::fromLatin1(v.tasti)));
            EXPECT_TRUE(azione->isEnabled());
            EXPECT_TRUE(azione->isVisible());
        }
    }
    QAction* about = barra[2];
    EXPECT_EQ(about->objectName(), "mnuAbout");
    EXPECT_EQ(about->text(), "&?");
    // With no menu attached, choosing the entry triggers the action itself instead of opening a
    // popup.
    EXPECT_EQ(about->menu(), nullptr);
    EXPECT_TRUE(about->isEnabled());
}

// A shortcut pressed while a field box holds the focus runs its menu
// command, even where the box has a key binding of its own for it.
struct Scorciatoia {
    // Also becomes the last part of the GoogleTest case name, so it must be unique in the table
    // and hold only letters, digits or underscores.
    const char* nome;
    QKeyCombination tasti;
    // Queues what the fake services will reply; it runs just before the key is pressed.
    std::function<void(ServiziFinti&)> risposte;
    // Calls expected on the services; each entry is matched as a prefix.
    std::vector<std::string> chiamate;
    // The test starts in VistaInserimento, so that value here means the command left the display
    // alone, while VistaNascosta means it hid the entry boxes.
    StatoVista vistaDopo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scorciatoia. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Scorciatoia& s, std::ostream* uscita)
{
    *uscita << s.nome;
}

// BancoForm1 already brings in testing::Test, hence WithParamInterface: TestWithParam would add a
// second Test base.
class Form1Scorciatoie : public BancoForm1, public testing::WithParamInterface<Scorciatoia> {};

TEST_P(Form1Scorciatoie, runTheMenuCommandFromAFocusedFieldBox)
{
    const Scorciatoia& s = GetParam();
    // The entry display, the catalogue unmodified.
    modello().ImpostaVista(VistaInserimento);
    // A line edit has its own meaning for some of these keys, such as paste for Ctrl+V and select
    // all for Ctrl+A, which makes it the hard case for a menu shortcut.
    auto* autore = Controllo<QLineEdit>("TextAutore");
    autore->setFocus();
    // Gives a paste something to insert: if the box took Ctrl+V, this word would show up in the
    // text check at the end.
    QGuiApplication::clipboard()->setText("incollato");
    s.risposte(servizi);

    QTest::keyClick(autore, s.tasti.key(), s.tasti.keyboardModifiers());

    // Equal sizes make the indexing below valid, and they also prove the absence of calls: for
    // Salva the expected list is empty, so the loop checks nothing and this line does the work.
    ASSERT_EQ(servizi.Chiamate.size(), s.chiamate.size());
    for (std::size_t i = 0; i < s.chiamate.size(); ++i)
        EXPECT_EQ(servizi.Chiamate[i].substr(0, s.chiamate[i].size()), s.chiamate[i]);
    EXPECT_EQ(modello().Vista(), s.vistaDopo);
    // Neither pasted nor selected nor moved by the box's own bindings.
    EXPECT_EQ(autore->text(), "");
    EXPECT_FALSE(autore->hasSelectedText());
}

const auto Nessuna = [](ServiziFinti&) {};
// For commands that show a message box with a single OK button.
const auto Ok = [](ServiziFinti& f) { f.Risposte.push_back(RispostaOk); };

// A row may give a whole call or just its start. "ShowOpen(" compares the first nine characters,
// so the dialog's arguments are left open, while the MostraMessaggio rows pin text, icon, buttons
// and title.
INSTANTIATE_TEST_SUITE_P(
    Tutte, Form1Scorciatoie,
    testing::Values(
        Scorciatoia{"Visualizza",
                    Qt::CTRL | Qt::Key_V,
                    Ok,
                    {"MostraMessaggio(\"Non esistono dati da visualizzare\", IconaAvviso, "
                     "PulsanteOk, \"Visualizza\")"},
                    VistaInserimento},
        Scorciatoia{"Apri",
                    Qt::CTRL | Qt::Key_A,
                    [](ServiziFinti& f) { f.AnnullaDialogo(); },
                    {"ShowOpen("},
                    VistaNascosta},
        Scorciatoia{"Esci",
                    Qt::CTRL | Qt::Key_E,
                    [](ServiziFinti& f) { f.Risposte.push_back(RispostaNo); },
                    {"MostraMessaggio(\"Sei sicuro di voler uscire?\", IconaDomanda, "
                     "PulsantiSiNo, \"Esci\")"},
                    VistaInserimento},
        Scorciatoia{"Nuovo", Qt::CTRL | Qt::Key_N, Nessuna, {"SegnaleAcustico"}, VistaNascosta},
        Scorciatoia{
            "Inserisci", Qt::CTRL | Qt::Key_I, Nessuna, {"SegnaleAcustico"}, VistaInserimento},
        Scorciatoia{"Trova",
                    Qt::CTRL | Qt::Key_T,
                    [](ServiziFinti& f) { f.Testi.push_back(""); },
                    {"ChiediTesto(\"Inserisci una parola\", \"Trova\")"},
                    VistaNascosta},
        Scorciatoia{"Stampa",
                    Qt::CTRL | Qt::Key_P,
                    Ok,
                    {"MostraMessaggio(\"Non è stato selezionato alcun record\", IconaErrore, "
                     "PulsanteOk, \"Errore\")"},
                    VistaInserimento},
        Scorciatoia{"Salva", Qt::CTRL | Qt::Key_S, Nessuna, {}, VistaInserimento}),
    [](const testing::TestParamInfo<Scorciatoia>& info) { return info.param.nome; });

// Looks an entry up by its accessible name, which comes without the mnemonic's ampersand:
// "Visualizza" finds the action captioned "&Visualizza". Returns nullptr when the menu has no
// accessible interface or no child has that name.
QAccessibleInterface* VoceAccessibile(QMenu* menu, const QString& nome)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; interfaccia && i < interfaccia->childCount(); ++i)
        if (interfaccia->child(i)->text(QAccessible::Name) == nome)
            return interfaccia->child(i);
    return nullptr;
}

// An accessibility client's press of a menu item returns before the command
// runs: a command that opens a modal box would hold the reply until the box
// closed. The command then runs whole, once.
TEST_F(Form1Menu, aMenuItemsAccessiblePressReturnsBeforeItsCommandRuns)
{
    // Queued now although the command runs later, when the posted events are delivered.
    servizi.Risposte.push_back(RispostaOk);
    QAccessibleInterface* visualizza =
        VoceAccessibile(form1().findChild<QMenu*>("mnuStrumenti"), "Visualizza");
    ASSERT_NE(visualizza, nullptr);
    ASSERT_NE(visualizza->actionInterface(), nullptr);

    visualizza->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Still empty here: the press has returned and the command has not begun.
    EXPECT_TRUE(servizi.Chiamate.empty());

    // Delivers the posted events, among them the one that runs the command, without entering an
    // event loop.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(servizi.Chiamate,
              std::vector<std::string>{"MostraMessaggio(\"Non esistono dati da visualizzare\", "
                                       "IconaAvviso, PulsanteOk, \"Visualizza\")"});
    EXPECT_EQ(modello().Modalita, ModoVisualizza);
}

// Alt+M, V, as a keyboard user chooses it: the record shows and the next
// letters go into its first box, not to the menu bar.
TEST_F(Form1Menu, visualizzaChosenFromTheMenuByKeysLeavesTheKeyboardInTheFirstBox)
{
    Carica({"Alfa"});
    // Alt+M is the mnemonic in "Stru&menti".
    QTest::keyClick(&form1(), Qt::Key_M, Qt::AltModifier);
    auto* strumenti = form1().findChild<QMenu*>("mnuStrumenti");
    // The next key is sent to the popup itself, so it has to be on screen first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strumenti->isVisible(); }));
    QTest::keyClick(strumenti, Qt::Key_V);
    EXPECT_TRUE(QTest::qWaitFor([&] { return modello().Vista() == VistaScorrimento; }));
    EXPECT_EQ(QApplication::focusWidget(), Controllo("TextCollocazione"));

    // Typed into whichever widget holds the focus, as a real keyboard would do; the letter must
    // then reach record 1 in the catalogue.
    QTest::keyClicks(QApplication::focusWidget(), "B");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Collocazione), "B");
}

TEST_F(Form1Menu, ctrlVInAFieldBoxShowsTheFirstRecordInsteadOfPasting)
{
    // The checks below count on titles numbered by position: Alfa has T1 and Beta has T2.
    Carica({"Alfa", "Beta"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(2);
    // Cleared by hand, so that a true at the end could come only from the shortcut.
    modello().Modificato = false;
    auto* titolo = Controllo<QLineEdit>("TextTitolo");
    titolo->setFocus();
    QGuiApplication::clipboard()->setText("incollato");

    QTest::keyClick(titolo, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(schedario().RecordCorrente(), 1);
    EXPECT_EQ(titolo->text(), "T1");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Titolo), "T1");
    // A paste into the box would have changed the title of record 2, the one on display when the
    // key was pressed.
    EXPECT_EQ(schedario().TestoDi(2, Campo::Titolo), "T2");
    EXPECT_FALSE(modello().Modificato);
}

TEST_F(Form1Menu, ctrlSWritesTheDataFileInTheWorkingFolder)
{
    Carica({"Alfa"});
    // Set by hand, so that the flag turning false shows the save took place.
    modello().Modificato = true;
    QTest::keyClick(&form1(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(cartella() + "/Brenvalo.Dat")));
    EXPECT_FALSE(modello().Modificato);
    EXPECT_TRUE(servizi.Chiamate.empty());
}

TEST_F(Form1Menu, buttonsRunTheirRecordCommands)
{
    Carica({"Alfa", "Beta", "Gamma"});
    QTest::keyClick(&form1(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(schedario().RecordCorrente(), 1);

    QTest::mouseClick(Controllo("CommandSucc"), Qt::LeftButton);
    EXPECT_EQ(schedario().RecordCorrente(), 2);
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "Beta");
    QTest::mouseClick(Controllo("CommandPrec"), Qt::LeftButton);
    EXPECT_EQ(schedario().RecordCorrente(), 1);

    // Elimina asks for confirmation, so the yes must be waiting before the click.
    servizi.Risposte.push_back(RispostaSi);
    QTest::mouseClick(Controllo("CommandElimina"), Qt::LeftButton);
    EXPECT_EQ(schedario().NumeroRecord(), 2);
    // With Alfa deleted, Beta moves up to position 1 and is shown at once.
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "Beta");

    QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClicks(Controllo("TextAutore"), "Delta");
    QTest::mouseClick(Controllo("CommandCancella"), Qt::LeftButton);
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "");
    QTest::keyClicks(Controllo("TextAutore"), "Alba");
    QTest::mouseClick(Controllo("CommandOk"), Qt::LeftButton);
    // Two records were left after the deletion and OK adds one. Delta, wiped by Cancella, leaves
    // no trace; Alba is stored at position 1.
    EXPECT_EQ(schedario().NumeroRecord(), 3);
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alba");
    EXPECT_EQ(modello().Vista(), VistaNascosta);
}

// Return and the keypad's Enter press the focused button, as Space does.
TEST_F(Form1Menu, enterPressesTheFocusedButton)
{
    // Qt reports the keypad's Enter as a key of its own with KeypadModifier set, so both are
    // reproduced here.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> invii[] = {{Qt::Key_Return, Qt::NoModifier},
                                                               {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [tasto, modificatori] : invii) {
        SCOPED_TRACE(tasto == Qt::Key_Return ? "Return" : "Enter");
        // The first pass leaves Alba, Beta and Gamma behind; emptying the catalogue lets the
        // counts 3, 2 and 3 hold for the second key too.
        schedario().Svuota();
        Carica({"Alfa", "Beta", "Gamma"});
        QTest::keyClick(&form1(), Qt::Key_V, Qt::ControlModifier);
        // The init captures copy the structured bindings into ordinary variables, since C++17 does
        // not let a lambda capture the bindings themselves.
        auto premi = [&, tasto = tasto, modificatori = modificatori](const char* nome) {
            Controllo(nome)->setFocus();
            QTest::keyClick(Controllo(nome), tasto, modificatori);
        };

        premi("CommandSucc");
        EXPECT_EQ(schedario().RecordCorrente(), 2);
        premi("CommandPrec");
        EXPECT_EQ(schedario().RecordCorrente(), 1);
        servizi.Risposte.push_back(RispostaSi);
        premi("CommandElimina");
        EXPECT_EQ(schedario().NumeroRecord(), 2);

        QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
        QTest::keyClicks(Controllo("TextAutore"), "Delta");
        premi("CommandCancella");
        EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "");
        QTest::keyClicks(Controllo("TextAutore"), "Alba");
        premi("CommandOk");
        EXPECT_EQ(schedario().NumeroRecord(), 3);
        EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alba");
        EXPECT_EQ(modello().Vista(), VistaNascosta);
        // An answer left over would mean that Elimina was carried out without asking.
        EXPECT_EQ(servizi.RisposteAvanzate(), "");
    }
}

// Searches the application's top-level widgets by object name. The visibility check matters
// because a closed window may still exist and be listed; nullptr means that no such window is
// showing.
QWidget* FinestraAperta(const char* nome)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->objectName() == nome && finestra->isVisible())
            return finestra;
    }
    return nullptr;
}

// Double-clicks the results list's only entry, which must be the title.
void DoppioClicSullUnicaVoce(QWidget* formTrova, const QString& titolo)
{
    auto* lista = formTrova->findChild<QListWidget*>("ListTrova");
    // A failed ASSERT in a helper leaves only the helper: the calling test goes on with its own
    // checks.
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 1);
    QListWidgetItem* voce = lista->item(0);
    EXPECT_EQ(voce->text(), titolo);
    lista->setCurrentItem(voce);
    // Item views take mouse events on their viewport, and visualItemRect gives the row's place in
    // the viewport's coordinates.
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
}

TEST_F(Form1Menu, aDoubleClickedSearchResultShowsItsRecordInTheMainWindow)
{
    Carica({"Alfa", "Beta", "Gamma"});
    // The reply to the search prompt. Lower-case "bet" must find the author Beta, so the search
    // ignores case and accepts part of a word.
    servizi.Testi.push_back("bet");
    QTest::keyClick(&form1(), Qt::Key_T, Qt::ControlModifier);

    QWidget* formTrova = FinestraAperta("FormTrova");
    ASSERT_NE(formTrova, nullptr);
    DoppioClicSullUnicaVoce(formTrova, "T2");

    EXPECT_EQ(schedario().RecordCorrente(), 2);
    EXPECT_EQ(modello().Vista(), VistaScorrimento);
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "Beta");
    // The results window stays open after a choice, so another result can be picked.
    EXPECT_TRUE(formTrova->isVisible());
}

// A record being typed: each command that would throw it away asks first,
// and No keeps it in the entry display.
TEST_F(Form1Menu, aRecordBeingTypedIsKeptWhenItsQuestionIsAnsweredNo)
{
    // Pairs a shortcut with the title that its question must carry, so the check also tells which
    // command asked.
    const std::pair<QKeyCombination, const char*> comandi[] = {
        {Qt::CTRL | Qt::Key_V, "Visualizza"}, {Qt::CTRL | Qt::Key_I, "Inserisci"},
        {Qt::CTRL | Qt::Key_N, "Nuovo"},      {Qt::CTRL | Qt::Key_A, "Apri"},
        {Qt::CTRL | Qt::Key_T, "Trova"},
    };
    Carica({"Alfa"});
    QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
    auto* collocazione = Controllo<QLineEdit>("TextCollocazione");
    QTest::keyClicks(collocazione, "Z9");

    // The passes share one typed record: a No leaves display and text as they were, which is the
    // starting state the next shortcut needs.
    for (const auto& [tasti, titolo] : comandi) {
        SCOPED_TRACE(titolo);
        servizi.Chiamate.clear();
        servizi.Risposte.push_back(RispostaNo);
        QTest::keyClick(collocazione, tasti.key(), tasti.keyboardModifiers());
        EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{DomandaScarto(titolo)});
        EXPECT_EQ(modello().Vista(), VistaInserimento);
        EXPECT_EQ(collocazione->text(), "Z9");
    }

    // The kept record must also remain usable: OK stores it beside Alfa, making two, and it is
    // found at position 1.
    QTest::mouseClick(Controllo("CommandOk"), Qt::LeftButton);
    EXPECT_EQ(schedario().NumeroRecord(), 2);
    EXPECT_EQ(schedario().TestoDi(1, Campo::Collocazione), "Z9");
}

TEST_F(Form1Menu, aDoubleClickedResultAsksBeforeReplacingARecordBeingTyped)
{
    Carica({"Alfa", "Beta"});
    servizi.Testi.push_back("bet");
    // The search comes before the typing, so that its results window is already open when the new
    // record is begun.
    QTest::keyClick(&form1(), Qt::Key_T, Qt::ControlModifier);
    QWidget* formTrova = FinestraAperta("FormTrova");
    ASSERT_NE(formTrova, nullptr);
    QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClicks(Controllo("TextAutore"), "Nuovo");
    // Drops the search prompt's call, so the final comparison sees just the two questions.
    servizi.Chiamate.clear();

    servizi.Risposte.push_back(RispostaNo);
    DoppioClicSullUnicaVoce(formTrova, "T2");
    EXPECT_EQ(modello().Vista(), VistaInserimento);
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "Nuovo");

    servizi.Risposte.push_back(RispostaSi);
    DoppioClicSullUnicaVoce(formTrova, "T2");
    EXPECT_EQ(modello().Vista(), VistaScorrimento);
    EXPECT_EQ(Controllo<QLineEdit>("TextAutore")->text(), "Beta");
    // The parentheses select the count constructor: two equal questions, one for the No and one
    // for the Si.
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>(2, DomandaScarto("Trova")));
}

TEST_F(Form1Menu, clickingTheQuestionMarkOpensTheAboutBox)
{
    QMenuBar* barra = form1().menuBar();
    QAction* about = form1().findChild<QAction*>("mnuAbout");
    ASSERT_NE(about, nullptr);
    // A real click at the entry's place in the bar, rather than a call to trigger(), so the bar's
    // own mouse handling is tested as well.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(about).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return FinestraAperta("FormInformazioni") != nullptr; }));
    EXPECT_TRUE(servizi.Chiamate.empty());
}

TEST_F(Form1Menu, closingAnUnmodifiedCatalogueAsksNothing)
{
    Carica({"Alfa"});
    // QWidget::close() returns whether the window accepted the close event.
    EXPECT_TRUE(form1().close());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(servizi.Chiamate.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(cartella() + "/Brenvalo.Dat")));
}

TEST_F(Form1Menu, closingWithUnsavedChangesAsksAndMayStayOpen)
{
    const std::string domanda = "MostraMessaggio(\"Vuoi salvare prima di uscire?\", IconaDomanda, "
                                "PulsantiSiNoAnnulla, \"Esci\")";
    Carica({"Alfa"});
    modello().Modificato = true;

    // Annulla makes the window refuse its close event, so close() returns false and the same
    // window can be closed again below.
    servizi.Risposte.push_back(RispostaAnnulla);
    EXPECT_FALSE(form1().close());
    EXPECT_TRUE(form1().isVisible());

    // No closes without saving, which is why the data file must still be absent at the end.
    servizi.Risposte.push_back(RispostaNo);
    EXPECT_TRUE(form1().close());
    EXPECT_FALSE(form1().isVisible());
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(servizi.Chiamate, (std::vector<std::string>{domanda, domanda}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(cartella() + "/Brenvalo.Dat")));
}

} // namespace
