// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Annuncio.h"
#include "tests/support/qt/BancoForm1.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace brenvalo;

namespace {

// Types text that QTest::keyClicks cannot (it takes ASCII keys only).
void Digita(QWidget* campo, const QString& testo)
{
    for (QChar c : testo) {
        QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(campo, &premuto);
        QCoreApplication::sendEvent(campo, &rilasciato);
    }
}

void Incolla(QLineEdit* campo, const QString& testo)
{
    QGuiApplication::clipboard()->setText(testo);
    campo->paste();
}

// Text typed through an input method, which can carry any character.
void Componi(QLineEdit* campo, const QString& testo)
{
    QInputMethodEvent evento;
    evento.setCommitString(testo);
    QCoreApplication::sendEvent(campo, &evento);
}

// The ways a text gets into a box besides key by key.
struct Ingresso {
    const char* nome;
    void (*inserisci)(QLineEdit* campo, const QString& testo);
};

const Ingresso Ingressi[] = {{"pasted", Incolla}, {"typed", Componi}};

class CampoTesto : public BancoForm1 {
protected:
    QLineEdit* Box(const char* nome) { return Controllo<QLineEdit>(nome); }
};

TEST_F(CampoTesto, typingWritesThroughToTheCurrentRecordAtOnce)
{
    Carica({"Alfa", "Beta", "Gamma"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(3);
    modello().Modificato = false;

    QLineEdit* autore = Box("TextAutore");
    autore->setFocus();
    autore->end(false);
    QTest::keyClicks(autore, "x");
    EXPECT_EQ(schedario().TestoDi(3, Campo::Autore), "Gammax");
    EXPECT_TRUE(modello().Modificato);

    QTest::keyClick(autore, Qt::Key_Backspace);
    QTest::keyClick(autore, Qt::Key_Backspace);
    EXPECT_EQ(schedario().TestoDi(3, Campo::Autore), "Gamm");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alfa");
    EXPECT_EQ(schedario().TestoDi(2, Campo::Autore), "Beta");
    EXPECT_EQ(schedario().TestoDi(3, Campo::Titolo), "T3");
}

TEST_F(CampoTesto, withNoCurrentRecordTypingOnlyMarksTheCatalogueModified)
{
    Carica({"Alfa", "Beta"});
    modello().ImpostaVista(VistaInserimento);
    ASSERT_EQ(schedario().RecordCorrente(), 0);

    for (const char* nome : {"TextCollocazione", "TextTitolo", "TextNote", "TextClasse"}) {
        SCOPED_TRACE(nome);
        modello().Modificato = false;
        QTest::keyClicks(Box(nome), "nuovo");
        EXPECT_TRUE(modello().Modificato);
    }
    EXPECT_EQ(modello().TestoCampo(Campo::Titolo), "nuovo");
    for (std::int16_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(schedario().TestoDi(i, Campo::Titolo), "T" + std::to_string(i));
        EXPECT_EQ(schedario().TestoDi(i, Campo::Note), "nota " + std::to_string(i));
    }
}

TEST_F(CampoTesto, showingARecordFillsEveryBoxWithoutReportingItBack)
{
    Carica({"Citt\xE0 \x80 \x81", "Beta"});
    schedario().ScriviSlot(1, Campo::Note,
                           "\x93"
                           "citato\x94");
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);

    EXPECT_EQ(Box("TextAutore")->text(), QString::fromUtf8("Città € \u0081"));
    EXPECT_EQ(Box("TextTitolo")->text(), "T1");
    EXPECT_EQ(Box("TextNote")->text(), QString::fromUtf8("“citato”"));
    EXPECT_EQ(Box("TextCollocazione")->text(), "");
    // The model ran the handler once per box; the boxes' own echo would not
    // change the bytes, but a decode/encode slip would.
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Citt\xE0 \x80 \x81");
    EXPECT_EQ(modello().TestoCampo(Campo::Autore), "Citt\xE0 \x80 \x81");

    modello().SvuotaCampi();
    for (QLineEdit* box : Controllo("Picture1")->findChildren<QLineEdit*>())
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
}

TEST_F(CampoTesto, typedTextIsStoredAsWindows1252Bytes)
{
    modello().ImpostaVista(VistaInserimento);
    QLineEdit* titolo = Box("TextTitolo");
    QTest::keyClicks(titolo, "Perch");
    Digita(titolo, QString::fromUtf8("é è 5€ – œ"));
    EXPECT_EQ(modello().TestoCampo(Campo::Titolo), "Perch\xE9 \xE8 5\x80 \x96 \x9C");
}

struct Virgolette {
    const char* digitato;
    const char* mostrato;
    const char* byte;
};

TEST_F(CampoTesto, aStraightQuoteBecomesTypographicAsItIsTyped)
{
    const Virgolette casi[] = {
        {"\"Pinocchio\"", "“Pinocchio”", "\x93Pinocchio\x94"},
        {"Il \"nome\" della rosa", "Il “nome” della rosa", "Il \x93nome\x94 della rosa"},
        {"(\"a\") [\"b\"] {\"c\"}", "(“a”) [“b”] {“c”}",
         "(\x93"
         "a\x94) [\x93"
         "b\x94] {\x93"
         "c\x94}"},
        {"\"\"", "“”", "\x93\x94"},
        {"5\" schermo", "5” schermo", "5\x94 schermo"},
        {"l'\"x\"", "l'”x”", "l'\x94x\x94"},
    };
    modello().ImpostaVista(VistaInserimento);
    QLineEdit* note = Box("TextNote");
    for (const Virgolette& c : casi) {
        SCOPED_TRACE(c.digitato);
        note->clear();
        QTest::keyClicks(note, c.digitato);
        EXPECT_EQ(note->text(), QString::fromUtf8(c.mostrato));
        EXPECT_EQ(modello().TestoCampo(Campo::Note), c.byte);
    }
}

TEST_F(CampoTesto, aQuoteTypedIntoTheMiddleLooksAtWhatPrecedesIt)
{
    modello().ImpostaVista(VistaInserimento);
    QLineEdit* titolo = Box("TextTitolo");
    QTest::keyClicks(titolo, "ab cd");
    titolo->setCursorPosition(3);
    QTest::keyClicks(titolo, "\"");
    EXPECT_EQ(titolo->text(), QString::fromUtf8("ab “cd"));
    EXPECT_EQ(titolo->cursorPosition(), 4);
    titolo->end(false);
    QTest::keyClicks(titolo, "\"");
    EXPECT_EQ(titolo->text(), QString::fromUtf8("ab “cd”"));
    EXPECT_EQ(modello().TestoCampo(Campo::Titolo), "ab \x93"
                                                   "cd\x94");
}

TEST_F(CampoTesto, pastedQuotesAreTurnedToo)
{
    modello().ImpostaVista(VistaInserimento);
    QGuiApplication::clipboard()->setText("dal \"Corriere\"");
    QLineEdit* note = Box("TextNote");
    note->paste();
    EXPECT_EQ(note->text(), QString::fromUtf8("dal “Corriere”"));
    EXPECT_EQ(modello().TestoCampo(Campo::Note), "dal \x93"
                                                 "Corriere\x94");
}

TEST_F(CampoTesto, aCharacterOutsideWindows1252IsRefused)
{
    Carica({"Alfa"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* autore = Box("TextAutore");
    autore->end(false);

    for (const char* rifiutato : {"Ā", "😀", "Ａ", "→"}) {
        SCOPED_TRACE(rifiutato);
        Digita(autore, QString::fromUtf8(rifiutato));
        EXPECT_EQ(autore->text(), "Alfa");
        EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alfa");
    }

    // A paste that holds one such character is refused whole.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" e Šimon Ćosić"));
    autore->paste();
    EXPECT_EQ(autore->text(), "Alfa");
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" e Šimon"));
    autore->paste();
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alfa e \x8Aimon");
}

TEST_F(CampoTesto, aControlCharacterBecomesASpaceInTheBoxAndInTheStore)
{
    struct Caso {
        const char* nome;
        QString inserito;
        std::string mostrato; // UTF-8
        Testo byte;
    };
    const Caso casi[] = {
        {"tab", "a\tb", "a b", "a b"},
        {"CR LF, one space each", "riga 1\r\nriga 2", "riga 1  riga 2", "riga 1  riga 2"},
        {"lone LF", "\n", " ", " "},
        {"NUL and unit separator", QString(QChar(0)) + "x\x1F", " x ", " x "},
        {"DEL", "\x7F", " ", " "},
        {"no control: a no-break space, the euro sign", QString::fromUtf8("\u00A0€"), "\u00A0€",
         "\xA0\x80"},
    };
    Carica({"Alfa"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* note = Box("TextNote");
    for (const Ingresso& ingresso : Ingressi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << ingresso.nome);
            note->setText("<>");
            note->setCursorPosition(1);
            ingresso.inserisci(note, c.inserito);
            EXPECT_EQ(note->text().toStdString(), "<" + c.mostrato + ">");
            EXPECT_EQ(note->cursorPosition(), 1 + QString::fromStdString(c.mostrato).size());
            EXPECT_EQ(schedario().TestoDi(1, Campo::Note), "<" + c.byte + ">");
        }
    }
}

// What the accessibility interface of a box offers: dictation and braille
// input insert text, a client may set it whole.
QAccessibleEditableTextInterface* Modificabile(QLineEdit* campo)
{
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(campo);
    return interfaccia ? interfaccia->editableTextInterface() : nullptr;
}

void Trascina(QLineEdit* campo, const QString& testo)
{
    QMimeData dati;
    dati.setText(testo);
    // Where the cursor is: the drop inserts at the point it lands on.
    const QPoint punto = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The drag's entry makes the box the target of the drop.
    QDragEnterEvent entrata(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(campo, &entrata);
    QDropEvent rilascio(QPointF(punto), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(campo, &rilascio);
}

// Every route into a box gives what typing gives (the tests above), at the
// cursor (here after the "<"): the quote rule, spaces for control characters,
// and a text with a character outside Windows-1252 refused whole with one
// beep, the box and the store as before.
TEST_F(CampoTesto, everyEntryRouteFollowsTheRuleTypingFollows)
{
    struct Via {
        const char* nome;
        std::function<void(QLineEdit*, const QString&)> inserisci;
    };
    const Via vie[] = {
        {"pasted", Incolla},
        {"dropped", Trascina},
        {"an input method", Componi},
        {"accessible insertText",
         [](QLineEdit* c, const QString& t) { Modificabile(c)->insertText(1, t); }},
        {"accessible replaceText",
         [](QLineEdit* c, const QString& t) { Modificabile(c)->replaceText(1, 1, t); }},
        {"accessible setText",
         [](QLineEdit* c, const QString& t) {
             QAccessible::queryAccessibleInterface(c)->setText(QAccessible::Value, "<" + t + ">");
         }},
    };
    Carica({"Alfa"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* note = Box("TextNote");
    ASSERT_NE(Modificabile(note), nullptr);
    for (const Via& via : vie) {
        SCOPED_TRACE(via.nome);
        note->setText("<>");
        note->setCursorPosition(1);
        via.inserisci(note, "Il \"sole\"\tok");
        EXPECT_EQ(note->text(), QString::fromUtf8("<Il “sole” ok>"));
        EXPECT_EQ(schedario().TestoDi(1, Campo::Note), "<Il \x93sole\x94 ok>");

        note->setText("<>");
        note->setCursorPosition(1);
        servizi.Chiamate.clear();
        via.inserisci(note, QString::fromUtf8("Őrs"));
        EXPECT_EQ(note->text(), "<>");
        EXPECT_EQ(schedario().TestoDi(1, Campo::Note), "<>");
        EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{"SegnaleAcustico"});
    }
}

// A refused key or accessible insertion changes nothing at all, not even for
// a moment: the selection a Tab made stays, the cursor stays, and no edit
// is reported; a screen reader hears the refusal instead of the beep alone.
TEST_F(CampoTesto, aRefusedEntryChangesNothingAndIsAnnounced)
{
    const auto Digitato = [](const char* carattere) {
        return [carattere](QLineEdit* c) {
            QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, QString::fromUtf8(carattere),
                                Qt::NoModifier);
        };
    };
    struct Caso {
        const char* nome;
        bool selezionato; // else the cursor after "Ali"
        std::function<void(QLineEdit*)> entra;
        const char* annuncio;
    };
    const Caso casi[] = {
        {"typed over a selection", true, Digitato("ł"), "Carattere non ammesso"},
        {"typed at the cursor", false, Digitato("Ő"), "Carattere non ammesso"},
        {"accessible insertText", false,
         [](QLineEdit* c) { Modificabile(c)->insertText(3, QString::fromUtf8("ł")); },
         "Carattere non ammesso"},
        {"accessible insertText past the limit", true,
         [](QLineEdit* c) { Modificabile(c)->insertText(3, QString(40000, u'x')); },
         "Testo troppo lungo"},
    };
    Carica({"Alighieri Dante"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* autore = Box("TextAutore");
    autore->setFocus();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.selezionato)
            autore->selectAll();
        else
            autore->setCursorPosition(3);
        const int selezione = autore->selectionStart();
        QSignalSpy cursore(autore, &QLineEdit::cursorPositionChanged);
        QSignalSpy modifiche(autore, &QLineEdit::textEdited);
        QSignalSpy selezioni(autore, &QLineEdit::selectionChanged);
        servizi.Chiamate.clear();
        if (auto* vecchio = form1().findChild<Annuncio*>())
            vecchio->setAccessibleName(QString());

        c.entra(autore);

        EXPECT_EQ(autore->text(), "Alighieri Dante");
        EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Alighieri Dante");
        EXPECT_EQ(autore->selectionStart(), selezione);
        EXPECT_EQ(autore->cursorPosition(), c.selezionato ? 15 : 3);
        EXPECT_EQ(cursore.count(), 0);
        EXPECT_EQ(modifiche.count(), 0);
        EXPECT_EQ(selezioni.count(), 0);
        EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{"SegnaleAcustico"});
        auto* annuncio = form1().findChild<Annuncio*>();
        ASSERT_NE(annuncio, nullptr);
        EXPECT_EQ(annuncio->accessibleName(), c.annuncio);
        EXPECT_FALSE(annuncio->isVisible());
    }
}

// A loaded text may hold control characters: the box shows it as the store
// holds it, and the first edit turns them to spaces like typed ones.
TEST_F(CampoTesto, aShownTextKeepsItsControlCharactersUntilItIsEdited)
{
    Carica({"Alfa"});
    schedario().ScriviSlot(1, Campo::Note, "a\tb");
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    modello().Modificato = false;
    QLineEdit* note = Box("TextNote");
    EXPECT_EQ(note->text(), "a\tb");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Note), "a\tb");
    EXPECT_FALSE(modello().Modificato);

    note->end(false);
    QTest::keyClicks(note, "c");
    EXPECT_EQ(note->text(), "a bc");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Note), "a bc");
}

