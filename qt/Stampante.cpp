// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Stampante.h"

#include <QPicture>
#include <QPrintDialog>
#include <QWidget>

#include <algorithm>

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
    // The copies are pages the caller prints; a count left on the printer
    // would multiply them.
    printer.setCopyCount(1);
    return copie;
}

bool Stampante::StampaPagina(QWidget& finestra)
{
    QPrinter& printer = Printer();
    if (!m_lavoro) {
        m_lavoro = std::make_unique<QPainter>();
        if (!m_lavoro->begin(&printer)) {
            m_lavoro.reset();
            return false;
        }
    } else if (!printer.newPage()) {
        return false;
    }
    // Drawn on a printer a widget comes out as one picture of screen pixels;
    // recorded first, its texts and lines stay what they are at any scale.
    QPicture disegno;
    {
        QPainter registratore(&disegno);
        finestra.render(&registratore, QPoint(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // The painter's coordinates cover the printable area of the page.
    const QSizeF area(printer.width(), printer.height());
    const QSizeF lato = finestra.size();
    const double scala = std::min(area.width() / lato.width(), area.height() / lato.height());
    m_lavoro->save();
    m_lavoro->translate((area.width() - lato.width() * scala) / 2,
                        (area.height() - lato.height() * scala) / 2);
    // A picture played on another device keeps its size in inches: the
    // scale goes in device pixels, so that size comes out again.
    m_lavoro->scale(scala * disegno.logicalDpiX() / printer.logicalDpiX(),
                    scala * disegno.logicalDpiY() / printer.logicalDpiY());
    m_lavoro->setRenderHint(QPainter::SmoothPixmapTransform);
    m_lavoro->drawPicture(0, 0, disegno);
    m_lavoro->restore();
    return printer.printerState() != QPrinter::Error;
}

void Stampante::Concludi()
{
    if (m_lavoro)
        m_lavoro->end();
    m_lavoro.reset();
}

} // namespace brenvalo
