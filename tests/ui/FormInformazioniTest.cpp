// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormInformazioni.h"
#include "qt/Autore.h"
#include "qt/StileFocus.h"
#include "tests/support/comandi/ServiziFinti.h"
#include "tests/support/qt/Aiuti.h"
#include "ui/FinestraInformazioni.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace brenvalo {
namespace {

// Checks the About box by its widgets' properties, by the pixels it draws and by its answers to
// mouse, keyboard and accessibility calls. The fixture opens it through FinestraInformazioni on
// fake services and finds it again among the open windows; other tests build a bare
// FormInformazioni to watch its signal or its focus. Pixel tests grab the window into an image and
// compare points, or measure contrast with Luminanza and Contrasto. The application palette is
// state shared by all windows, and the tests that replace it do so before building the box.
class FormInformazioniTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, so that geometry and pixels can be read. The reference is
    // good only until the box is closed and its deletion has run.
    FormInformazioni& Mostrata()
    {
        informazioni.Mostra();
        FormInformazioni& form = *Aperta();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return form;
    }

    // The About box on screen, none when it is not.
    static FormInformazioni* Aperta()
    {
        // On an empty list value(0) gives a null pointer, and qobject_cast passes null through, so
        // a closed box yields nullptr.
        return qobject_cast<FormInformazioni*>(FinestreAperte("FormInformazioni").value(0));
    }

    // Needs the box open, since it searches the window that Aperta() finds. Image1 is a QLabel too
    // and is reached the same way.
    QLabel& Etichetta(const char* nome)
    {
        auto* etichetta = Aperta()->findChild<QLabel*>(nome);
        EXPECT_NE(etichetta, nullptr) << nome;
        return *etichetta;
    }

    // Declared before informazioni, which is built on it: members are built in this order and
    // destroyed in the reverse one.
    ServiziFinti servizi;
    FinestraInformazioni informazioni{servizi};
};

TEST_F(FormInformazioniTest, windowHasItsCaptionIconButtonsAndSize)
{
    FormInformazioni& form = Mostrata();
    EXPECT_EQ(form.objectName(), "FormInformazioni");
    EXPECT_EQ(form.windowTitle(), "Informazioni");
    EXPECT_EQ(form.size(), QSize(217, 178));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The ratio of 1.0 asks for a 32 by 32 picture whatever the screen's scaling, so it can equal
    // the resource pixel for pixel.
    EXPECT_EQ(Premoltiplicata(form.windowIcon().pixmap(QSize(32, 32), 1.0).toImage()),
              Premoltiplicata(QImage(":/programma/brenvalo-32.png")));
}

TEST_F(FormInformazioniTest, labelsHaveTheirPlacesTextsAndColours)
{
    const QSize testo(-1, -1); // sized to its text
    const struct {
        const char* nome;
        QPoint posto;
        QSize dimensione;
        QString testo;
        QColor colore;
        bool aCapo;
    } casi[] = {
        {"Label1", {8, 8}, {199, 53}, "Brenvalo biblioteca scolastica", QColor(192, 0, 0), true},
        {"Label2",
         {56, 72},
         testo,
         "di " + QString::fromUtf8(NomeAutore),
         QColor(0, 0, 255),
         false},
        {"Label3", {56, 88}, testo, QString::fromUtf8(EmailAutore), QColor(0, 0, 0), false},
        {"Label4",
         {56, 112},
         {73, 33},
         "Versione 1.0.1 Luglio 2002",
         QApplication::palette().color(QPalette::WindowText),
         true},
    };
    FormInformazioni& form = Mostrata();
    // Made larger on purpose: the labels have to keep their places and sizes and not follow the
    // window.
    form.resize(400, 300);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QLabel& etichetta = Etichetta(caso.nome);
        EXPECT_EQ(etichetta.pos(), caso.posto);
        // A size of -1 by -1 cannot belong to a real label, so it marks the ones to be measured
        // against their own sizeHint().
        EXPECT_EQ(etichetta.size(),
                  caso.dimensione == testo ? etichetta.sizeHint() : caso.dimensione);
        EXPECT_EQ(etichetta.text(), caso.testo);
        EXPECT_EQ(etichetta.palette().color(QPalette::WindowText), caso.colore);
        EXPECT_EQ(etichetta.wordWrap(), caso.aCapo);
    }

    QLabel& label1 = Etichetta("Label1");
    EXPECT_TRUE(label1.alignment() & Qt::AlignHCenter);
    const QFont titolo = label1.font();
    // family() returns the name that was asked for, not the font found, so this holds also where
    // Arial Black is not installed. The style hint guides the choice of a substitute.
    EXPECT_EQ(titolo.family(), "Arial Black");
    EXPECT_EQ(titolo.weight(), QFont::Black);
    EXPECT_EQ(titolo.styleHint(), QFont::SansSerif);
    EXPECT_DOUBLE_EQ(titolo.pointSizeF(), 14.25);
    for (const char* nome : {"Label2", "Label3", "Label4"}) {
        const QFont carattere = Etichetta(nome).font();
        EXPECT_EQ(carattere.family(), "MS Sans Serif") << nome;
        EXPECT_DOUBLE_EQ(carattere.pointSizeF(), 8.25) << nome;
        EXPECT_FALSE(carattere.bold()) << nome;
    }
}

