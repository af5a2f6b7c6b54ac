/*
 * Checks the main window's fixed look against literal values: the place of its controls, the
 * window's size and flags, captions, fonts and background role. The expected places stand in one
 * table in twips, and the fixture measures each listed control from its container's origin and
 * compares in pixels. Two tests run that table, under different views, the second also after
 * resizing the window. The remaining tests read the window as the base fixture's setup leaves it.
 */
#include "tests/support/qt/BancoForm1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace brenvalo;

namespace {

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips. The table's values are multiples of 15, so
// the division drops nothing: 5895 gives 393.
constexpr int Px(int twips)
{
    return twips / 15;
}

// name, container, place in twips; a size of 0 means "sized to its caption".
struct Posto {
    const char* nome;
    // The object name the parent must have; x and y count from that parent, not from the window.
    const char* contenitore;
    int x, y, larghezza, altezza;
};

// TextNote, for example, must lie at (8, 16) in Frame3 and measure 377 x 41 pixels. A control
// moved in the window on purpose needs its row here changed too.
const Posto Posti[] = {
    {"Frame1", "Picture1", 120, 120, 5895, 1815},
    {"Frame2", "Picture1", 120, 2040, 5895, 1095},
    {"Frame3", "Picture1", 120, 3240, 5895, 975},
    {"CommandPrec", "Picture1", 120, 4320, 855, 255},
    {"CommandSucc", "Picture1", 1080, 4320, 855, 255},
    {"CommandElimina", "Picture1", 2040, 4320, 855, 255},
    {"CommandOk", "Picture1", 4080, 4320, 855, 255},
    {"CommandCancella", "Picture1", 5040, 4320, 975, 255},
    {"TextCollocazione", "Frame1", 1440, 360, 855, 285},
    {"TextAutore", "Frame1", 3120, 360, 2655, 285},
    {"TextTitolo", "Frame1", 840, 720, 4935, 285},
    {"TextCasaEditrice", "Frame1", 1440, 1080, 2295, 285},
    {"TextAnno", "Frame1", 4440, 1080, 1335, 285},
    {"TextGenere", "Frame1", 840, 1440, 4935, 285},
    {"TextDataPrestito", "Frame2", 1560, 360, 1335, 285},
    {"TextDataRientro", "Frame2", 4440, 360, 1335, 285},
    {"TextAlunno", "Frame2", 840, 720, 3255, 285},
    {"TextClasse", "Frame2", 4920, 720, 855, 285},
    {"TextNote", "Frame3", 120, 240, 5655, 615},
    {"LabelCollocazione", "Frame1", 120, 360, 0, 0},
    {"LabelAutore", "Frame1", 2400, 360, 0, 0},
    {"LabelTitolo", "Frame1", 120, 720, 0, 0},
    {"LabelCasaEditrice", "Frame1", 120, 1080, 0, 0},
    {"LabelAnno", "Frame1", 3840, 1080, 0, 0},
    {"LabelGenere", "Frame1", 120, 1440, 0, 0},
    {"LabelDataPrestito", "Frame2", 120, 360, 0, 0},
    {"LabelDataRientro", "Frame2", 3120, 360, 0, 0},
    {"LabelAlunno", "Frame2", 120, 720, 0, 0},
    {"LabelClasse", "Frame2", 4200, 720, 0, 0},
};

class Form1Layout : public BancoForm1 {
protected:
    // Inside Picture1 places count from the inner edge of its border.
    QRect Geometria(QWidget* controllo)
    {
        QWidget* contenitore = controllo->parentWidget();
        // Qt's geometry counts from the container's outer corner, so the border is taken off: with
        // 2 pixels a side, Frame1 at (10, 10) becomes (8, 8), the table's 120 twips. In a frame
        // nothing is taken off, and places count from its own corner, title included.
        const QPoint origine = contenitore->objectName() == "Picture1"
                                   ? contenitore->contentsRect().topLeft()
                                   : QPoint();
        return controllo->geometry().translated(-origine);
    }

