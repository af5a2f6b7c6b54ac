// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/avvio/PrimoDisegno.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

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

void AnnunciaPrimoDisegno()
{
    timespec adesso{};
    clock_gettime(CLOCK_MONOTONIC, &adesso);
    long picco = -1;
    if (std::FILE* stato = std::fopen("/proc/self/status", "r")) {
        char riga[256];
        while (std::fgets(riga, sizeof riga, stato))
            if (std::sscanf(riga, "VmHWM: %ld kB", &picco) == 1)
                break;
        std::fclose(stato);
    }
    std::printf("primo-disegno %lld %ld\n",
                static_cast<long long>(adesso.tv_sec) * 1000000000LL + adesso.tv_nsec, picco);
    std::fflush(stdout);
}

} // namespace brenvalo::bench
