// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/Servizi.h"

#include <QPointer>
#include <QWidget>

namespace brenvalo {

class Stampante;

// The common dialog over Qt's own (non-native) file dialog and the print
// dialog, so it behaves the same on every desktop.
class CommonDialogQt : public CommonDialog {
public:
    // stampante: the printer the printer dialog sets up.
    explicit CommonDialogQt(Stampante& stampante) : m_stampante(stampante) {}

    void ImpostaFinestra(QWidget* finestra) { m_finestra = finestra; }

    CodiceErrore ShowOpen() override;
    CodiceErrore ShowSave() override;
    CodiceErrore ShowPrinter() override;

private:
    CodiceErrore MostraFile(bool salva);

    Stampante& m_stampante;
    QPointer<QWidget> m_finestra;
};

} // namespace brenvalo
