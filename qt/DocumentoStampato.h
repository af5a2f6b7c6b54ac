// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DocumentoElenco.h"

class QPrinter;
class QTextDocument;

namespace brenvalo {

// documento as a text document: its title (again on each group's page when
// groups take a page each), each group's heading, then a table whose
// heading row comes again on every page and whose cells wrap long texts.
void ComponiDocumento(QTextDocument& testo, const DocumentoElenco& documento);

// Prints documento on printer as one job, copies times, with "Pagina n di
// N" at the foot of every page; false when the printer fails.
bool StampaDocumento(QPrinter& printer, const DocumentoElenco& documento, int copie);

} // namespace brenvalo
