// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace brenvalo {

class Servizi;

// The maker's publications page in the desktop's default browser: where
// there is no web engine to embed (Qt WebEngine has no MinGW build), the
// credit line opens it there instead of in the web page window.
class PaginaNelBrowser {
public:
    explicit PaginaNelBrowser(Servizi& servizi) : m_servizi(servizi) {}

    // Hands the address to the browser; says so when no browser takes it.
    void Mostra();

private:
    Servizi& m_servizi;
};

} // namespace brenvalo
