// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/CanaleProgramma.h"

#include "qt/ProgrammaWeb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace brenvalo {

CanaleProgramma::CanaleProgramma(QWidget& finestra)
    : m_finestra(finestra), m_ingresso(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_ingresso, &QSocketNotifier::activated, this, [this] { Leggi(); });
    m_finestra.installEventFilter(this);
}

bool CanaleProgramma::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == &m_finestra && evento->type() == QEvent::Paint) {
        // Only the first paint is announced.
        m_finestra.removeEventFilter(this);
        std::printf("%s\n", AvvisoMostrata);
        // Standard output to a pipe is buffered, so without the flush the line could wait until
        // exit.
        std::fflush(stdout);
    }
    return false;
}

void CanaleProgramma::Leggi()
{
    char blocco[256];
    // Takes at most 256 bytes; the notifier fires again while more wait.
    const ssize_t letti = ::read(STDIN_FILENO, blocco, sizeof blocco);
    if (letti < 0 && errno == EINTR)
        return;
    if (letti <= 0) {
        // At end of input the descriptor stays readable, so the notifier would keep firing until
        // the loop ends.
        m_ingresso.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    m_letto.append(blocco, letti);
    // A read may bring part of a line or several lines: from ab, newline, cd it runs ab and keeps
    // cd for the next read.
    for (qsizetype fine; (fine = m_letto.indexOf('\n')) >= 0;) {
        Esegui(m_letto.left(fine));
        m_letto.remove(0, fine + 1);
    }
}

void CanaleProgramma::Esegui(const QByteArray& riga)
{
    // Unknown lines are ignored; riga comes without its newline.
    if (riga != RichiestaMostra)
        return;
    m_finestra.show();
    m_finestra.raise();
    m_finestra.activateWindow();
}

} // namespace brenvalo
