// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/RegistroPrestiti.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace brenvalo {

class ModelloTabellaPrestiti;

// Strumenti > Prestiti: the books on loan, the counts above them, and the
// list's print and export. Read again from the catalogue each time the
// window becomes active or the mouse enters it, so that no row the user
// reaches shows a book the catalogue no longer lends. Escape and Chiudi
// hide it; its close box destroys it.
class FormPrestiti : public QWidget {
    Q_OBJECT

public:
    struct Azioni {
        std::function<void()> aggiorna; // reads the register again
        std::function<bool(const RigaPrestito&)> apri;
        std::function<void(bool perClasse)> stampa;
        std::function<void()> esporta;
    };

    FormPrestiti(RegistroPrestiti& registro, Azioni azioni, QWidget* parent = nullptr);

    // Reads the register again and shows it, the selection kept on its book.
    void Aggiorna();
    // On screen and active, the keyboard on the selected row.
    void Mostra();
    // Opens the selected row in the main window; false when none is selected.
    bool ApriSelezionata();

protected:
    bool event(QEvent* evento) override;

private:
    RegistroPrestiti& m_registro;
    Azioni m_azioni;
    ModelloTabellaPrestiti* m_modello;
    QLabel* m_riepilogo;
    QTableView* m_tabella;
    QCheckBox* m_perClasse;
    QPushButton* m_stampa;
    QPushButton* m_esporta;
    QPushButton* m_chiudi;
};

} // namespace brenvalo