// The five codes Windows-1252 leaves undefined survive the round trip, so
// that a loaded text keeps them; a box takes no new one.
TEST_F(CampoTesto, anUndefinedCodeIsRefused)
{
    modello().ImpostaVista(VistaInserimento);
    QLineEdit* titolo = Box("TextTitolo");
    QSignalSpy rifiuti(titolo, &QLineEdit::inputRejected);
    for (const Ingresso& ingresso : Ingressi) {
        for (const char16_t codice : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            SCOPED_TRACE(testing::Message() << std::hex << int(codice) << ", " << ingresso.nome);
            rifiuti.clear();
            servizi.Chiamate.clear();
            ingresso.inserisci(titolo, "ab" + QString(QChar(codice)));
            EXPECT_EQ(titolo->text(), "");
            EXPECT_EQ(modello().TestoCampo(Campo::Titolo), "");
            EXPECT_EQ(rifiuti.count(), 1);
            // The refusal beeps through the desktop services.
            EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{"SegnaleAcustico"});
        }
    }
}

TEST_F(CampoTesto, aShownTextWithAnUndefinedCodeStillTakesOrdinaryEdits)
{
    Carica({"Citt\xE0 \x81"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* autore = Box("TextAutore");
    QSignalSpy rifiuti(autore, &QLineEdit::inputRejected);
    autore->end(false);
    QTest::keyClicks(autore, "x");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Citt\xE0 \x81x");
    EXPECT_EQ(rifiuti.count(), 0);

    // A second one is new.
    Incolla(autore, QString(QChar(0x9D)));
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Citt\xE0 \x81x");
    EXPECT_EQ(rifiuti.count(), 1);

    // Undoing a deletion brings back the one the text came with.
    autore->selectAll();
    QTest::keyClick(autore, Qt::Key_Delete);
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "");
    autore->undo();
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), "Citt\xE0 \x81x");
    EXPECT_EQ(rifiuti.count(), 1);
}

