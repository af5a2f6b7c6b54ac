// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FinestraInformazioni.h"

#include "qt/FinestraSecondaria.h"
#include "ui/FormInformazioni.h"

namespace brenvalo {

#if BRENVALO_WEB
// Creates the About box at the first Mostra, reuses it while it exists, and routes a click on its
// credit line to m_web.
FinestraInformazioni::FinestraInformazioni(Servizi& servizi, QString programmaWeb)
    : m_web(servizi, std::move(programmaWeb))
{
}
#else
FinestraInformazioni::FinestraInformazioni(Servizi& servizi) : m_web(servizi) {}
#endif

FinestraInformazioni::~FinestraInformazioni()
{
    // Runs before m_web is destroyed, which the form's click handler uses; if the form is already
    // gone, the pointer is null and nothing happens.
    delete m_form;
}

void FinestraInformazioni::Mostra()
{
    if (!m_form) {
        m_form = new FormInformazioni;
        QObject::connect(m_form, &FormInformazioni::Label2Click, [this] { m_web.Mostra(); });
    }
    MostraDavanti(*m_form);
}

} // namespace brenvalo
