// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Scheda.h"

#include <QWidget>

#include <optional>

class QListWidget;
class QPushButton;

namespace brenvalo {

// The search results: title texts only, sorted by the list itself. Enter
// opens the selected entry; Escape and Chiudi hide the window; its close
// box destroys it with its entries.
class FormTrova : public QWidget {
    Q_OBJECT

public:
    explicit FormTrova(QWidget* parent = nullptr);

    void Svuota();
    void Aggiungi(const Testo& titolo);
    // Every entry of this title, exactly.
    void Rimuovi(const Testo& titolo);
    // On screen and active, the keyboard on the first entry, selected: Enter
    // opens the entry a screen reader has just announced.
    void Mostra();

    // Opens the selected entry, as a double-click on it does; nothing, and
    // false, when none is selected.
    bool ApriSelezionata();

    // The exact bytes of the selected entry, none when nothing is selected.
    std::optional<Testo> VoceSelezionata() const;

signals:
    // voce: the selected entry, none when the double-click missed the entries.
    void ListTrovaDblClick(const std::optional<Testo>& voce);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void AnnunciaSelezionata();

    QListWidget* m_listTrova;
    QPushButton* m_commandChiudi;
};

} // namespace brenvalo
