// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Annuncio.h"
#include "tests/support/qt/BancoForm1.h"
#include "ui/FormInformazioni.h"
#include "ui/FormTrova.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <vector>

using namespace brenvalo;

namespace {

QAccessibleInterface* Interfaccia(QObject* oggetto)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    if (!interfaccia)
        throw std::runtime_error("no accessible interface");
    return interfaccia;
}

QString Nome(QObject* oggetto)
{
    return Interfaccia(oggetto)->text(QAccessible::Name);
}

// The objects that the accessibility layer reports as labelling the control.
QList<QObject*> Etichette(QObject* controllo)
{
    QList<QObject*> etichette;
    for (const auto& [interfaccia, relazione] :
         Interfaccia(controllo)->relations(QAccessible::Label))
        etichette.append(interfaccia->object());
    return etichette;
}

struct Casella {
    const char* nome;
    const char* etichetta; // the label, or the frame for TextNote
    const char* didascalia;
};

const Casella Caselle[] = {
    {"TextCollocazione", "LabelCollocazione", "COLLOCAZIONE"},
    {"TextAutore", "LabelAutore", "AUTORE"},
    {"TextTitolo", "LabelTitolo", "TITOLO"},
    {"TextCasaEditrice", "LabelCasaEditrice", "CASA EDITRICE"},
    {"TextAnno", "LabelAnno", "ANNO"},
    {"TextGenere", "LabelGenere", "GENERE"},
    {"TextDataPrestito", "LabelDataPrestito", "DATA PRESTITO"},
    {"TextDataRientro", "LabelDataRientro", "DATA RIENTRO"},
    {"TextAlunno", "LabelAlunno", "ALUNNO"},
    {"TextClasse", "LabelClasse", "CLASSE"},
    {"TextNote", "Frame3", "Note"},
};

using Accessibilita = BancoForm1;

TEST_F(Accessibilita, everyFieldBoxIsNamedAndLabelledByItsCaption)
{
    modello().ImpostaVista(VistaInserimento);
    for (const Casella& c : Caselle) {
        SCOPED_TRACE(c.nome);
        QWidget* casella = Controllo(c.nome);
        EXPECT_EQ(Interfaccia(casella)->role(), QAccessible::EditableText);
        EXPECT_EQ(Nome(casella), QString::fromUtf8(c.didascalia));
        EXPECT_TRUE(Etichette(casella).contains(Controllo(c.etichetta)));
    }
}

