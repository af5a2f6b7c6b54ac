// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ModelloTabellaPrestiti.h"

#include "comandi/ComandiPrestiti.h"
#include "comandi/NomiCampi.h"
#include "qt/Codifica1252.h"

#include <QBrush>
#include <QFont>

namespace brenvalo {

// Serves the loan register to a table view without a copy of its own: counts, texts, colours and
// headings are computed from the register's current rows at each request. Ricarica tells the views
// to start over after the register has been read again, which loses their selection, so the window
// sets it anew. Sorting reorders the register itself and moves the persistent indexes along with
// it.
void ModelloTabellaPrestiti::Ricarica()
{
    beginResetModel();
    endResetModel();
}

int ModelloTabellaPrestiti::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_registro.Righe().size());
}

int ModelloTabellaPrestiti::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumeroColonnePrestiti;
}

QVariant ModelloTabellaPrestiti::data(const QModelIndex& indice, int ruolo) const
{
    // The register is read again before Ricarica runs, so a view may still ask for a row that has
    // gone.
    if (!indice.isValid() || std::size_t(indice.row()) >= m_registro.Righe().size())
        return {};
    const RigaPrestito& riga = m_registro.Righe()[std::size_t(indice.row())];
    const bool rientro = indice.column() == int(ColonnaPrestiti::DataRientro);
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The late mark is words in the cell, read out as well as seen.
        if (rientro)
            return QString::fromStdString(RientroMostrato(riga));
        return DecodificaTesto(riga.testi[std::size_t(indice.column())]);
    case Qt::ForegroundRole:
        // Late loans are coloured across the whole row; the bold below is for the return date
        // alone.
        if (riga.inRitardo)
            return QBrush(QColor(0xA0, 0x00, 0x00));
        return {};
    case Qt::FontRole:
        if (riga.inRitardo && rientro) {
            QFont grassetto;
            grassetto.setBold(true);
            return grassetto;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModelloTabellaPrestiti::headerData(int sezione, Qt::Orientation orientamento,
                                            int ruolo) const
{
    if (ruolo != Qt::DisplayRole)
        return {};
    if (orientamento == Qt::Vertical)
        return sezione + 1;
    if (sezione < 0 || sezione >= NumeroColonnePrestiti)
        return {};
    return QString::fromUtf8(NomeCampo(CampiPrestiti[std::size_t(sezione)]));
}

void ModelloTabellaPrestiti::sort(int colonna, Qt::SortOrder ordine)
{
    if (colonna < 0 || colonna >= NumeroColonnePrestiti)
        return;
    // This goes out before the indexes are listed, since selection models store their selection as
    // persistent indexes on hearing it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection stays on its books, wherever they go.
    const QModelIndexList prima = persistentIndexList();
    std::vector<std::int16_t> record;
    for (const QModelIndex& indice : prima)
        record.push_back(m_registro.Righe()[std::size_t(indice.row())].record);
    m_registro.Ordina(ColonnaPrestiti(colonna), ordine == Qt::AscendingOrder);
    // Maps record number to new row. If the selected row 0 holds record 7 and sorting puts it at
    // row 3, riga[7] is 3 and the index moves to row 3, same column.
    std::vector<int> riga(std::size_t(Schedario::MaxRecord) + 1, -1);
    for (std::size_t r = 0; r < m_registro.Righe().size(); ++r)
        riga[std::size_t(m_registro.Righe()[r].record)] = int(r);
    QModelIndexList dopo;
    for (std::size_t i = 0; i < std::size_t(prima.size()); ++i)
        dopo.append(index(riga[std::size_t(record[i])], prima[qsizetype(i)].column()));
    // Must precede layoutChanged, on which the views take up their selection from these indexes.
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace brenvalo
