// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <vector>

struct _XDisplay;

namespace brenvalo::prova {

// The X display as another client sees it, for the windows of other
// processes. Without a window manager the top-level windows are the root's
// own children, stacked in the order the root lists them.
class SchermoX {
public:
    using Finestra = unsigned long;

    SchermoX();
    ~SchermoX();
    SchermoX(const SchermoX&) = delete;
    SchermoX& operator=(const SchermoX&) = delete;

    // The mapped top-level windows, bottom to top; only those of pid when
    // given.
    std::vector<Finestra> Finestre(pid_t pid = 0) const;
    // The topmost mapped top-level window; 0 when there is none.
    Finestra InCima() const;

    QString Titolo(Finestra finestra) const;
    // The names of the states in _NET_WM_STATE.
    QStringList Stati(Finestra finestra) const;
    // The picture of the given size in _NET_WM_ICON; null when there is none.
    QImage Icona(Finestra finestra, int lato) const;
    // What the window shows on screen.
    QImage Immagine(Finestra finestra) const;
    // As a window manager does, or the user dragging the frame.
    void Ridimensiona(Finestra finestra, QSize dimensione) const;

private:
    std::vector<unsigned long> Proprieta(Finestra finestra, const char* nome) const;

    _XDisplay* m_display;
};

} // namespace brenvalo::prova