// With the stand-in fonts nothing is cut off: the maker's lines end inside
// the window, the version takes two lines of its box.
TEST_F(FormInformazioniTest, labelTextsFitInsideTheirBoxes)
{
    FormInformazioni& form = Mostrata();
    for (const char* nome : {"Label2", "Label3"}) {
        QLabel& etichetta = Etichetta(nome);
        // right() is the last pixel column, left + width - 1, so it must be strictly less than the
        // window's width.
        EXPECT_LT(etichetta.geometry().right(), form.width()) << nome;
        EXPECT_LE(etichetta.fontMetrics().horizontalAdvance(etichetta.text()), etichetta.width())
            << nome;
    }
    QLabel& label4 = Etichetta("Label4");
    // For wrapped text heightForWidth() gives the height needed at this width; more than the
    // label's height would cut off the last line.
    EXPECT_LE(label4.heightForWidth(label4.width()), label4.height());
}

TEST_F(FormInformazioniTest, image1ShowsTheSearchPicture)
{
    Mostrata();
    QLabel& image1 = Etichetta("Image1");
    EXPECT_EQ(image1.geometry(), QRect(8, 72, 32, 32));
    EXPECT_EQ(Premoltiplicata(image1.pixmap().toImage()),
              Premoltiplicata(QImage(":/finestre/trova.png")));
}

