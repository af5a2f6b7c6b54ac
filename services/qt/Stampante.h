#pragma once

#include <QPrinter>

#include <memory>
#include <optional>

class QPixmap;
class QWidget;

namespace brenvalo {

// The program's one printer: the printer dialog sets it up, StampaFinestra
// prints on it. Made on first use, as it asks the print system for its
// printers.
class Stampante {
public:
    // Shows the printer dialog modal to genitore: the copies chosen when
    // confirmed, none when cancelled. The printer's own count stays at 1.
    std::optional<int> MostraDialogo(QWidget* genitore);
    // Prints immagine on one page, as large as the printable area allows
    // with its shape kept, centred; false when the printer fails.
    bool StampaPagina(const QPixmap& immagine);
    // For a caller that sets the output itself, such as a print to a PDF file.
    QPrinter& Printer();

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace brenvalo
