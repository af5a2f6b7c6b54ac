// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/DentroSchermo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace brenvalo {

namespace {

// How far the span [inizio, fine) must move to lie in [primo, oltre), the
// start kept in when it cannot fit.
int Spostamento(int inizio, int fine, int primo, int oltre)
{
    if (fine > oltre)
        return std::max(oltre - fine, primo - inizio);
    return std::max(0, primo - inizio);
}

void PortaDentro(QWidget& finestra)
{
    const QRect cornice = finestra.frameGeometry();
    QScreen* schermo = QGuiApplication::screenAt(cornice.center());
    if (!schermo)
        schermo = finestra.screen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    const QPoint spostamento(
        Spostamento(cornice.left(), cornice.right() + 1, area.left(), area.right() + 1),
        Spostamento(cornice.top(), cornice.bottom() + 1, area.top(), area.bottom() + 1));
    if (!spostamento.isNull())
        finestra.move(finestra.pos() + spostamento);
}

class DentroSchermo : public QObject {
public:
    explicit DentroSchermo(QWidget& finestra) : QObject(&finestra), m_finestra(finestra)
    {
        finestra.installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &m_finestra && evento->type() == QEvent::Show) {
            PortaDentro(m_finestra);
            // Once more when the window manager's frame is known.
            QTimer::singleShot(0, this, [this] { PortaDentro(m_finestra); });
        }
        return false;
    }

private:
    QWidget& m_finestra;
};

} // namespace

void TieniDentroSchermo(QWidget& finestra)
{
    new DentroSchermo(finestra);
}

} // namespace brenvalo