TEST_F(FormInformazioniTest, label2ShowsAPointingHandCursor)
{
    Mostrata();
    const QCursor cursore = Etichetta("Label2").cursor();
    EXPECT_EQ(cursore.shape(), Qt::BitmapCursor);
    // The hot spot is the pixel of the picture that counts as the pointer's position; a wrong one
    // would make clicks land beside the fingertip.
    EXPECT_EQ(cursore.hotSpot(), QPoint(11, 1));
    EXPECT_EQ(Premoltiplicata(cursore.pixmap().toImage()),
              Premoltiplicata(QImage(":/finestre/mano.png")));
    // The mail line is not clickable and keeps the ordinary arrow.
    EXPECT_EQ(Etichetta("Label3").cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FormInformazioniTest, showingTwiceKeepsOneWindowAndANewOneComesAfterClosing)
{
    FormInformazioni& prima = Mostrata();
    informazioni.Mostra();
    EXPECT_EQ(Aperta(), &prima);
    EXPECT_EQ(FinestreAperte("FormInformazioni").size(), 1);

    // A QPointer turns null when its object is destroyed, which tells a deleted box from one
    // merely hidden.
    QPointer<FormInformazioni> vecchia(&prima);
    prima.close();
    // Runs the deletion that closing left pending; prima must not be used from here on.
    EseguiEliminazioni();
    EXPECT_TRUE(vecchia.isNull());
    EXPECT_EQ(Aperta(), nullptr);

    informazioni.Mostra();
    ASSERT_NE(Aperta(), nullptr);
    EXPECT_EQ(FinestreAperte("FormInformazioni").size(), 1);
}

// On the bare window: through FinestraInformazioni a click would start the web page helper.
TEST(FormInformazioniClicTest, onlyALeftClickOnLabel2AsksForTheWebPage)
{
    auto* form = new FormInformazioni;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Counted before the clicks, to show below that none of them opened another window.
    const qsizetype finestre = QApplication::topLevelWidgets().size();
    int richieste = 0;
    QObject::connect(form, &FormInformazioni::Label2Click, [&richieste] { ++richieste; });
    auto* label2 = form->findChild<QLabel*>("Label2");
    ASSERT_NE(label2, nullptr);

    QTest::mouseClick(form->findChild<QLabel*>("Label3"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QLabel*>("Label1"), Qt::LeftButton);
    QTest::mouseClick(label2, Qt::RightButton);
    // Pressed on the line but released off it.
    QTest::mousePress(label2, Qt::LeftButton, {}, QPoint(2, 2));
    // The release is sent to the label itself, at a point 20 pixels past its right edge, so the
    // label has to judge by position and not by who receives the event.
    QTest::mouseRelease(label2, Qt::LeftButton, {}, QPoint(label2->width() + 20, 2));
    // One check covers the four attempts above: two other labels, the right button and the release
    // outside.
    EXPECT_EQ(richieste, 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), finestre);

    QTest::mouseClick(label2, Qt::LeftButton);
    EXPECT_EQ(richieste, 1);
    delete form;
}

// Merge-not-pen: every channel of the line is background OR NOT pen.
TEST_F(FormInformazioniTest, line1IsTheBackgroundOrTheInvertedPen)
{
    const struct {
        const char* nome;
        QColor sfondo;
        QColor penna;
    } casi[] = {
        {"tavolozza del sistema", QApplication::palette().color(QPalette::Window),
         QApplication::palette().color(QPalette::WindowText)},
        {"penna nera su grigio", QColor(192, 192, 192), QColor(0, 0, 0)},
        {"colori misti", QColor(0x12, 0x34, 0x56), QColor(0xF0, 0x0F, 0x33)},
    };
    FormInformazioni& form = Mostrata();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QPalette tavolozza = form.palette();
        tavolozza.setColor(QPalette::Window, caso.sfondo);
        tavolozza.setColor(QPalette::WindowText, caso.penna);
        form.setPalette(tavolozza);
        const QImage immagine = form.grab().toImage();
        // Also guards the pixel reads below, which use fixed coordinates and need one image pixel
        // per window pixel.
        ASSERT_EQ(immagine.size(), QSize(217, 178));

        const QRgb sfondo = caso.sfondo.rgb();
        const QRgb penna = caso.penna.rgb();
        // On 8 bits 255 - c is NOT c. With the mixed colours the pen F0 0F 33 inverts to 0F F0 CC,
        // and OR with the background 12 34 56 gives 1F F4 DE. A black pen gives white on any
        // background.
        const QRgb linea =
            qRgb(qRed(sfondo) | (255 - qRed(penna)), qGreen(sfondo) | (255 - qGreen(penna)),
                 qBlue(sfondo) | (255 - qBlue(penna)));
        // The line runs from x 8 to 207, 200 pixels. ASSERT stops at the first wrong one instead
        // of reporting them all.
        for (int x = 8; x < 208; ++x)
            ASSERT_EQ(immagine.pixel(x, 152), linea) << "x " << x;
        // One point before the start, one above and one below: the line is a single pixel thick
        // and does not begin early.
        for (const QPoint accanto : {QPoint(7, 152), QPoint(100, 151), QPoint(100, 153)})
            EXPECT_EQ(immagine.pixel(accanto), sfondo) << accanto.x() << "," << accanto.y();
    }
}

