// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/DocumentoStampato.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace brenvalo {

namespace {

// Turns a grouped list into a text document and prints it page by page. ComponiDocumento writes
// titles and tables through one cursor, which Paragrafo and Tabella move along and leave at the
// end of what they wrote. StampaDocumento composes a document of its own, lays it out with the
// printer's metrics, then paints one page-high slice of it per sheet, with the page number in a
// strip kept free below. The paint device and page size must be set before the pages are counted.
QString Da(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void Paragrafo(QTextCursor& cursore, const std::string& testo, double punti, bool nuovaPagina)
{
    QTextBlockFormat blocco;
    // Half the type size, so a 14 point title gets a margin of 7.
    blocco.setBottomMargin(punti / 2);
    if (nuovaPagina)
        blocco.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCharFormat carattere;
    carattere.setFontPointSize(punti);
    carattere.setFontWeight(QFont::Bold);
    cursore.insertBlock(blocco, carattere);
    cursore.insertText(Da(testo));
}

void Tabella(QTextCursor& cursore, const DocumentoElenco& documento,
             const DocumentoElenco::Gruppo& gruppo)
{
    const int colonne = int(documento.colonne.size());
    QTextTableFormat formato;
    formato.setHeaderRowCount(1);
    formato.setCellPadding(3);
    formato.setCellSpacing(0);
    formato.setBorder(0.5);
    formato.setBorderCollapse(true);
    formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> larghezze;
    // The widths are fractions of the table: 0.25 becomes 25 percent.
    for (double quota : documento.larghezze)
        larghezze.append(QTextLength(QTextLength::PercentageLength, quota * 100));
    formato.setColumnWidthConstraints(larghezze);
    QTextTable* tabella = cursore.insertTable(int(gruppo.righe.size()) + 1, colonne, formato);
    QTextCharFormat intestazione;
    intestazione.setFontWeight(QFont::Bold);
    for (int c = 0; c < colonne; ++c)
        tabella->cellAt(0, c).firstCursorPosition().insertText(
            Da(documento.colonne[std::size_t(c)]), intestazione);
    // Row 0 is the heading, so data row r goes to r + 1. A short row leaves its last cells empty,
    // and cells beyond the columns are dropped.
    for (std::size_t r = 0; r < gruppo.righe.size(); ++r)
        for (int c = 0; c < colonne && c < int(gruppo.righe[r].size()); ++c)
            tabella->cellAt(int(r) + 1, c)
                .firstCursorPosition()
                .insertText(Da(gruppo.righe[r][std::size_t(c)]));
    // insertTable leaves the cursor in the first cell; without this move the next group would be
    // written inside this table.
    cursore.movePosition(QTextCursor::End);
}

} // namespace

void ComponiDocumento(QTextDocument& testo, const DocumentoElenco& documento)
{
    testo.clear();
    QFont carattere = testo.defaultFont();
    carattere.setPointSize(10);
    testo.setDefaultFont(carattere);
    QTextCursor cursore(&testo);
    for (std::size_t g = 0; g < documento.gruppi.size(); ++g) {
        const auto& gruppo = documento.gruppi[g];
        const bool nuovaPagina = g > 0 && documento.paginaPerGruppo;
        // The page break belongs to the title's paragraph, so groups that share pages get neither
        // a break nor a repeated title.
        if (g == 0 || nuovaPagina) {
            if (g == 0)
                cursore.setCharFormat({});
            Paragrafo(cursore, documento.titolo, 14, nuovaPagina);
        }
        if (!gruppo.titolo.empty())
            Paragrafo(cursore, gruppo.titolo, 12, false);
        Tabella(cursore, documento, gruppo);
    }
    // The first block is the empty one every document starts with.
    QTextCursor inizio(&testo);
    inizio.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    if (inizio.selectedText().isEmpty())
        inizio.deleteChar();
}

// Paged here rather than by QTextDocument::print, so that each copy is
// pages of its own, as with the window's picture, whatever the printer does
// with a count of copies, and the foot says "Pagina n di N".
bool StampaDocumento(QPrinter& printer, const DocumentoElenco& documento, int copie)
{
    QPainter pittore;
    if (!pittore.begin(&printer))
        return false;
    QTextDocument testo;
    // Composed first: laid out for the printer only once it is whole.
    ComponiDocumento(testo, documento);
    // Makes the layout measure text at the printer's resolution instead of the screen's.
    testo.documentLayout()->setPaintDevice(&printer);
    pittore.setFont(QFont(testo.defaultFont(), &printer));
    // Two lines of the foot's font: with a line of 20 on a sheet of 1000, the foot takes 40 and
    // the text 960.
    const double piede = pittore.fontMetrics().height() * 2.0;
    const QSizeF area(printer.width(), printer.height() - piede);
    testo.setPageSize(area);
    const int pagine = testo.pageCount();
    bool riuscita = true;
    for (int copia = 0; copia < copie && riuscita; ++copia) {
        for (int n = 0; n < pagine && riuscita; ++n) {
            // The painter's begin has already opened the first page; two copies of three pages
            // need five new ones.
            if ((copia > 0 || n > 0) && !printer.newPage()) {
                riuscita = false;
                break;
            }
            // Slice n of the document: at a height of 960, n = 2 starts at 1920, and the
            // translation brings it to the top of the sheet.
            const QRectF foglio(0, n * area.height(), area.width(), area.height());
            pittore.save();
            pittore.translate(0, -foglio.top());
            testo.drawContents(&pittore, foglio);
            // Undoes the translation, so that the foot is placed in sheet coordinates.
            pittore.restore();
            pittore.drawText(QRectF(0, area.height(), area.width(), piede),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(pagine));
        }
    }
    // Ends the job before the state is read, so an error reported on closing counts too.
    pittore.end();
    return riuscita && printer.printerState() != QPrinter::Error;
}

} // namespace brenvalo
