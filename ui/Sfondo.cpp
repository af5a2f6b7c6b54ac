// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Sfondo.h"

#include <QPainter>

namespace brenvalo {

// Draws a framed background picture, picking the plain or the double-size version at each repaint.
Sfondo::Sfondo(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Bordo);
}

const QPixmap& Sfondo::Immagine()
{
    // Any ratio above 1 takes the double picture, 1.25 included.
    if (devicePixelRatioF() > 1) {
        if (m_doppia.isNull()) {
            m_doppia.load(QStringLiteral(":/form1/sfondo@2x.jpg"));
            // With ratio 2, 400 image pixels cover 200 logical units.
            m_doppia.setDevicePixelRatio(2);
        }
        return m_doppia;
    }
    if (m_semplice.isNull())
        m_semplice.load(QStringLiteral(":/form1/sfondo.jpg"));
    return m_semplice;
}

void Sfondo::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    QPainter pittore(this);
    pittore.drawPixmap(contentsRect().topLeft(), Immagine());
}

} // namespace brenvalo
