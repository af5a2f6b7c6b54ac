/*
 * Builds the About box from labels placed in twips, and draws a separator line under them. The
 * constructor makes each text with Etichetta, which sets the common font and alignment, then
 * overrides what differs. Label2 acts as a link: the form filters its events and turns a left
 * click into the signal Label2Click.
 */
#include "ui/finestre/FormInformazioni.h"

#include "ui/comune/Autore.h"
#include "ui/comune/Caratteri.h"
#include "ui/comune/FinestraSecondaria.h"
#include "ui/comune/Twips.h"
#include "ui/finestre/Immagini.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace brenvalo {

namespace {

QLabel* Etichetta(QWidget* form, const char* nome, const QString& testo)
{
    auto* etichetta = new QLabel(testo, form);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setFont(CarattereMsSansSerif(false));
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etichetta;
}

void Colora(QLabel* etichetta, const QColor& colore)
{
    // A copy of the palette is changed, so the colour stays with this label.
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
}

} // namespace

FormInformazioni::FormInformazioni(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormInformazioni"));
    setWindowTitle(QStringLiteral("Informazioni"));
    // With CustomizeWindowHint the title bar gets just the parts listed: no minimize or maximize
    // button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ImpostaFinestraSecondaria(*this);
    // At 15 twips a pixel, the ratio for 96 dpi, this is 217 by 178 pixels.
    resize(DimensioneTwips(3255, 2670));

    QLabel* label1 = Etichetta(this, "Label1", QStringLiteral("Brenvalo biblioteca scolastica"));
    Colora(label1, QColor(192, 0, 0));
    label1->setGeometry(RettangoloTwips(120, 120, 2985, 795));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1->setWordWrap(true);
    QFont titolo = CarattereClassico(QStringLiteral("Arial Black"), 14.25);
    titolo.setWeight(QFont::Black);
    label1->setFont(titolo);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(RettangoloTwips(120, 1080, 480, 480));
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1->setPixmap(IconaTrova().pixmap(image1->size(), devicePixelRatioF()));

    m_label2 = Etichetta(this, "Label2", QStringLiteral("di ") + QString::fromUtf8(NomeAutore));
    Colora(m_label2, QColor(0, 0, 255));
    m_label2->move(PuntoTwips(840, 1080));
    // Shrinks the label to its words, so the hand cursor and the click area end with them; the
    // font must be set before.
    m_label2->adjustSize();
    m_label2->setCursor(CursoreMano());
    m_label2->installEventFilter(this);

    QLabel* label3 = Etichetta(this, "Label3", QString::fromUtf8(EmailAutore));
    Colora(label3, Qt::black);
    label3->move(PuntoTwips(840, 1320));
    label3->adjustSize();

    QLabel* label4 = Etichetta(this, "Label4", QStringLiteral("Versione 1.0.1 Luglio 2002"));
    label4->setGeometry(RettangoloTwips(840, 1680, 1095, 495));
    label4->setWordWrap(true);
}

// A click is a press and a release of the left button, both on the label.
bool FormInformazioni::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_label2 && evento->type() == QEvent::MouseButtonRelease) {
        const auto* rilascio = static_cast<QMouseEvent*>(evento);
        // Qt sends the release to the widget that took the press, even with the pointer outside
        // it, so checking the release point is enough. It is relative to the label, like rect().
        if (rilascio->button() == Qt::LeftButton &&
            m_label2->rect().contains(rilascio->position().toPoint()))
            emit Label2Click();
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Line1: the window text colour merged with the background as
// background OR NOT pen, the old drawing mode of the separator.
void FormInformazioni::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    QPainter pittore(this);
    // Works bit by bit on each colour channel: a black pen on a 240 grey gives 240 OR 255 = 255, a
    // white line; a white pen gives 240 OR 0, no change.
    pittore.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
    pittore.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pittore.drawLine(PuntoTwips(120, 2280), PuntoTwips(3120, 2280));
}

} // namespace brenvalo