TEST_F(Accessibilita, aLabelNamesOnlyItsOwnBox)
{
    // LabelAutore shares Frame1 with five other boxes.
    for (const char* nome : {"TextCollocazione", "TextTitolo", "TextGenere"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(Etichette(Controllo(nome)).contains(Controllo("LabelAutore")));
    }
}

TEST_F(Accessibilita, theNameStaysWhileTheBoxShowsARecord)
{
    Carica({"Rossi"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    EXPECT_EQ(Nome(Controllo("TextAutore")), "AUTORE");
    EXPECT_EQ(Interfaccia(Controllo("TextAutore"))->text(QAccessible::Value), "Rossi");
}

TEST_F(Accessibilita, buttonsAreNamedByTheirCaptions)
{
    modello().ImpostaVista(VistaScorrimento);
    const std::pair<const char*, const char*> pulsanti[] = {
        {"CommandPrec", "Prec"}, {"CommandSucc", "Succ"},         {"CommandElimina", "Elimina"},
        {"CommandOk", "Ok"},     {"CommandCancella", "Cancella"},
    };
    for (const auto& [nome, didascalia] : pulsanti) {
        SCOPED_TRACE(nome);
        QAccessibleInterface* pulsante = Interfaccia(Controllo<QPushButton>(nome));
        EXPECT_EQ(pulsante->role(), QAccessible::Button);
        EXPECT_EQ(pulsante->text(QAccessible::Name), QString::fromUtf8(didascalia));
    }
}

// Orca builds the line it speaks from the box's line and its attribute
// runs: both must span the whole text, or the last character goes unsaid
// ("NAR " for "NAR 4"), as with Qt 6.4's own box, whose runs are empty.
TEST_F(Accessibilita, aFieldBoxIsReadWholeByItsLineAndItsAttributeRuns)
{
    const std::pair<const char*, QString> caselle[] = {
        {"TextCollocazione", "NAR 4"},
        {"TextAnno", "1900"},
        {"TextTitolo", QString::fromUtf8("Città e là")},
        {"TextNote", "x y z"},
    };
    modello().ImpostaVista(VistaInserimento);
    for (const auto& [nome, testo] : caselle) {
        SCOPED_TRACE(nome);
        auto* casella = Controllo<QLineEdit>(nome);
        casella->setText(testo);
        QAccessibleTextInterface* t = Interfaccia(casella)->textInterface();
        ASSERT_NE(t, nullptr);
        const int n = int(testo.size());
        ASSERT_EQ(t->characterCount(), n);
        EXPECT_EQ(t->text(0, n), testo);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            int inizio = -2, fine = -2;
            t->attributes(i, &inizio, &fine);
            EXPECT_EQ(inizio, 0);
            EXPECT_EQ(fine, n);
            for (const auto tipo : {QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
                EXPECT_EQ(t->textAtOffset(i, tipo, &inizio, &fine), testo);
                EXPECT_EQ(inizio, 0);
                EXPECT_EQ(fine, n);
            }
            EXPECT_EQ(t->textBeforeOffset(i, QAccessible::LineBoundary, &inizio, &fine), "");
            EXPECT_EQ(t->textAfterOffset(i, QAccessible::LineBoundary, &inizio, &fine), "");
        }
        // Words stay Qt's.
        int inizio = 0, fine = 0;
        EXPECT_EQ(t->textAtOffset(0, QAccessible::WordBoundary, &inizio, &fine),
                  testo.section(u' ', 0, 0));
        // The caret and the selection as the box has them.
        casella->setSelection(1, 2);
        EXPECT_EQ(t->selectionCount(), 1);
        t->selection(0, &inizio, &fine);
        EXPECT_EQ(std::make_pair(inizio, fine), std::make_pair(1, 3));
        t->setCursorPosition(n);
        EXPECT_EQ(casella->cursorPosition(), n);
        EXPECT_EQ(t->selectionCount(), 0);
    }
}

// The place of the record is the panel's description, on each frame, and
// the announcement of the window says it once the record shown changes;
// nothing on screen changes for it.
TEST_F(Accessibilita, thePanelDescribesTheRecordsPlace)
{
    Carica({"Alfa", "Beta", "Gamma"});
    QTest::keyClick(&form1(), Qt::Key_V, Qt::ControlModifier);
    Controllo<QPushButton>("CommandSucc")->click();
    for (const char* riquadro : {"Frame1", "Frame2", "Frame3"})
        EXPECT_EQ(Interfaccia(Controllo(riquadro))->text(QAccessible::Description), "Record 2 di 3")
            << riquadro;
    auto* annuncio = form1().findChild<Annuncio*>();
    ASSERT_NE(annuncio, nullptr);
    EXPECT_EQ(Interfaccia(annuncio)->role(), QAccessible::Notification);
    EXPECT_EQ(Interfaccia(annuncio)->text(QAccessible::Name), "Record 2 di 3");
    EXPECT_FALSE(annuncio->isVisible());

    QTest::keyClick(&form1(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Interfaccia(Controllo("Frame2"))->text(QAccessible::Description), "Nuovo record");
    EXPECT_EQ(Interfaccia(annuncio)->text(QAccessible::Name), "Nuovo record");
}

TEST(AccessibilitaTrova, theResultsListAndItsEntriesAreNamed)
{
    FormTrova trova;
    trova.Aggiungi("Perch\xe9 no");
    trova.Aggiungi("Allegro");
    trova.show();

    QAccessibleInterface* lista = Interfaccia(trova.findChild<QListWidget*>("ListTrova"));
    EXPECT_EQ(lista->role(), QAccessible::List);
    EXPECT_EQ(lista->text(QAccessible::Name), "Risultati della ricerca");
    // The entries read as the user sees them, sorted and decoded.
    ASSERT_EQ(lista->childCount(), 2);
    EXPECT_EQ(lista->child(0)->text(QAccessible::Name), "Allegro");
    EXPECT_EQ(lista->child(1)->text(QAccessible::Name), QString::fromUtf8("Perché no"));

    EXPECT_EQ(Nome(trova.findChild<QPushButton*>("CommandChiudi")), "Chiudi");
}

// The current entry is focused only while the list has the keyboard: with
// the focus on Chiudi, a screen reader must not announce the entry too.
TEST(AccessibilitaTrova, anEntryIsFocusedOnlyWhileTheListHasTheFocus)
{
    FormTrova trova;
    trova.Aggiungi("Alfa");
    trova.Aggiungi("Beta");
    trova.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&trova));
    QApplication::setActiveWindow(&trova);
    auto* lista = trova.findChild<QListWidget*>("ListTrova");
    auto* chiudi = trova.findChild<QPushButton*>("CommandChiudi");
    lista->setCurrentRow(0);
    QAccessibleInterface* voci = Interfaccia(lista);

    chiudi->setFocus();
    ASSERT_TRUE(chiudi->hasFocus());
    EXPECT_FALSE(voci->child(0)->state().focused);
    EXPECT_EQ(voci->focusChild(), nullptr);

    lista->setFocus();
    ASSERT_TRUE(lista->hasFocus());
    EXPECT_TRUE(voci->child(0)->state().focused);
    EXPECT_FALSE(voci->child(1)->state().focused);
    EXPECT_EQ(voci->focusChild(), voci->child(0));
}

// A screen reader announces a window by its role: none is a mere "client"
// (AT-SPI's filler).
TEST_F(Accessibilita, everyWindowHasAWindowOrDialogRole)
{
    FormTrova trova;
    FormInformazioni informazioni;
    const std::pair<QWidget*, QAccessible::Role> finestre[] = {
        {&form1(), QAccessible::Window},
        {&trova, QAccessible::Window},
        {&informazioni, QAccessible::Dialog},
    };
    for (const auto& [finestra, ruolo] : finestre) {
        SCOPED_TRACE(finestra->objectName().toStdString());
        finestra->show();
        EXPECT_EQ(Interfaccia(finestra)->role(), ruolo);
        EXPECT_EQ(Nome(finestra), finestra->windowTitle());
    }
}

// Each entry offers Press, which opens it as Enter does, once the press has
// returned (a question would hold the client's reply), and Toggle, which
// selects it. The entries follow the list when a new search fills it.
TEST(AccessibilitaTrova, anEntrysPressActionOpensIt)
{
    FormTrova trova;
    std::vector<std::optional<Testo>> aperte;
    QObject::connect(&trova, &FormTrova::ListTrovaDblClick,
                     [&](const std::optional<Testo>& voce) { aperte.push_back(voce); });
    trova.Aggiungi("Beta");
    trova.Aggiungi("Alfa");
    trova.show();
    QAccessibleInterface* lista = Interfaccia(trova.findChild<QListWidget*>("ListTrova"));
    ASSERT_EQ(lista->childCount(), 2);
    QAccessibleInterface* beta = lista->child(1);
    EXPECT_EQ(beta, lista->child(1));
    EXPECT_EQ(beta->role(), QAccessible::ListItem);
    EXPECT_EQ(beta->parent(), lista);
    EXPECT_EQ(lista->indexOfChild(beta), 1);
    ASSERT_NE(beta->actionInterface(), nullptr);
    EXPECT_EQ(beta->actionInterface()->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::toggleAction()}));

    beta->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(aperte.empty());
    EXPECT_TRUE(beta->state().selected);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(aperte, std::vector<std::optional<Testo>>{Testo("Beta")});

    lista->child(0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(lista->child(0)->state().selected);
    EXPECT_FALSE(lista->child(1)->state().selected);

    trova.Svuota();
    trova.Aggiungi("Gamma");
    ASSERT_EQ(lista->childCount(), 1);
    EXPECT_EQ(lista->child(0)->text(QAccessible::Name), "Gamma");
    EXPECT_EQ(lista->child(1), nullptr);
}

} // namespace
