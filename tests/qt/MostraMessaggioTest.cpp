// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ServiziQt.h"
#include "qt/Traduzioni.h"
#include "tests/support/qt/Modale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

using Pulsante = QMessageBox::StandardButton;

// Fixture that puts real message boxes on screen through ServiziQt and answers them as a user
// would. MostraMessaggio returns only once its box is answered, so each test first hands AlModale
// the action to run on the box and then makes the call. The checks on the box itself therefore sit
// inside the action, and those on the Risposta come after the call. The boxes are expected to
// belong to finestra, unless a test activates another window or uses a ServiziQt of its own.
class MostraMessaggioTest : public testing::Test {
protected:
    MostraMessaggioTest() { servizi.ImpostaFinestraPrincipale(&finestra); }

    // Shows a box and lets `azione` inspect and answer it.
    Risposta Mostra(Icona icona, Pulsanti pulsanti, std::function<void(QMessageBox*)> azione)
    {
        // Registered before the call below, which does not come back until the box is answered.
        AlModale([azione](QWidget* modale) {
            auto* box = qobject_cast<QMessageBox*>(modale);
            // ASSERT leaves only this lambda, which is enough to keep azione from getting a null
            // box. The class name in the message tells which other modal window turned up.
            ASSERT_NE(box, nullptr) << modale->metaObject()->className();
            azione(box);
        });
        return servizi.MostraMessaggio("Sei sicuro?", icona, pulsanti, "Elimina");
    }

    ServiziQt servizi;
    QWidget finestra;
};

// The buttons the user sees.
QList<Pulsante> PulsantiDi(const QMessageBox* box)
{
    QList<Pulsante> elenco;
    // A box can hold a button that it does not show, so the hidden ones are left out:
    // PulsantiSiNoChiudiAnnulla answers Escape with RispostaAnnulla, yet only Yes and No are
    // expected here. isVisible() needs the box on screen, so call this only from within an
    // AlModale action.
    for (QAbstractButton* b : box->buttons())
        if (b->isVisible())
            elenco << box->standardButton(b);
    // Sorted by value, as the expected list is, so that the order in which the box keeps its
    // buttons does not matter.
    std::sort(elenco.begin(), elenco.end());
    return elenco;
}

} // namespace

TEST_F(MostraMessaggioTest, boxShowsIconButtonsTitleTextAndDefault)
{
    struct Caso {
        Icona icona;
        Pulsanti pulsanti;
        QMessageBox::Icon iconaQt;
        QList<Pulsante> attesi; // in Qt's order of the values
        Pulsante predefinito;
    };
    // The default is the affirmative button in each of these rows, Ok or Yes.
    // PulsantiSiNoPredefinitoNo is covered by its Enter row in the next table but one.
    const Caso casi[] = {
        {IconaErrore, PulsanteOk, QMessageBox::Critical, {QMessageBox::Ok}, QMessageBox::Ok},
        {IconaAvviso, PulsanteOk, QMessageBox::Warning, {QMessageBox::Ok}, QMessageBox::Ok},
        {IconaInformazione,
         PulsanteOk,
         QMessageBox::Information,
         {QMessageBox::Ok},
         QMessageBox::Ok},
        {IconaDomanda,
         PulsantiSiNo,
         QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Yes},
        {IconaDomanda,
         PulsantiSiNoAnnulla,
         QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Yes},
        {IconaDomanda,
         PulsantiSiNoChiudiAnnulla,
         QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Yes},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "icon " << c.icona << ", buttons " << c.pulsanti);
        // Capturing c by reference is fine, as Mostra returns only after the action has run.
        Mostra(c.icona, c.pulsanti, [&](QMessageBox* box) {
            EXPECT_EQ(box->icon(), c.iconaQt);
            QList<Pulsante> attesi = c.attesi;
            std::sort(attesi.begin(), attesi.end());
            EXPECT_EQ(PulsantiDi(box), attesi);
            // Must stop here on null, since the default button is used below and clicked to end
            // the box.
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.predefinito);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Elimina"));
            EXPECT_EQ(box->text(), QStringLiteral("Sei sicuro?"));
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(box->parentWidget(), &finestra);
            box->defaultButton()->click();
        });
    }
}

