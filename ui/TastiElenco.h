// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace brenvalo {

// The keys of a window that lists books to open in the main window: Enter
// on the list opens the selected one, as a double-click does; Escape,
// wherever the keyboard is in the window, hides it, as Chiudi does.
class TastiElenco : public QObject {
public:
    // apri: opens the selected entry; false when none is selected, which
    // leaves Enter to the list.
    TastiElenco(QWidget& finestra, QWidget& elenco, std::function<bool()> apri);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& m_finestra;
    QWidget& m_elenco;
    std::function<bool()> m_apri;
};

} // namespace brenvalo
