// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/BrowserFinto.h"

#include <QDesktopServices>

namespace brenvalo {

// While this object lives, https addresses opened through QDesktopServices reach Apri, which keeps
// them in aperti in order instead of starting a browser.
BrowserFinto::BrowserFinto()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Apri");
}

BrowserFinto::~BrowserFinto()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void BrowserFinto::Apri(const QUrl& indirizzo)
{
    aperti.append(indirizzo);
}

} // namespace brenvalo
