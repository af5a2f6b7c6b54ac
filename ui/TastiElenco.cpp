// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TastiElenco.h"

#include <QKeyEvent>
#include <QWidget>

namespace brenvalo {

TastiElenco::TastiElenco(QWidget& finestra, QWidget& elenco, std::function<bool()> apri)
    : QObject(&finestra), m_finestra(finestra), m_elenco(elenco), m_apri(std::move(apri))
{
    m_elenco.installEventFilter(this);
    // A key the focused control leaves unused comes up to the window.
    m_finestra.installEventFilter(this);
}

bool TastiElenco::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tasto = static_cast<const QKeyEvent*>(evento);
    if (oggetto == &m_elenco && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter))
        return m_apri();
    if (oggetto == &m_finestra && tasto->key() == Qt::Key_Escape &&
        tasto->modifiers() == Qt::NoModifier) {
        m_finestra.hide();
        return true;
    }
    return false;
}

} // namespace brenvalo
