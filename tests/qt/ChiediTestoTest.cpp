// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ServiziQt.h"
#include "tests/support/qt/Modale.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

// Drives the text box that ChiediTesto opens and checks what the call returns for each way of
// leaving it. ChiediTesto does not return while its box is open, so each test first hands AlModale
// a callback that inspects or fills the box and then leaves it through Esci. The text comes back
// as a byte string, which the tables of cases compare with the text typed or pasted.
enum Uscita { Ok, Annulla, Invio, Esc, Cornice };

// Leaves the box by one of the five ways. ASSERT_NE returns from the enclosing function, which
// must therefore be void, as the callbacks are too.
void Esci(QInputDialog* box, Uscita uscita)
{
    auto* pulsanti = box->findChild<QDialogButtonBox*>();
    ASSERT_NE(pulsanti, nullptr);
    switch (uscita) {
    case Ok:
        pulsanti->button(QDialogButtonBox::Ok)->click();
        break;
    case Annulla:
        pulsanti->button(QDialogButtonBox::Cancel)->click();
        break;
    case Invio:
        // The key goes to the field, where the user's focus would be, so the box has to react to a
        // key pressed while typing.
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
        break;
    case Esc:
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Escape);
        break;
    case Cornice:
        box->close();
        break;
    }
}

} // namespace

// The checks run inside the callback because the box can be examined only while it is open;
// leaving it comes last, and lets ChiediTesto return.
TEST(ChiediTesto, showsPromptTitleAndEmptyField)
{
    ServiziQt servizi;
    QWidget finestra;
    servizi.ImpostaFinestraPrincipale(&finestra);
    AlModale([&](QWidget* modale) {
        auto* box = qobject_cast<QInputDialog*>(modale);
        ASSERT_NE(box, nullptr) << modale->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Trova"));
        EXPECT_EQ(box->labelText(), QStringLiteral("Inserisci una parola"));
        EXPECT_EQ(box->inputMode(), QInputDialog::TextInput);
        ASSERT_NE(box->findChild<QLineEdit*>(), nullptr);
        EXPECT_EQ(box->findChild<QLineEdit*>()->text(), QString());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->parentWidget(), &finestra);
        Esci(box, Annulla);
    });
    servizi.ChiediTesto("Inserisci una parola", "Trova");
}

TEST(ChiediTesto, okReturnsTypedTextAnyCancelReturnsEmpty)
{
    struct Caso {
        QString digitato;
        Uscita uscita;
        std::string atteso;
    };
    // Expected values are single bytes: "à" comes back as E0, and straight quotes as 93 before the
    // word and 94 after it. Spaces at the ends are kept. OK on an empty field and a cancel both
    // give an empty string, so the result alone does not tell them apart.
    const Caso casi[] = {
        {QStringLiteral("Manzoni"), Ok, "Manzoni"},
        {QStringLiteral("  due parole "), Invio, "  due parole "},
        {QStringLiteral("città"), Ok, "citt\xE0"},
        {QStringLiteral("il \"sole\""), Ok, "il \x93sole\x94"},
        {QString(), Ok, ""},
        {QString(), Invio, ""},
        {QStringLiteral("Manzoni"), Annulla, ""},
        {QStringLiteral("Manzoni"), Esc, ""},
        {QStringLiteral("Manzoni"), Cornice, ""},
    };
    // One object serves all the rows, with no main window set, so a word left over from an earlier
    // box would show in a later row's result.
    ServiziQt servizi;
    for (const Caso& c : casi) {
        // The way is printed as its enum number: "way 2" is Invio, "way 4" is Cornice.
        SCOPED_TRACE(testing::Message()
                     << '"' << c.digitato.toStdString() << "\", way " << c.uscita);
        AlModale([&](QWidget* modale) {
            auto* box = qobject_cast<QInputDialog*>(modale);
            ASSERT_NE(box, nullptr);
            Digita(box->findChild<QLineEdit*>(), c.digitato);
            Esci(box, c.uscita);
        });
        EXPECT_EQ(servizi.ChiediTesto("Inserisci una parola", "Trova"), c.atteso);
    }
}

// The word is pasted as often as typed: the box takes it by the field
// boxes' rules.
TEST(ChiediTesto, aPastedWordFollowsTheFieldBoxRules)
{
    struct Caso {
        const char* nome;
        QString incollato;
        std::string atteso;
    };
    // Tab and line end each become one space, so the first result ends in a space. A refused paste
    // leaves the field empty, "mare" included, and OK then returns an empty string.
    const Caso casi[] = {
        {"a tab and a line end become spaces", "mare\taperto\n", "mare aperto "},
        {"an undefined code is refused", QString::fromUtf8("mare\u0081"), ""},
        {"as long as the boxes take", QString(32767, u'm'), std::string(32767, 'm')},
        {"one longer is refused whole, not cut", QString(32768, u'm'), ""},
    };
    ServiziQt servizi;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AlModale([&](QWidget* modale) {
            auto* box = qobject_cast<QInputDialog*>(modale);
            ASSERT_NE(box, nullptr);
            QGuiApplication::clipboard()->setText(c.incollato);
            // The text goes through the clipboard and paste(), not setText on the field, so that
            // the box's handling of a paste is what gets tested.
            box->findChild<QLineEdit*>()->paste();
            Esci(box, Ok);
        });
        EXPECT_EQ(servizi.ChiediTesto("Inserisci una parola", "Trova"), c.atteso);
    }
}