    void VerificaPosti()
    {
        for (const Posto& p : Posti) {
            SCOPED_TRACE(p.nome);
            QWidget* controllo = Controllo(p.nome);
            EXPECT_EQ(controllo->parentWidget()->objectName(), p.contenitore);
            const QRect g = Geometria(controllo);
            EXPECT_EQ(g.topLeft(), QPoint(Px(p.x), Px(p.y)));
            // Only the width is tested for 0; a label's size depends on the font in use, so it is
            // compared with the label's own size hint instead of a number.
            if (p.larghezza)
                EXPECT_EQ(g.size(), QSize(Px(p.larghezza), Px(p.altezza)));
            else
                EXPECT_EQ(g.size(), controllo->sizeHint());
        }
    }
};

TEST_F(Form1Layout, everyControlSitsAtItsPlaceInPixels)
{
    modello().ImpostaVista(VistaInserimento);
    VerificaPosti();
}

TEST_F(Form1Layout, clientAreaAndPicture1FitTheBackgroundPicture)
{
    EXPECT_EQ(form1().centralWidget()->size(), QSize(430, 318));
    // Mapping the client area's corner to the screen leaves the title bar and menu bar out of the
    // place: 2490 and 3120 twips are 166 and 208 pixels.
    EXPECT_EQ(form1().centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(166, 208));
    // The menu bar lies above the client area, not in it.
    EXPECT_EQ(form1().centralWidget()->y(), form1().menuBar()->geometry().bottom() + 1);

    auto* picture1 = Controllo("Picture1");
    EXPECT_EQ(picture1->parentWidget(), form1().centralWidget());
    // Picture1 is centred across the client area, 8 + 414 + 8 = 430. Its contents are 4 pixels
    // smaller each way, which is the border Geometria allows for.
    EXPECT_EQ(picture1->geometry(), QRect(8, 0, 414, 311));
    EXPECT_EQ(picture1->contentsRect().size(), QSize(410, 307));
}

TEST_F(Form1Layout, resizingMovesNothing)
{
    modello().ImpostaVista(VistaScorrimento);
    form1().resize(700, 600);
    // The wait runs the event loop, so that a layout reacting to the new size would have moved the
    // controls before they are measured.
    QTest::qWait(20);
    VerificaPosti();
    // VerificaPosti measures inside the containers and would not notice Picture1 itself moving,
    // hence its own check.
    EXPECT_EQ(Controllo("Picture1")->geometry(), QRect(8, 0, 414, 311));
    form1().resize(200, 150);
    QTest::qWait(20);
    VerificaPosti();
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
    // The missing button does not by itself keep a window from opening maximised, so the state is
    // checked apart from the flags.
    EXPECT_FALSE(form1().isMaximized());
}

TEST_F(Form1Layout, captionsAreTheProgramsOwn)
{
    const std::pair<const char*, const char*> didascalie[] = {
        {"Frame1", "Informazioni sul libro"},
        {"Frame2", "Informazioni sul prestito"},
        {"Frame3", "Note"},
        {"LabelCollocazione", "COLLOCAZIONE"},
        {"LabelAutore", "AUTORE"},
        {"LabelTitolo", "TITOLO"},
        {"LabelCasaEditrice", "CASA EDITRICE"},
        {"LabelAnno", "ANNO"},
        {"LabelGenere", "GENERE"},
        {"LabelDataPrestito", "DATA PRESTITO"},
        {"LabelDataRientro", "DATA RIENTRO"},
        {"LabelAlunno", "ALUNNO"},
        {"LabelClasse", "CLASSE"},
        {"CommandPrec", "Prec"},
        {"CommandSucc", "Succ"},
        {"CommandElimina", "Elimina"},
        {"CommandOk", "Ok"},
        {"CommandCancella", "Cancella"},
    };
    for (const auto& [nome, didascalia] : didascalie) {
        SCOPED_TRACE(nome);
        QWidget* controllo = Controllo(nome);
        // Stays empty for a control of another kind, which then fails the comparison. Qt returns
        // the text with any & of a keyboard shortcut, so adding one would fail here too.
        QString testo;
        if (auto* riquadro = qobject_cast<QGroupBox*>(controllo))
            testo = riquadro->title();
        else if (auto* etichetta = qobject_cast<QLabel*>(controllo))
            testo = etichetta->text();
        else if (auto* pulsante = qobject_cast<QPushButton*>(controllo))
            testo = pulsante->text();
        EXPECT_EQ(testo, QString::fromUtf8(didascalia));
    }
    // TextNote has no label of its own.
    EXPECT_EQ(Controllo("Frame3")->findChildren<QLabel*>().size(), 0);
}

TEST_F(Form1Layout, buttonsAreBoldOtherTextsUseTheClientAreasRegularFont)
{
    const QList<QPushButton*> pulsanti = Controllo("Picture1")->findChildren<QPushButton*>();
    // The count keeps the loop below from passing on an empty list; it matches the five Command
    // rows of the table.
    EXPECT_EQ(pulsanti.size(), 5);
    for (const QPushButton* pulsante : pulsanti) {
        SCOPED_TRACE(pulsante->objectName().toStdString());
        EXPECT_EQ(pulsante->font().family(), "MS Sans Serif");
        EXPECT_TRUE(pulsante->font().bold());
        EXPECT_DOUBLE_EQ(pulsante->font().pointSizeF(), 8.25);
        // The hint steers Qt to another sans serif font where MS Sans Serif is not installed;
        // family() above gives the name asked for, not the font found.
        EXPECT_EQ(pulsante->font().styleHint(), QFont::SansSerif);
    }
    const QFont cliente = form1().centralWidget()->font();
    EXPECT_FALSE(cliente.bold());
    EXPECT_DOUBLE_EQ(cliente.pointSizeF(), 8.25);
    for (const char* nome : {"TextAutore", "LabelAutore", "Frame1", "TextNote"}) {
        SCOPED_TRACE(nome);
        // Compared as a whole with the client area's font, so a control given a font of its own
        // fails even if only one attribute differs.
        EXPECT_EQ(Controllo(nome)->font(), cliente);
    }
}

TEST_F(Form1Layout, framesAndLabelsPaintTheStandInScrollBarColour)
{
    for (const char* nome : {"Frame1", "Frame2", "Frame3", "LabelAutore", "LabelClasse"}) {
        SCOPED_TRACE(nome);
        QWidget* controllo = Controllo(nome);
        // Both properties are needed: the role picks the palette colour, but without the automatic
        // fill Qt would not paint it behind these widgets.
        EXPECT_TRUE(controllo->autoFillBackground());
        EXPECT_EQ(controllo->backgroundRole(), QPalette::Button);
    }
}

} // namespace
