// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/SenzaIngrandimento.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace brenvalo {

SenzaIngrandimento::SenzaIngrandimento(QWidget& finestra) : QObject(&finestra), m_finestra(finestra)
{
    finestra.installEventFilter(this);
}

bool SenzaIngrandimento::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == &m_finestra && evento->type() == QEvent::WindowStateChange &&
        m_finestra.windowState().testFlag(Qt::WindowMaximized)) {
        // Once the window manager has finished the change it started.
        QTimer::singleShot(0, &m_finestra, [this] {
            m_finestra.setWindowState(m_finestra.windowState() & ~Qt::WindowMaximized);
        });
    }
    return false;
}

} // namespace brenvalo
