#include "services/qt/Stampante.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>

namespace brenvalo {

QPrinter& Stampante::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

std::optional<int> Stampante::MostraDialogo(QWidget* genitore)
{
    QPrinter& printer = Printer();
    QPrintDialog dialogo(&printer, genitore);
    dialogo.setWindowModality(Qt::ApplicationModal);
    // One page is printed per copy, so there is no range or selection to choose.
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);

    std::optional<int> copie;
    if (dialogo.exec() == QDialog::Accepted)
        copie = printer.copyCount();
    // The caller prints each copy as a job of its own; a copy count left on
    // the printer would multiply them.
    printer.setCopyCount(1);
    return copie;
}

bool Stampante::StampaPagina(const QPixmap& immagine)
{
    QPrinter& printer = Printer();
    QPainter pittore;
    if (!pittore.begin(&printer))
        return false;
    // The painter's coordinates cover the printable area of the page.
    const QRect area(0, 0, printer.width(), printer.height());
    QRect destinazione(QPoint(), immagine.size().scaled(area.size(), Qt::KeepAspectRatio));
    destinazione.moveCenter(area.center());
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawPixmap(destinazione, immagine);
    return pittore.end() && printer.printerState() != QPrinter::Error;
}

} // namespace brenvalo
