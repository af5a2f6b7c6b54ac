// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ServiziQt.h"

#include "qt/Codifica1252.h"
#include "qt/DocumentoStampato.h"
#include "qt/ValidatoreCampo.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace brenvalo {

namespace {

QMessageBox::Icon IconaQt(Icona icona)
{
    switch (icona) {
    case IconaErrore:
        return QMessageBox::Critical;
    case IconaDomanda:
        return QMessageBox::Question;
    case IconaAvviso:
        return QMessageBox::Warning;
    case IconaInformazione:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a set; the last is also the answer to Escape or to closing
// the box by its frame.
QList<QMessageBox::StandardButton> PulsantiQt(Pulsanti pulsanti)
{
    switch (pulsanti) {
    case PulsanteOk:
        return {QMessageBox::Ok};
    case PulsantiSiNo:
    case PulsantiSiNoPredefinitoNo:
    case PulsantiSiNoChiudiAnnulla:
        return {QMessageBox::Yes, QMessageBox::No};
    case PulsantiSiNoAnnulla:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

Risposta RispostaDi(QMessageBox::StandardButton pulsante)
{
    switch (pulsante) {
    case QMessageBox::Yes:
        return RispostaSi;
    case QMessageBox::No:
        return RispostaNo;
    case QMessageBox::Cancel:
        return RispostaAnnulla;
    default:
        return RispostaOk;
    }
}

// A box belongs to the window the user was in, which has the keyboard back
// once it closes: the About box for a message of the web page window, the
// main window otherwise.
class FinestraDellaDomanda {
public:
    explicit FinestraDellaDomanda(QWidget* principale)
        : m_finestra(QApplication::activeWindow() ? QApplication::activeWindow() : principale)
    {
    }
    ~FinestraDellaDomanda()
    {
        if (m_finestra && m_finestra->isVisible())
            m_finestra->activateWindow();
    }
    FinestraDellaDomanda(const FinestraDellaDomanda&) = delete;
    FinestraDellaDomanda& operator=(const FinestraDellaDomanda&) = delete;

    QWidget* get() const { return m_finestra; }

private:
    QPointer<QWidget> m_finestra;
};

} // namespace

ServiziQt::ServiziQt() = default;

ServiziQt::~ServiziQt() = default;

void ServiziQt::ImpostaFinestraPrincipale(QWidget* form1)
{
    m_form1 = form1;
    m_commonDialog.ImpostaFinestra(form1);
}

Risposta ServiziQt::MostraMessaggio(const TestoUtf8& testo, Icona icona, Pulsanti pulsanti,
                                    const TestoUtf8& titolo)
{
    const FinestraDellaDomanda finestra(m_form1);
    QMessageBox box(IconaQt(icona), QString::fromStdString(titolo.Byte()),
                    QString::fromStdString(testo.Byte()), QMessageBox::NoButton, finestra.get());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const auto elenco = PulsantiQt(pulsanti);
    for (const auto pulsante : elenco)
        box.addButton(pulsante);
    box.setDefaultButton(pulsanti == PulsantiSiNoPredefinitoNo ? QMessageBox::No
                                                               : elenco.constFirst());
    if (pulsanti == PulsantiSiNoChiudiAnnulla) {
        // Escape and the frame press a Cancel that is never shown.
        QPushButton* chiudi = box.addButton(QMessageBox::Cancel);
        chiudi->hide();
        box.setEscapeButton(chiudi);
    } else {
        box.setEscapeButton(elenco.constLast());
    }
    box.exec();
    return RispostaDi(box.standardButton(box.clickedButton()));
}

Testo ServiziQt::ChiediTesto(const TestoUtf8& prompt, const TestoUtf8& titolo)
{
    const FinestraDellaDomanda finestra(m_form1);
    QInputDialog box(finestra.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(titolo.Byte()));
    box.setLabelText(QString::fromStdString(prompt.Byte()));
    box.setTextValue(QString());
    // The word is looked for in the catalogue's texts: the same entry rule
    // as the field boxes, so that it holds only what they can hold.
    if (auto* campo = box.findChild<QLineEdit*>())
        ValidatoreCampo::Applica(campo, *this);
    if (box.exec() != QDialog::Accepted)
        return {};
    return CodificaTesto(box.textValue());
}

bool ServiziQt::StampaFinestra()
{
    if (!m_form1)
        return false;
    // The client area as the screen shows it, without the menu bar.
    const auto* principale = qobject_cast<QMainWindow*>(m_form1.data());
    QWidget* cliente =
        principale && principale->centralWidget() ? principale->centralWidget() : m_form1.data();
    return m_stampante.StampaPagina(*cliente);
}

void ServiziQt::FineStampa()
{
    m_stampante.Concludi();
}

bool ServiziQt::StampaElenco(const DocumentoElenco& documento, int copie)
{
    return StampaDocumento(m_stampante.Printer(), documento, copie);
}

void ServiziQt::SegnaleAcustico()
{
    QApplication::beep();
}

void ServiziQt::TerminaProgramma()
{
    QCoreApplication::exit(0);
}

} // namespace brenvalo
