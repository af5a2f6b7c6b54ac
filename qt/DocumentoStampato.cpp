// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/DocumentoStampato.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace brenvalo {

namespace {

QString Da(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void Paragrafo(QTextCursor& cursore, const std::string& testo, double punti, bool nuovaPagina)
{
    QTextBlockFormat blocco;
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
    for (double quota : documento.larghezze)
        larghezze.append(QTextLength(QTextLength::PercentageLength, quota * 100));
    formato.setColumnWidthConstraints(larghezze);
    QTextTable* tabella = cursore.insertTable(int(gruppo.righe.size()) + 1, colonne, formato);
    QTextCharFormat intestazione;
    intestazione.setFontWeight(QFont::Bold);
    for (int c = 0; c < colonne; ++c)
        tabella->cellAt(0, c).firstCursorPosition().insertText(
            Da(documento.colonne[std::size_t(c)]), intestazione);
    for (std::size_t r = 0; r < gruppo.righe.size(); ++r)
        for (int c = 0; c < colonne && c < int(gruppo.righe[r].size()); ++c)
            tabella->cellAt(int(r) + 1, c)
                .firstCursorPosition()
                .insertText(Da(gruppo.righe[r][std::size_t(c)]));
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

bool StampaDocumento(QPrinter& printer, const DocumentoElenco& documento, int copie)
{
    QTextDocument testo;
    ComponiDocumento(testo, documento);
    // Without copies of its own the printer gets each copy's pages in turn.
    printer.setCopyCount(copie);
    testo.print(&printer);
    printer.setCopyCount(1);
    return printer.printerState() != QPrinter::Error;
}

} // namespace brenvalo