// The box no longer cuts a paste at its limit: the validator refuses it
// whole, with a beep.
TEST_F(CampoTesto, aPastePastTheLengthLimitIsRefusedWhole)
{
    struct Caso {
        const char* nome;
        qsizetype incollati;
        bool accettato;
    };
    const qsizetype limite = 32767;
    const Caso casi[] = {
        {"up to the limit", limite - 3, true},
        {"one past it", limite - 2, false},
        {"a megabyte", 1 << 20, false},
    };
    modello().ImpostaVista(VistaInserimento);
    QLineEdit* note = Box("TextNote");
    QSignalSpy rifiuti(note, &QLineEdit::inputRejected);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        note->setText("abc");
        rifiuti.clear();
        Incolla(note, QString(c.incollati, u'x'));
        // Lengths, not the texts: a failure would print them whole.
        const std::size_t lunghezza = c.accettato ? std::size_t(3 + c.incollati) : 3;
        EXPECT_EQ(modello().TestoCampo(Campo::Note).size(), lunghezza);
        EXPECT_EQ(modello().TestoCampo(Campo::Note).substr(0, 3), "abc");
        EXPECT_EQ(note->text().size(), qsizetype(lunghezza));
        EXPECT_EQ(rifiuti.count(), c.accettato ? 0 : 1);
    }

    // A full box refuses a typed letter as well, before the box sees it.
    note->setText(QString(limite, u'x'));
    servizi.Chiamate.clear();
    QTest::keyClick(note, Qt::Key_Y);
    EXPECT_EQ(modello().TestoCampo(Campo::Note).size(), std::size_t(limite));
    EXPECT_EQ(servizi.Chiamate, std::vector<std::string>{"SegnaleAcustico"});
}

