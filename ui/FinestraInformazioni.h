// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#if BRENVALO_WEB
#include "qt/Ausiliari.h"
#include "qt/ProgrammaWeb.h"
#include "ui/ProcessoWeb.h"
#else
#include "ui/PaginaNelBrowser.h"
#endif

#include <QPointer>

namespace brenvalo {

class FormInformazioni;
class Servizi;

// The About box FormInformazioni, at most once; its credit line shows the
// web page window, or the page in the default browser where the program is
// built without the web engine.
class FinestraInformazioni {
public:
#if BRENVALO_WEB
    // programmaWeb: the path of the helper that shows the web page window.
    explicit FinestraInformazioni(Servizi& servizi, QString programmaWeb = PercorsoAusiliario(
                                                        QString::fromLatin1(NomeProgrammaWeb)));
#else
    explicit FinestraInformazioni(Servizi& servizi);
#endif
    ~FinestraInformazioni();
    FinestraInformazioni(const FinestraInformazioni&) = delete;
    FinestraInformazioni& operator=(const FinestraInformazioni&) = delete;

    // Shows the About box, creating it unless it exists.
    void Mostra();

private:
    QPointer<FormInformazioni> m_form;
#if BRENVALO_WEB
    ProcessoWeb m_web;
#else
    PaginaNelBrowser m_web;
#endif
};

} // namespace brenvalo
