// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace brenvalo {

// A list to print as a document of text: a title, the columns' headings and
// their shares of the page's width, and the rows in groups. Texts in UTF-8.
struct DocumentoElenco {
    struct Gruppo {
        std::string titolo; // empty: no heading of its own
        std::vector<std::vector<std::string>> righe;
    };
    std::string titolo;
    std::vector<std::string> colonne;
    std::vector<double> larghezze; // add up to 1
    std::vector<Gruppo> gruppi;
    // Each group after the first starts a page.
    bool paginaPerGruppo = false;
};

} // namespace brenvalo
