// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <optional>

class QWidget;

namespace brenvalo {

// The program's one printer: the printer dialog sets it up, the pages of one
// print go to it as one job. Made on first use, as it asks the print system
// for its printers.
class Stampante {
public:
    // Shows the printer dialog modal to genitore: the copies chosen when
    // confirmed, none when cancelled. The printer's own count stays at 1:
    // each copy is a page of its own.
    std::optional<int> MostraDialogo(QWidget* genitore);
    // Adds a page with finestra drawn on it at the printer's resolution (text
    // stays text), as large as the printable area allows with its shape kept,
    // centred; the first page starts the job. False when the printer fails.
    bool StampaPagina(QWidget& finestra);
    // Ends the job, so that its pages come out.
    void Concludi();
    // For a caller that sets the output itself, such as a print to a PDF file.
    QPrinter& Printer();

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_lavoro; // while a job is open
};

} // namespace brenvalo
