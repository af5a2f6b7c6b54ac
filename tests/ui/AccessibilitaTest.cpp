// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/BancoForm1.h"
#include "ui/finestre/FormTrova.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>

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

} // namespace
