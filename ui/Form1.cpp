// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form1.h"

#include "comandi/ComandiRecord.h"
#include "qt/Annuncio.h"
#include "qt/Caratteri.h"
#include "qt/DentroSchermo.h"
#include "qt/SenzaIngrandimento.h"
#include "qt/Twips.h"
#include "ui/CampoTesto.h"
#include "ui/Sfondo.h"
#include "ui/TabellaForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace brenvalo {

namespace {

// The toolkit has no role for the system's scroll-bar colour; Button is the
// nearest stand-in.
void SfondoBarraScorrimento(QWidget* controllo)
{
    controllo->setBackgroundRole(QPalette::Button);
    controllo->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(ModelloForm1& modello, const ComandiForm1& comandi, QWidget* parent)
    : QMainWindow(parent), m_modello(modello), m_comandi(comandi)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brenvalo biblioteca"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new SenzaIngrandimento(*this);
    TieniDentroSchermo(*this);

    CreaControlli();
    CreaMenu();
    ImpostaOrdineFocus();

    // The menu bar lies outside the client area, above the place the client
    // area has on the screen: the window grows upwards by it, by the height
    // the window's layout will give it at the window's width (with Windows'
    // metrics a pixel more than its size hint).
    const QSize cliente = DimensioneTwips(6450, 4770);
    int barra = menuBar()->heightForWidth(cliente.width());
    if (barra < 0)
        barra = menuBar()->sizeHint().height();
    setGeometry(QRect(PuntoTwips(2490, 3120) - QPoint(0, barra),
                      QSize(cliente.width(), cliente.height() + barra)));

    m_modello.Collega(this);
}

Form1::~Form1()
{
    m_modello.Collega(nullptr);
}

void Form1::CreaControlli()
{
    auto* cliente = new QWidget(this);
    cliente->setObjectName(QStringLiteral("AreaCliente"));
    // The captions' places were measured in the original font's regular
    // face at its size: the client area holds to it whatever the
    // application's font.
    cliente->setFont(CarattereMsSansSerif(false));
    setCentralWidget(cliente);

    m_annuncio = new Annuncio(*this);
    m_picture1 = new Sfondo(cliente);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(RettangoloTwips(120, 0, 6210, 4665));
    // Places inside Picture1 count from the inner edge of its border.
    const QPoint interno = m_picture1->contentsRect().topLeft();

    for (std::size_t i = 0; i < RiquadriForm1.size(); ++i) {
        const VoceRiquadro& voce = RiquadriForm1[i];
        auto* riquadro = new QGroupBox(QString::fromUtf8(voce.didascalia), m_picture1);
        riquadro->setObjectName(QString::fromUtf8(voce.nome));
        riquadro->setGeometry(InPixel(voce.posto).translated(interno));
        SfondoBarraScorrimento(riquadro);
        m_riquadri[i] = riquadro;
    }

    for (const VoceCampo& voce : CampiForm1) {
        QGroupBox* riquadro = m_riquadri[std::size_t(voce.riquadro)];
        // Labels lie beneath the boxes: a caption wider in this font than in
        // the original one slips under its box rather than covering it.
        QLabel* etichetta = nullptr;
        if (voce.etichetta) {
            etichetta = new QLabel(QString::fromUtf8(voce.didascalia), riquadro);
            etichetta->setObjectName(QString::fromUtf8(voce.etichetta));
            etichetta->move(PuntoTwips(voce.etichettaX, voce.etichettaY));
            etichetta->adjustSize();
            SfondoBarraScorrimento(etichetta);
        }
        auto* campo = new CampoTesto(m_modello, voce.campo, m_comandi.servizi, riquadro);
        campo->setObjectName(QString::fromUtf8(voce.nome));
        campo->setGeometry(InPixel(voce.posto));
        campo->installEventFilter(this);
        // Screen readers announce a box by its label, or by its frame's
        // caption for TextNote, which has no label.
        if (etichetta)
            etichetta->setBuddy(campo);
        else
            campo->setAccessibleName(riquadro->title());
        // The notes box is two lines high: its text starts at the top.
        if (voce.campo == Campo::Note)
            campo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_campi[std::size_t(voce.campo)] = campo;
    }

    const QFont carattere = CarattereMsSansSerif(true);
    for (std::size_t i = 0; i < PulsantiForm1.size(); ++i) {
        const VocePulsante& voce = PulsantiForm1[i];
        auto* pulsante = new QPushButton(QString::fromUtf8(voce.didascalia), m_picture1);
        pulsante->setObjectName(QString::fromUtf8(voce.nome));
        pulsante->setGeometry(InPixel(voce.posto).translated(interno));
        pulsante->setFont(carattere);
        // Enter presses the focused button as Space does; outside a dialog
        // Qt leaves that off.
        pulsante->setAutoDefault(true);
        connect(pulsante, &QPushButton::clicked, this,
                [this, comando = voce.comando] { (m_comandi.record.*comando)(); });
        m_pulsanti[i] = pulsante;
    }
}

std::vector<QWidget*> Form1::OrdineControlli() const
{
    std::vector<QWidget*> ordine;
    for (Campo campo : OrdineFocus)
        ordine.push_back(m_campi[std::size_t(campo)]);
    ordine.insert(ordine.end(), m_pulsanti.begin(), m_pulsanti.end());
    return ordine;
}

void Form1::ImpostaOrdineFocus()
{
    const std::vector<QWidget*> ordine = OrdineControlli();
    for (std::size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

void Form1::MostraVista(StatoVista vista)
{
    const bool pannello = vista != VistaNascosta;
    for (QGroupBox* riquadro : m_riquadri)
        riquadro->setVisible(pannello);
    for (std::size_t i = 0; i < PulsantiForm1.size(); ++i) {
        const bool scorrimento = PulsantiForm1[i].gruppo == Scorrimento;
        m_pulsanti[i]->setVisible(scorrimento ? vista == VistaScorrimento
                                              : vista == VistaInserimento);
    }
    if (!pannello) {
        FocusVisibile();
        return;
    }
    // Whatever chose the command (a key, the menu, a button, a result in the
    // results window), the keys typed next belong in the record's first box.
    activateWindow();
    PrimoControllo()->setFocus();
}

QWidget* Form1::PrimoControllo() const
{
    for (QWidget* controllo : OrdineControlli())
        if (controllo->isVisible())
            return controllo;
    return const_cast<Form1*>(this);
}

// Qt leaves the keyboard on a hidden control when the panel and its buttons
// go together, and a screen reader announces that control. With the panel
// hidden the window itself takes it: the menus' keys work from there, and
// the reader names the window.
void Form1::FocusVisibile()
{
    QWidget* attuale = focusWidget();
    if (!attuale || !attuale->isVisible())
        PrimoControllo()->setFocus();
}

void Form1::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        FocusVisibile();
}

void Form1::MostraTesto(Campo campo, const Testo& testo)
{
    m_campi[std::size_t(campo)]->MostraTesto(testo);
}

// The three frames are the record panel: a screen reader finds the place
// on whichever it enters, and hears it when the record shown changes.
void Form1::MostraPosto(const std::string& posto, bool annuncia)
{
    const QString testo = QString::fromUtf8(posto);
    for (QGroupBox* riquadro : m_riquadri)
        riquadro->setAccessibleDescription(testo);
    if (m_modello.Vista() == VistaNascosta) {
        m_postoDetto.clear();
        return;
    }
    if (annuncia && testo != m_postoDetto) {
        m_postoDetto = testo;
        m_annuncio->Di(testo);
    }
}

void Form1::closeEvent(QCloseEvent* evento)
{
    if (!m_comandi.record.ChiudiFinestra()) {
        evento->ignore();
        return;
    }
    evento->accept();
    // The results and About windows have no parent: they end with the program.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra != this)
            finestra->close();
    }
    QCoreApplication::quit();
}

} // namespace brenvalo
