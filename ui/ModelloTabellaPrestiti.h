// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/RegistroPrestiti.h"

#include <QAbstractTableModel>

namespace brenvalo {

// The loans list as a table view reads it: the plain register, mirrored.
// Sorting asks the register, so the order is the one printed and exported.
class ModelloTabellaPrestiti : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModelloTabellaPrestiti(RegistroPrestiti& registro, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_registro(registro)
    {
    }

    // The register has been read again.
    void Ricarica();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;

private:
    RegistroPrestiti& m_registro;
};

} // namespace brenvalo
