// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Twips.h"
#include "tests/support/qt/BancoForm1.h"
#include "ui/FormInformazioni.h"
#include "ui/FormTrova.h"
#include "ui/TabellaForm1.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace brenvalo;

namespace {

// Run with QT_SCALE_FACTOR=2: two device pixels to the logical one. Layouts
// stay in logical pixels, so every place is the same as on an ordinary screen.
class AltaDensita : public BancoForm1 {
protected:
    void SetUp() override
    {
        BancoForm1::SetUp();
        ASSERT_EQ(form1().devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in effect";
    }

    // Inside Picture1 places count from the inner edge of its border.
    QRect Geometria(const char* nome)
    {
        QWidget* controllo = Controllo(nome);
        QWidget* contenitore = controllo->parentWidget();
        const QPoint origine = contenitore->objectName() == "Picture1"
                                   ? contenitore->contentsRect().topLeft()
                                   : QPoint();
        return controllo->geometry().translated(-origine);
    }
};

TEST_F(AltaDensita, theClientAreaIsTwiceAsManyDevicePixels)
{
    EXPECT_EQ(form1().centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(166, 208));
    EXPECT_EQ(form1().centralWidget()->size(), QSize(430, 318));
    EXPECT_EQ(Controllo("Picture1")->geometry(), QRect(8, 0, 414, 311));

    const QPixmap cliente = form1().centralWidget()->grab();
    EXPECT_EQ(cliente.devicePixelRatio(), 2.0);
    EXPECT_EQ(cliente.size(), QSize(860, 636));
}

TEST_F(AltaDensita, everyControlKeepsItsPlaceInLogicalPixels)
{
    modello().ImpostaVista(VistaInserimento);
    for (const VoceRiquadro& v : RiquadriForm1) {
        SCOPED_TRACE(v.nome);
        EXPECT_EQ(Geometria(v.nome), InPixel(v.posto));
    }
    for (const VoceCampo& v : CampiForm1) {
        SCOPED_TRACE(v.nome);
        EXPECT_EQ(Geometria(v.nome), InPixel(v.posto));
        if (v.etichetta) {
            EXPECT_EQ(Geometria(v.etichetta).topLeft(), PuntoTwips(v.etichettaX, v.etichettaY));
        }
    }
    for (const VocePulsante& v : PulsantiForm1) {
        SCOPED_TRACE(v.nome);
        EXPECT_EQ(Geometria(v.nome), InPixel(v.posto));
    }
}

// Fonts scale with the screen, and rounding at the larger pixel size can
// widen a text: every caption still shows whole.
TEST_F(AltaDensita, noCaptionIsClipped)
{
    modello().ImpostaVista(VistaInserimento);
    for (const VoceCampo& v : CampiForm1) {
        if (!v.etichetta)
            continue;
        SCOPED_TRACE(v.etichetta);
        // A label lies beneath its box, left of it on the same row: its ink
        // must end before the box begins.
        auto* etichetta = Controllo<QLabel>(v.etichetta);
        const QRect inchiostro = etichetta->fontMetrics().boundingRect(etichetta->text());
        EXPECT_LT(etichetta->x() + inchiostro.right(), Controllo(v.nome)->x());
    }
    for (const VocePulsante& v : PulsantiForm1) {
        SCOPED_TRACE(v.nome);
        auto* pulsante = Controllo<QPushButton>(v.nome);
        const int bordo = pulsante->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(pulsante->fontMetrics().horizontalAdvance(pulsante->text()),
                  pulsante->width() - 2 * bordo);
        EXPECT_LE(pulsante->fontMetrics().height(), pulsante->height() - 2 * bordo);
    }
    for (const VoceRiquadro& v : RiquadriForm1) {
        SCOPED_TRACE(v.nome);
        // No control covers the frame's caption or reaches past its edge.
        auto* riquadro = Controllo<QGroupBox>(v.nome);
        QStyleOptionGroupBox opzione;
        opzione.initFrom(riquadro);
        opzione.text = riquadro->title();
        opzione.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titolo = riquadro->style()->subControlRect(QStyle::CC_GroupBox, &opzione,
                                                               QStyle::SC_GroupBoxLabel, riquadro);
        for (const QWidget* figlio : riquadro->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(figlio->objectName().toStdString());
            EXPECT_TRUE(riquadro->rect().contains(figlio->geometry()));
            EXPECT_FALSE(titolo.intersects(figlio->geometry()));
        }
    }
    for (const VoceCampo& v : CampiForm1) {
        SCOPED_TRACE(v.nome);
        QWidget* casella = Controllo(v.nome);
        EXPECT_LE(casella->fontMetrics().height(), casella->height() - 4);
    }
}

// The double-size picture is drawn pixel for pixel, not the ordinary one
// stretched.
TEST_F(AltaDensita, theBackgroundIsTheDoubleSizePictureUnscaled)
{
    QWidget* picture1 = Controllo("Picture1");
    const QImage schermo = picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(schermo.size(), QSize(828, 622));

    const QImage doppia = QImage(":/form1/sfondo@2x.jpg").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(doppia.size(), QSize(820, 614));
    const QPoint interno = picture1->contentsRect().topLeft() * 2;
    EXPECT_EQ(schermo.copy(QRect(interno, doppia.size())), doppia);

    // The same check tells the ordinary picture stretched apart.
    const QImage stirata =
        QImage(":/form1/sfondo.jpg").scaled(doppia.size()).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(stirata, doppia);
}

TEST(AltaDensitaFinestre, theResultsWindowAndTheAboutBoxKeepTheirLayouts)
{
    FormTrova trova;
    trova.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&trova));
    ASSERT_EQ(trova.devicePixelRatio(), 2.0);
    EXPECT_EQ(trova.size(), DimensioneTwips(4305, 3690));
    EXPECT_EQ(trova.findChild<QListWidget*>("ListTrova")->geometry(),
              RettangoloTwips(120, 120, 4095, 2985));
    EXPECT_EQ(trova.findChild<QPushButton*>("CommandChiudi")->geometry(),
              RettangoloTwips(1680, 3240, 1095, 375));
    EXPECT_EQ(trova.grab().size(), DimensioneTwips(4305, 3690) * 2);

    FormInformazioni informazioni;
    informazioni.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&informazioni));
    EXPECT_EQ(informazioni.size(), DimensioneTwips(3255, 2670));
    auto* image1 = informazioni.findChild<QLabel*>("Image1");
    ASSERT_NE(image1, nullptr);
    EXPECT_EQ(image1->geometry(), RettangoloTwips(120, 1080, 480, 480));
    // The 32 × 32 picture comes at 64 × 64 device pixels, drawn sharp.
    EXPECT_EQ(image1->pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(image1->pixmap().size(), QSize(64, 64));
}

} // namespace