TEST_F(MostraMessaggioTest, textsAreUtf8AndPlain)
{
    // The markup in the text has to appear as typed: with rich text detection the tags would
    // vanish and "no" turn bold.
    AlModale([](QWidget* modale) {
        auto* box = qobject_cast<QMessageBox*>(modale);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Sovrascrivere il file già esistente? <b>no</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Perché"));
        box->close();
    });
    // The escapes spell the UTF-8 bytes of "à" and "é" whatever encoding the compiler assumes. The
    // space after \xA0 also ends that escape, which would otherwise swallow any hex digits
    // following it.
    servizi.MostraMessaggio("Sovrascrivere il file gi\xC3\xA0 esistente? <b>no</b>", IconaDomanda,
                            PulsantiSiNo, "Perch\xC3\xA9");
}

TEST_F(MostraMessaggioTest, answerFollowsButtonKeyOrFrame)
{
    // How the user leaves the box.
    // Tab then Enter: the key that presses the button the focus moved to.
    enum Modo { Clic, Invio, Esc, Cornice, TabInvio };
    struct Caso {
        Pulsanti pulsanti;
        Modo modo;
        // The other ways of leaving the box name no button and carry NoButton.
        Pulsante cliccato; // for Clic
        Risposta attesa;
    };
    // Escape and the frame give RispostaAnnulla where the set knows a cancel, and RispostaNo for
    // plain yes/no sets; Escape on a lone Ok gives RispostaOk. PulsantiSiNoPredefinitoNo differs
    // from PulsantiSiNo in what Enter gives: No instead of Sì.
    const Caso casi[] = {
        {PulsanteOk, Clic, QMessageBox::Ok, RispostaOk},
        {PulsanteOk, Esc, QMessageBox::NoButton, RispostaOk},
        {PulsantiSiNo, Clic, QMessageBox::Yes, RispostaSi},
        {PulsantiSiNo, Clic, QMessageBox::No, RispostaNo},
        {PulsantiSiNo, Invio, QMessageBox::NoButton, RispostaSi},
        {PulsantiSiNo, Esc, QMessageBox::NoButton, RispostaNo},
        {PulsantiSiNo, Cornice, QMessageBox::NoButton, RispostaNo},
        {PulsantiSiNoAnnulla, Clic, QMessageBox::Yes, RispostaSi},
        {PulsantiSiNoAnnulla, Clic, QMessageBox::No, RispostaNo},
        {PulsantiSiNoAnnulla, Clic, QMessageBox::Cancel, RispostaAnnulla},
        {PulsantiSiNoAnnulla, Invio, QMessageBox::NoButton, RispostaSi},
        {PulsantiSiNoAnnulla, Esc, QMessageBox::NoButton, RispostaAnnulla},
        {PulsantiSiNoAnnulla, Cornice, QMessageBox::NoButton, RispostaAnnulla},
        {PulsantiSiNoPredefinitoNo, Clic, QMessageBox::Yes, RispostaSi},
        {PulsantiSiNoPredefinitoNo, Invio, QMessageBox::NoButton, RispostaNo},
        {PulsantiSiNoPredefinitoNo, Esc, QMessageBox::NoButton, RispostaNo},
        {PulsantiSiNoChiudiAnnulla, Clic, QMessageBox::Yes, RispostaSi},
        {PulsantiSiNoChiudiAnnulla, Clic, QMessageBox::No, RispostaNo},
        {PulsantiSiNoChiudiAnnulla, Invio, QMessageBox::NoButton, RispostaSi},
        {PulsantiSiNoChiudiAnnulla, TabInvio, QMessageBox::NoButton, RispostaNo},
        {PulsantiSiNoChiudiAnnulla, Esc, QMessageBox::NoButton, RispostaAnnulla},
        {PulsantiSiNoChiudiAnnulla, Cornice, QMessageBox::NoButton, RispostaAnnulla},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.pulsanti << ", way " << c.modo
                                        << ", button " << c.cliccato);
        const Risposta r = Mostra(IconaDomanda, c.pulsanti, [&](QMessageBox* box) {
            switch (c.modo) {
            case Clic:
                box->button(c.cliccato)->click();
                break;
            case Invio:
                // Sent to the box and not to a button, so it is the default button that answers.
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Esc:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Cornice:
                // Closing the widget takes the same path as the close button in the window's
                // frame.
                box->close();
                break;
            case TabInvio:
                QTest::keyClick(box, Qt::Key_Tab);
                // The focus is read after the Tab, which moved it from Yes to No. Enter must press
                // No there; were it still to press the default, the answer would be RispostaSi.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            }
        });
        EXPECT_EQ(r, c.attesa);
    }
}