// A data file may hold a longer text: the box shows it whole, and edits may
// keep its length but not go beyond it.
TEST_F(CampoTesto, aShownTextLongerThanTheLimitIsShownWholeAndStaysEditable)
{
    const std::size_t lunghezza = 40000;
    Carica({"Alfa"});
    schedario().ScriviSlot(1, Campo::Note, Testo(lunghezza, 'n'));
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* note = Box("TextNote");
    EXPECT_EQ(note->text().size(), qsizetype(lunghezza));

    note->end(false);
    QTest::keyClick(note, Qt::Key_Backspace);
    EXPECT_EQ(schedario().TestoDi(1, Campo::Note).size(), lunghezza - 1);
    QTest::keyClicks(note, "xy");
    EXPECT_EQ(schedario().TestoDi(1, Campo::Note).size(), lunghezza);
    EXPECT_EQ(schedario().TestoDi(1, Campo::Note).back(), 'x');
}

TEST_F(CampoTesto, undoWritesThroughLikeTyping)
{
    Carica({"Alfa"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* autore = Box("TextAutore");
    autore->end(false);
    QTest::keyClicks(autore, "bet");
    ASSERT_EQ(schedario().TestoDi(1, Campo::Autore), "Alfabet");
    autore->undo();
    EXPECT_EQ(schedario().TestoDi(1, Campo::Autore), autore->text().toStdString());
    EXPECT_NE(autore->text(), "Alfabet");
}

// The notes box is two lines high; its text starts at the top left, not
// centred in it.
TEST_F(CampoTesto, theNotesBoxShowsItsTextAtTheTopLeft)
{
    Carica({"Alfa"});
    modello().ImpostaVista(VistaScorrimento);
    MostraScheda(1);
    QLineEdit* note = Box("TextNote");
    EXPECT_EQ(note->alignment(), Qt::AlignLeft | Qt::AlignTop);
    note->setCursorPosition(0);
    EXPECT_LT(note->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottom(), note->height() / 2);
    EXPECT_LT(note->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
    EXPECT_EQ(Box("TextAutore")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace
