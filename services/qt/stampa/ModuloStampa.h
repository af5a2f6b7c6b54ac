#pragma once

#include <QtPlugin>

#include <optional>

class QPixmap;
class QPrinter;
class QWidget;

namespace brenvalo {

// The printer and its dialog live in a module of their own, loaded when the
// librarian first prints: most sessions never do, and linking the print
// support costs every start its memory.
class ModuloStampa {
public:
    virtual ~ModuloStampa() = default;
    // Shows the printer dialog modal to genitore: the copies chosen when
    // confirmed, none when cancelled. The printer's own count stays at 1.
    virtual std::optional<int> MostraDialogoStampante(QWidget* genitore) = 0;
    // Prints immagine on one page, as large as the printable area allows
    // with its shape kept, centred; false when the printer fails.
    virtual bool StampaPagina(const QPixmap& immagine) = 0;
    // The printer the dialog sets up, made on first use; for a caller that
    // sets its output itself, such as a print to a PDF file.
    virtual QPrinter& Stampante() = 0;
};

} // namespace brenvalo

#define BRENVALO_MODULO_STAMPA_IID "it.brenvalo.biblioteca.ModuloStampa/1.0"
Q_DECLARE_INTERFACE(brenvalo::ModuloStampa, BRENVALO_MODULO_STAMPA_IID)
