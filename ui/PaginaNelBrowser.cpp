// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PaginaNelBrowser.h"

#include "qt/Autore.h"
#include "ui/AvvisoPaginaWeb.h"

#include <QDesktopServices>
#include <QUrl>

namespace brenvalo {

// Asks the desktop to open the publications address and, if the request is refused, shows a notice
// quoting it; an accepted request does not prove the page loaded.
void PaginaNelBrowser::Mostra()
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromUtf8(IndirizzoPubblicazioni))))
        AvvisaPaginaNonMostrata(m_servizi, "Nessun browser ha aperto l'indirizzo " +
                                               std::string(IndirizzoPubblicazioni) + ".");
}

} // namespace brenvalo
