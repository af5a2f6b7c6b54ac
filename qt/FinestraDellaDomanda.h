// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace brenvalo {

// A box or dialog belongs to the window the user was in, which has the
// keyboard back once it closes: the About box for a message of the web page
// window, the loans window for its print and save dialogs, the main window
// otherwise.
class FinestraDellaDomanda {
public:
    explicit FinestraDellaDomanda(QWidget* principale)
        : m_finestra(QApplication::activeWindow() ? QApplication::activeWindow() : principale)
    {
    }
    ~FinestraDellaDomanda()
    {
        if (m_finestra && m_finestra->isVisible())
            m_finestra->activateWindow();
    }
    FinestraDellaDomanda(const FinestraDellaDomanda&) = delete;
    FinestraDellaDomanda& operator=(const FinestraDellaDomanda&) = delete;

    QWidget* get() const { return m_finestra; }

private:
    QPointer<QWidget> m_finestra;
};

} // namespace brenvalo