// Relative luminance as WCAG defines it: each channel is made linear, then weighted by how bright
// the eye sees it. The weights add up to 1, so black gives 0 and white 1.
double Luminanza(QRgb colore)
{
    auto lineare = [](int c) {
        const double v = c / 255.0;
        // The sRGB curve has a straight piece near black and a power above it; 0.04045 is about
        // channel value 10.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) +
           0.0722 * lineare(qBlue(colore));
}

// The lighter colour goes on top, so the order of the arguments does not matter. The ratio runs
// from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
double Contrasto(QRgb a, QRgb b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's text on what lies behind it, from the pixels:
// the commonest colour in its place is the background, the pixel farthest
// from it the text's own colour.
double ContrastoDelTesto(const QImage& immagine, const QRect& posto)
{
    // Tallies each colour in the rectangle, which must not be empty and must lie inside the image.
    std::map<QRgb, int> conta;
    for (int y = posto.top(); y <= posto.bottom(); ++y)
        for (int x = posto.left(); x <= posto.right(); ++x)
            ++conta[immagine.pixel(x, y)];
    const QRgb sfondo =
        std::max_element(conta.begin(), conta.end(), [](const auto& a, const auto& b) {
            // Compares the counts; the map's own order is by colour value and says nothing of how
            // common a colour is.
            return a.second < b.second;
        })->first;
    // 1 is the contrast of a colour with itself, so a place without any text returns 1 and fails a
    // readability check.
    double massimo = 1;
    // Smoothed edge pixels lie between text and background and contrast less, so the largest value
    // comes from the full strokes.
    for (const auto& [colore, volte] : conta)
        massimo = std::max(massimo, Contrasto(colore, sfondo));
    return massimo;
}

// Under a dark desktop theme the box keeps the light face its colours were
// chosen for: every text, the red title and the blue link among them,
// reaches 4.5:1 in the pixels drawn.
TEST_F(FormInformazioniTest, everyTextIsReadableUnderADarkTheme)
{
    QPalette scura;
    scura.setColor(QPalette::Window, QColor(45, 45, 45));
    scura.setColor(QPalette::WindowText, QColor(230, 230, 230));
    scura.setColor(QPalette::Base, QColor(30, 30, 30));
    scura.setColor(QPalette::Text, QColor(230, 230, 230));
    scura.setColor(QPalette::Button, QColor(60, 60, 60));
    scura.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    // Set before the box is built, so that it opens under the dark theme as it would on such a
    // desktop.
    QApplication::setPalette(scura);

    FormInformazioni& form = Mostrata();
    const QImage immagine = form.grab().toImage();
    for (const char* nome : {"Label1", "Label2", "Label3", "Label4"}) {
        SCOPED_TRACE(nome);
        EXPECT_GE(ContrastoDelTesto(immagine, Etichetta(nome).geometry()), 4.5);
    }
    // Line1 stays the visible white of the light face's etched line.
    EXPECT_EQ(immagine.pixel(100, 152), qRgb(255, 255, 255));
}

// The box opens with the keyboard on the credit line, and its focus frame
// shows at once, before any Tab, in the program's style.
TEST(FormInformazioniTastiera, theCreditLinesFocusShowsAsTheBoxOpens)
{
    // Declared before the form so that it outlives it: setStyle() does not take ownership of the
    // style.
    StileFocus stile;
    FormInformazioni form;
    form.setStyle(&stile);
    auto* label2 = form.findChild<QLabel*>("Label2");
    ASSERT_NE(label2, nullptr);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus is waited for and never asked for, since the box itself must put it there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label2->hasFocus(); }));
    const QImage conFocus = form.grab().toImage();
    // The second picture differs from the first by the focus alone, so each changed pixel belongs
    // to the frame.
    label2->clearFocus();
    const QImage senzaFocus = form.grab().toImage();
    // Around the label, not on it.
    const QRect cornice = label2->geometry().adjusted(-2, -1, 2, 1);
    int diversi = 0;
    for (int x = cornice.left(); x <= cornice.right(); ++x)
        for (const int y : {cornice.top(), cornice.bottom()})
            diversi += conFocus.pixel(x, y) != senzaFocus.pixel(x, y);
    // The two rows together hold twice the width in pixels. One row alone could change at most
    // width of them, so passing needs changes both above and below.
    EXPECT_GT(diversi, cornice.width());
}

