// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/Ausiliari.h"
#include "qt/ProgrammaWeb.h"
#include "ui/ProcessoWeb.h"

#include <QPointer>

namespace brenvalo {

class FormInformazioni;
class Servizi;

// The About box FormInformazioni, at most once; its credit line shows the
// web page window.
class FinestraInformazioni {
public:
    // programmaWeb: the path of the helper that shows the web page window.
    explicit FinestraInformazioni(Servizi& servizi, QString programmaWeb = PercorsoAusiliario(
                                                        QString::fromLatin1(NomeProgrammaWeb)));
    ~FinestraInformazioni();
    FinestraInformazioni(const FinestraInformazioni&) = delete;
    FinestraInformazioni& operator=(const FinestraInformazioni&) = delete;

    // Shows the About box, creating it unless it exists.
    void Mostra();

private:
    QPointer<FormInformazioni> m_form;
    ProcessoWeb m_web;
};

} // namespace brenvalo
