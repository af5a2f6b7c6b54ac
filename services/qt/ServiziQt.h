#pragma once

#include "CanaleDati.h"
#include "CommonDialogQt.h"
#include "Servizi.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPrinter;

namespace brenvalo {

// The desktop services over Qt widgets.
class ServiziQt : public Servizi {
public:
    explicit ServiziQt(Canale& canaleDati);
    ~ServiziQt() override;

    // The window that StampaFinestra prints and that owns the dialogs.
    void ImpostaFinestraPrincipale(QWidget* form1);

    Risposta MostraMessaggio(const std::string& testo, Icona icona, Pulsanti pulsanti,
                             const std::string& titolo) override;
    Testo ChiediTesto(const std::string& prompt, const std::string& titolo) override;
    CommonDialog& CommonDialog1() override { return m_commonDialog; }
    bool StampaFinestra() override;
    void SegnaleAcustico() override;
    // Closes the data channel and leaves the event loop, so the windows go
    // without their close handlers (the main window's would ask a question).
    // The caller must run no further steps after it.
    void TerminaProgramma() override;

    // The printer that the printer dialog sets up and StampaFinestra uses.
    QPrinter& Stampante();

private:
    Canale& m_canaleDati;
    QPointer<QWidget> m_form1;
    // Made on first use: looking up the system's printers can be slow, and
    // most sessions never print.
    std::unique_ptr<QPrinter> m_stampante;
    CommonDialogQt m_commonDialog;
};

// Installs Qt's own Italian translations, when installed, so that the
// standard buttons read Sì, No, Annulla.
void InstallaTraduzioni();

} // namespace brenvalo
