// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/FinestraSecondaria.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

namespace brenvalo {

namespace {

// Hidden or closed while active (no other window took the keyboard), the window hands the keyboard
// back to the one that was active as it showed: without a window manager (and under some) nothing
// would be active then, and no key would reach the program.
class RitornoAttivazione : public QObject {
public:
    explicit RitornoAttivazione(QWidget& finestra) : QObject(&finestra), m_finestra(finestra)
    {
        finestra.installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != &m_finestra)
            return false;
        if (evento->type() == QEvent::Show) {
            QWidget* attiva = QApplication::activeWindow();
            if (attiva && attiva != &m_finestra)
                m_precedente = attiva;
        } else if (evento->type() == QEvent::Hide && SenzaAltraAttiva()) {
            if (QWidget* torna = Ritorno())
                torna->activateWindow();
        }
        return false;
    }

private:
    // The window system may have taken the activation from the window as it
    // went: another window active now took it from the user.
    bool SenzaAltraAttiva() const
    {
        QWidget* attiva = QApplication::activeWindow();
        return !attiva || attiva == &m_finestra;
    }

    QWidget* Ritorno() const
    {
        if (m_precedente && m_precedente->isVisible())
            return m_precedente;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(finestra) && finestra->isVisible())
                return finestra;
        return nullptr;
    }

    QWidget& m_finestra;
    QPointer<QWidget> m_precedente;
};

} // namespace

void ImpostaFinestraSecondaria(QWidget& finestra)
{
    finestra.setAttribute(Qt::WA_DeleteOnClose);
    finestra.setAttribute(Qt::WA_QuitOnClose, false);
    new RitornoAttivazione(finestra);
}

void MostraDavanti(QWidget& finestra)
{
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
}

} // namespace brenvalo
