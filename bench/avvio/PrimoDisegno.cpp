// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/avvio/PrimoDisegno.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace brenvalo::bench {

namespace {

class Osservatore : public QObject {
public:
    Osservatore(QWidget& finestra, std::function<void()> poi)
        : QObject(&finestra), m_poi(std::move(poi))
    {
        finestra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            oggetto->removeEventFilter(this);
            // The children paint in the same pass and the pass flushes to
            // the screen before the event loop takes the next timer.
            QTimer::singleShot(0, oggetto, m_poi);
        }
        return false;
    }

private:
    std::function<void()> m_poi;
};

} // namespace

void DopoIlPrimoDisegno(QWidget& finestra, std::function<void()> poi)
{
    new Osservatore(finestra, std::move(poi));
}

} // namespace brenvalo::bench
