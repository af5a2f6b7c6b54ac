// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FormInformazioni.h"

#include "qt/Autore.h"
#include "qt/Caratteri.h"
#include "qt/DentroSchermo.h"
#include "qt/FinestraSecondaria.h"
#include "qt/RuoloFinestra.h"
#include "qt/SenzaIngrandimento.h"
#include "qt/StileFocus.h"
#include "qt/Twips.h"
#include "ui/Immagini.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace brenvalo {

namespace {

constexpr char ProprietaCollegamento[] = "brenvalo_collegamento";

// The face of windows and buttons on the Windows desktop.
constexpr QColor FacciaChiara(240, 240, 240);

// collegamento: the label stands for a link. A label's accessible interface
// is made, and kept, as soon as it has a text: it must be known by then.
QLabel* Etichetta(QWidget* form, const char* nome, const QString& testo, bool collegamento = false)
{
    auto* etichetta = new QLabel(form);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setProperty(ProprietaCollegamento, collegamento);
    etichetta->setText(testo);
    etichetta->setFont(CarattereMsSansSerif(false));
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etichetta;
}

void Colora(QLabel* etichetta, const QColor& colore)
{
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
}

// The credit line as a screen reader should know it: a link, which its
// default action follows as a click does.
class CollegamentoAccessibile : public QAccessibleWidget {
public:
    explicit CollegamentoAccessibile(QLabel* etichetta)
        : QAccessibleWidget(etichetta, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(tipo);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override
    {
        if (azione == pressAction())
            emit static_cast<FormInformazioni*>(widget()->parentWidget())->Label2Click();
    }
};

QAccessibleInterface* FabbricaAccessibili(const QString&, QObject* oggetto)
{
    auto* etichetta = qobject_cast<QLabel*>(oggetto);
    if (etichetta && etichetta->property(ProprietaCollegamento).toBool())
        return new CollegamentoAccessibile(etichetta);
    return nullptr;
}

bool AttivaCollegamento(const QKeyEvent& tasto)
{
    return tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter ||
           tasto.key() == Qt::Key_Space;
}

} // namespace

FormInformazioni::FormInformazioni(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormInformazioni"));
    // A dialog, whose texts a screen reader reads as it opens.
    ImpostaRuoloFinestra(*this, QAccessible::Dialog);
    setWindowTitle(QStringLiteral("Informazioni"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ImpostaFinestraSecondaria(*this);
    new SenzaIngrandimento(*this);
    TieniDentroSchermo(*this);
    resize(DimensioneTwips(3255, 2670));
    // The texts' colours were chosen for the light face of the desktops of
    // their time: the box keeps it, and black text, on a dark theme too.
    QPalette chiara = palette();
    chiara.setColor(QPalette::Window, FacciaChiara);
    chiara.setColor(QPalette::WindowText, Qt::black);
    setPalette(chiara);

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

    static const bool fabbrica = (QAccessible::installFactory(FabbricaAccessibili), true);
    Q_UNUSED(fabbrica);
    m_label2 =
        Etichetta(this, "Label2", QStringLiteral("di ") + QString::fromUtf8(NomeAutore), true);
    Colora(m_label2, QColor(0, 0, 255));
    m_label2->move(PuntoTwips(840, 1080));
    m_label2->adjustSize();
    m_label2->setCursor(CursoreMano());
    // Reached with Tab and opened with Enter or Space, as a link is.
    m_label2->setFocusPolicy(Qt::StrongFocus);
    m_label2->installEventFilter(this);

    QLabel* label3 = Etichetta(this, "Label3", QString::fromUtf8(EmailAutore));
    Colora(label3, Qt::black);
    label3->move(PuntoTwips(840, 1320));
    label3->adjustSize();

    QLabel* label4 = Etichetta(this, "Label4", QStringLiteral("Versione 1.0.1 Luglio 2002"));
    label4->setGeometry(RettangoloTwips(840, 1680, 1095, 495));
    label4->setWordWrap(true);
}

// A click is a press and a release of the left button, both on the label;
// Enter or Space does the same while the label has the keyboard.
bool FormInformazioni::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != m_label2)
        return QWidget::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* rilascio = static_cast<QMouseEvent*>(evento);
        if (rilascio->button() == Qt::LeftButton &&
            m_label2->rect().contains(rilascio->position().toPoint()))
            emit Label2Click();
        break;
    }
    case QEvent::KeyPress:
        if (AttivaCollegamento(*static_cast<QKeyEvent*>(evento))) {
            emit Label2Click();
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update(); // the focus frame around the label
        break;
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FormInformazioni::keyPressEvent(QKeyEvent* evento)
{
    // The box has no button of its own: Escape closes it.
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Line1: the window text colour merged with the background as
// background OR NOT pen, the old drawing mode of the separator.
void FormInformazioni::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    QPainter pittore(this);
    pittore.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
    pittore.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pittore.drawLine(PuntoTwips(120, 2280), PuntoTwips(3120, 2280));

    // The ring of the buttons and boxes, just clear of the text.
    if (m_label2->hasFocus()) {
        QPainter focus(this);
        AnelloFocus(focus, m_label2->geometry().adjusted(-3, -2, 3, 2), palette(),
                    palette().color(QPalette::Window));
    }
}

} // namespace brenvalo
