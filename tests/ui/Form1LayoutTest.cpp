// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/FileProva.h"
#include "tests/support/qt/AlberoWidget.h"
#include "tests/support/qt/BancoForm1.h"
#include "ui/FormInformazioni.h"
#include "ui/FormTrova.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace brenvalo;

namespace {

using Form1Layout = BancoForm1;

// Every control's place in pixels, its caption, which frame holds it and
// which are shown in the entry display, against tests/data/form1.ref. The
// places are the twips of the original layout over 15; the labels are as
// large as their captions in the client area's font.
TEST_F(Form1Layout, everyControlSitsAtItsPlaceWithItsCaption)
{
    modello().ImpostaVista(VistaInserimento);
    EXPECT_EQ(prova::ConfrontaColRiferimento(AlberoWidget(form1()).toStdString(), "form1.ref"), "");
}

TEST_F(Form1Layout, clientAreaAndPicture1FitTheBackgroundPicture)
{
    EXPECT_EQ(form1().centralWidget()->size(), QSize(430, 318));
    EXPECT_EQ(form1().centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(166, 208));
    // The menu bar lies above the client area, not in it.
    EXPECT_EQ(form1().centralWidget()->y(), form1().menuBar()->geometry().bottom() + 1);

    auto* picture1 = Controllo("Picture1");
    EXPECT_EQ(picture1->parentWidget(), form1().centralWidget());
    EXPECT_EQ(picture1->geometry(), QRect(8, 0, 414, 311));
    EXPECT_EQ(picture1->contentsRect().size(), QSize(410, 307));
}

// Where every control inside Picture1 lies, shown or not.
QList<std::pair<QString, QRect>> Posti(QWidget* picture1)
{
    QList<std::pair<QString, QRect>> posti;
    for (const QWidget* controllo : picture1->findChildren<QWidget*>())
        posti.append({controllo->objectName(), controllo->geometry()});
    return posti;
}

// From the places of the reference, through the browse display.
TEST_F(Form1Layout, resizingMovesNothing)
{
    modello().ImpostaVista(VistaInserimento);
    QWidget* picture1 = Controllo("Picture1");
    const auto prima = Posti(picture1);
    modello().ImpostaVista(VistaScorrimento);
    for (const QSize dimensione : {QSize(700, 600), QSize(200, 150)}) {
        SCOPED_TRACE(dimensione.width());
        // The window system's answer to the resize, the last thing that could
        // move a control.
        QSignalSpy larghezza(form1().windowHandle(), &QWindow::widthChanged);
        form1().resize(dimensione);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !larghezza.isEmpty(); }));
        EXPECT_EQ(picture1->geometry(), QRect(8, 0, 414, 311));
        EXPECT_EQ(Posti(picture1), prima);
    }
}

TEST_F(Form1Layout, windowHasCaptionAndIconButNoMaximiseBox)
{
    EXPECT_EQ(form1().windowTitle(), "Brenvalo biblioteca");
    EXPECT_FALSE(form1().windowIcon().isNull());
    const Qt::WindowFlags flags = form1().windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(form1().isMaximized());
}

// Where a window manager keeps a maximise box the hints took away, the
// windows without one go back to their size: Form1, the results window and
// the About box.
TEST_F(Form1Layout, windowsWithoutAMaximiseBoxCannotBeMaximised)
{
    FormTrova trova;
    FormInformazioni informazioni;
    for (QWidget* finestra : {static_cast<QWidget*>(&form1()), static_cast<QWidget*>(&trova),
                              static_cast<QWidget*>(&informazioni)}) {
        SCOPED_TRACE(finestra->objectName().toStdString());
        finestra->show();
        const QSize prima = finestra->size();
        finestra->setWindowState(Qt::WindowMaximized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finestra->isMaximized(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->size() == prima; }));
    }
}

TEST_F(Form1Layout, buttonsAreBoldOtherTextsUseTheClientAreasRegularFont)
{
    const QList<QPushButton*> pulsanti = Controllo("Picture1")->findChildren<QPushButton*>();
    EXPECT_EQ(pulsanti.size(), 5);
    for (const QPushButton* pulsante : pulsanti) {
        SCOPED_TRACE(pulsante->objectName().toStdString());
        EXPECT_EQ(pulsante->font().family(), "MS Sans Serif");
        EXPECT_TRUE(pulsante->font().bold());
        EXPECT_DOUBLE_EQ(pulsante->font().pointSizeF(), 8.25);
        EXPECT_EQ(pulsante->font().styleHint(), QFont::SansSerif);
    }
    const QFont cliente = form1().centralWidget()->font();
    EXPECT_FALSE(cliente.bold());
    EXPECT_DOUBLE_EQ(cliente.pointSizeF(), 8.25);
    for (const char* nome : {"TextAutore", "LabelAutore", "Frame1", "TextNote"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(Controllo(nome)->font(), cliente);
    }
}

TEST_F(Form1Layout, framesAndLabelsPaintTheStandInScrollBarColour)
{
    for (const char* nome : {"Frame1", "Frame2", "Frame3", "LabelAutore", "LabelClasse"}) {
        SCOPED_TRACE(nome);
        QWidget* controllo = Controllo(nome);
        EXPECT_TRUE(controllo->autoFillBackground());
        EXPECT_EQ(controllo->backgroundRole(), QPalette::Button);
    }
}

} // namespace