// The credit line with the keyboard wears the ring of the buttons: two
// pixels wide on every side, clear of the text, and at least 3:1 against
// the box's face, also where the desktop's highlight is a pale one (a
// one-pixel #A8C0CE line on it was 1.66:1).
TEST(FormInformazioniTastiera, theCreditLinesRingIsTwoPixelsWideAndStandsOut)
{
    // A medium blue and a pale one, #A8C0CE: the ring must not rely on the highlight being dark
    // enough.
    for (const QColor evidenza : {QColor(48, 140, 198), QColor(168, 192, 206)}) {
        SCOPED_TRACE(evidenza.name().toStdString());
        QPalette tavolozza = QApplication::palette();
        tavolozza.setColor(QPalette::Highlight, evidenza);
        QApplication::setPalette(tavolozza);
        FormInformazioni form;
        auto* label2 = form.findChild<QLabel*>("Label2");
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return label2->hasFocus(); }));
        const QImage con = form.grab().toImage();
        label2->clearFocus();
        const QImage senza = form.grab().toImage();
        // The bare face, taken 6 pixels left of the label, beyond the ring, in the picture without
        // focus.
        const QRgb faccia = senza.pixel(label2->geometry().left() - 6, label2->y());
        const QRect l = label2->geometry();
        const int mezzo = l.center().y();
        const int centro = l.center().x();
        // From the outside in, on each side: the face, two ring pixels, the face.
        const std::pair<QPoint, QPoint> lati[] = {
            {{l.left() - 4, mezzo}, {1, 0}},
            {{l.right() + 4, mezzo}, {-1, 0}},
            {{centro, l.top() - 3}, {0, 1}},
            {{centro, l.bottom() + 3}, {0, -1}},
        };
        for (const auto& [fuori, dentro] : lati) {
            SCOPED_TRACE(testing::Message() << fuori.x() << "," << fuori.y());
            EXPECT_EQ(con.pixel(fuori), faccia);
            for (const QPoint anello : {fuori + dentro, fuori + 2 * dentro}) {
                EXPECT_NE(con.pixel(anello), senza.pixel(anello));
                EXPECT_GE(Contrasto(con.pixel(anello), faccia), 3.0);
            }
            // Compared with the same pixel without focus and not with the face colour: above and
            // below, the third step is already inside the label, where text may be drawn.
            EXPECT_EQ(con.pixel(fuori + 3 * dentro), senza.pixel(fuori + 3 * dentro));
        }
    }
    // An empty palette undoes the override, so later tests do not inherit the pale highlight.
    QApplication::setPalette(QPalette());
}

// Everything by keyboard: Tab reaches the credit line, which shows a focus
// frame and opens the page with Enter or Space; Escape closes the box.
TEST(FormInformazioniTastiera, theCreditLineIsALinkReachedAndOpenedByKeyboard)
{
    FormInformazioni form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* label2 = form.findChild<QLabel*>("Label2");
    ASSERT_NE(label2, nullptr);
    QSignalSpy clic(&form, &FormInformazioni::Label2Click);

    // The box opens with the focus here, so it is taken away first; otherwise Tab would prove
    // nothing.
    label2->clearFocus();
    const QImage senzaFocus = form.grab().toImage();
    QTest::keyClick(&form, Qt::Key_Tab);
    ASSERT_TRUE(label2->hasFocus());
    EXPECT_NE(form.grab().toImage(), senzaFocus) << "no focus frame shows";
    // Return is the main key and Enter the one on the number pad; Qt reports them as different
    // keys.
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        clic.clear();
        QTest::keyClick(label2, tasto);
        EXPECT_EQ(clic.count(), 1) << tasto;
    }

    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(label2);
    ASSERT_NE(accessibile, nullptr);
    EXPECT_EQ(accessibile->role(), QAccessible::Link);
    EXPECT_EQ(accessibile->text(QAccessible::Name), label2->text());
    ASSERT_NE(accessibile->actionInterface(), nullptr);
    clic.clear();
    // The way a screen reader activates a link: it must emit the same signal as a click, once.
    accessibile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clic.count(), 1);

    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace brenvalo