TEST_F(MostraMessaggioTest, withoutMainWindowBoxHasNoParent)
{
    // A separate instance that is never told of a main window; the fixture's own already has
    // finestra.
    ServiziQt senzaFinestra;
    AlModale([](QWidget* modale) {
        EXPECT_EQ(modale->parentWidget(), nullptr);
        EXPECT_EQ(modale->windowModality(), Qt::ApplicationModal);
        QTest::keyClick(modale, Qt::Key_Return);
    });
    EXPECT_EQ(senzaFinestra.MostraMessaggio("Disco pieno", IconaErrore, PulsanteOk, "Errore"),
              RispostaOk);
}

// The tests run under LANG=C.UTF-8: the program speaks Italian all the same.
TEST_F(MostraMessaggioTest, italianWhateverTheDesktopsLanguage)
{
    // Skipping comes before InstallaTraduzioni, so there is nothing to undo on this way out.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian catalogue is not installed";
    // On an Italian system the checks below would pass even if InstallaTraduzioni did nothing.
    ASSERT_NE(QLocale::system().language(), QLocale::Italian) << "run under LANG=C.UTF-8";
    // Changes the default locale and the translators of the whole process, hence the clean-up at
    // the end of the test.
    InstallaTraduzioni();
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 31), QStringLiteral("dddd d MMMM")),
              QStringLiteral("giovedì 31 dicembre"));
    Mostra(IconaDomanda, PulsantiSiNoAnnulla, [](QMessageBox* box) {
        // Button texts may carry a "&" marking the shortcut key, so "&No" is compared as "No".
        // text() returns a copy, and the button keeps its own.
        const auto testo = [box](Pulsante p) { return box->button(p)->text().remove(u'&'); };
        EXPECT_EQ(testo(QMessageBox::Yes), QStringLiteral("Sì"));
        EXPECT_EQ(testo(QMessageBox::No), QStringLiteral("No"));
        EXPECT_EQ(testo(QMessageBox::Cancel), QStringLiteral("Annulla"));
        box->button(QMessageBox::Cancel)->click();
    });
    // What Qt's catalogue lacks of the printer dialog, and what it has.
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Pages"),
              QStringLiteral("Pagine"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
              QStringLiteral("Stampa fronte/retro"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Stampa"));
    // Leave the other tests Qt's own texts.
    for (auto* traduttore : qApp->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(traduttore);
    // Later tests in the same process would otherwise still run with the Italian locale.
    QLocale::setDefault(QLocale::system());
}

// A message shown while another window of the program is active (the About
// box, when the web page fails) belongs to it, and gives it the keyboard
// back once answered.
TEST_F(MostraMessaggioTest, theWindowTheUserWasInIsActiveAgainAfterTheBox)
{
    // The main window is shown too, so that there really are two windows the box could belong to.
    finestra.show();
    QWidget informazioni;
    informazioni.show();
    informazioni.activateWindow();
    // Activation is asynchronous: without the wait the box might open before informazioni is the
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&informazioni));
    QWidget* genitore = nullptr;
    AlModale([&](QWidget* box) {
        // Noted while the box is open and compared after the call, when the box may be gone.
        genitore = box->parentWidget();
        // Plays the part of a window manager that activates the main window, so informazioni can
        // only be active at the end if it was given the focus back.
        finestra.activateWindow();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    servizi.MostraMessaggio("Impossibile mostrare la pagina web.", IconaAvviso, PulsanteOk,
                            "Informazioni");
    EXPECT_EQ(genitore, &informazioni);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&informazioni));
}
