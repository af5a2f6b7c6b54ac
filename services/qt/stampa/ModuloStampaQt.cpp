#include "services/qt/stampa/ModuloStampaQt.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>

namespace brenvalo {

std::optional<int> ModuloStampaQt::MostraDialogoStampante(QWidget* genitore)
{
    QPrintDialog dialogo(&m_stampante, genitore);
    dialogo.setWindowModality(Qt::ApplicationModal);
    // One page is printed per copy, so there is no range or selection to choose.
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);

    std::optional<int> copie;
    if (dialogo.exec() == QDialog::Accepted)
        copie = m_stampante.copyCount();
    // The caller prints each copy as a job of its own; a copy count left on
    // the printer would multiply them.
    m_stampante.setCopyCount(1);
    return copie;
}

bool ModuloStampaQt::StampaPagina(const QPixmap& immagine)
{
    QPainter pittore;
    if (!pittore.begin(&m_stampante))
        return false;
    // The painter's coordinates cover the printable area of the page.
    const QRect area(0, 0, m_stampante.width(), m_stampante.height());
    QRect destinazione(QPoint(), immagine.size().scaled(area.size(), Qt::KeepAspectRatio));
    destinazione.moveCenter(area.center());
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawPixmap(destinazione, immagine);
    return pittore.end() && m_stampante.printerState() != QPrinter::Error;
}

} // namespace brenvalo
