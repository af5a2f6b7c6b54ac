// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/CommonDialogQt.h"
#include "qt/Stampante.h"
#include "services/Servizi.h"

#include <QPointer>
#include <QWidget>

namespace brenvalo {

// The desktop services over Qt widgets.
class ServiziQt : public Servizi {
public:
    ServiziQt();
    ~ServiziQt() override;

    // The window that StampaFinestra prints and that owns the dialogs.
    void ImpostaFinestraPrincipale(QWidget* form1);

    Risposta MostraMessaggio(const TestoUtf8& testo, Icona icona, Pulsanti pulsanti,
                             const TestoUtf8& titolo) override;
    Testo ChiediTesto(const TestoUtf8& prompt, const TestoUtf8& titolo) override;
    CommonDialog& CommonDialog1() override { return m_commonDialog; }
    bool StampaFinestra() override;
    void FineStampa() override;
    bool StampaElenco(const DocumentoElenco& documento, int copie) override;
    void SegnaleAcustico() override;
    // Leaves the event loop, so the windows go without their close handlers
    // (the main window's would ask a question).
    // The caller must run no further steps after it.
    void TerminaProgramma() override;

    // The printer the printer dialog sets up and StampaFinestra uses.
    brenvalo::Stampante& Stampante() { return m_stampante; }

private:
    QPointer<QWidget> m_form1;
    brenvalo::Stampante m_stampante;
    CommonDialogQt m_commonDialog{m_stampante};
};

} // namespace brenvalo
