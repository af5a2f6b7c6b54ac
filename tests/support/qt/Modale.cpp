// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/Modale.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int Intervallo = 10;
constexpr int LimiteApertura = 5000;
constexpr int LimiteChiusura = 3000;

// The AlModale calls still waiting for their window to open.
int g_inAttesa = 0;

void ChiudiModaliRimasti()
{
    while (QWidget* rimasto = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "modal window left open: " << rimasto->metaObject()->className() << " \""
                      << rimasto->windowTitle().toStdString() << '"';
        if (auto* dialogo = qobject_cast<QDialog*>(rimasto))
            dialogo->reject();
        else
            rimasto->close();
        QApplication::processEvents();
    }
}

// Watches the window answered, not whichever opens after it: the next one
// may be a later case's, with its own watch. Once it has closed, a modal
// window that no AlModale waits for is an unexpected question, watched in
// turn.
void AttendiChiusura(QPointer<QWidget> modale, QDeadlineTimer scadenza)
{
    if (!modale || !modale->isVisible()) {
        QWidget* dopo = QApplication::activeModalWidget();
        if (dopo && g_inAttesa == 0)
            AttendiChiusura(dopo, QDeadlineTimer(LimiteChiusura));
        return;
    }
    if (scadenza.hasExpired()) {
        ChiudiModaliRimasti();
        return;
    }
    QTimer::singleShot(Intervallo, [modale, scadenza] { AttendiChiusura(modale, scadenza); });
}

void AttendiApertura(std::function<void(QWidget*)> azione, QDeadlineTimer scadenza)
{
    if (QWidget* modale = QApplication::activeModalWidget()) {
        --g_inAttesa;
        // Watch first: the action may itself block in a question it opens.
        AttendiChiusura(modale, QDeadlineTimer(LimiteChiusura));
        azione(modale);
        return;
    }
    if (scadenza.hasExpired()) {
        --g_inAttesa;
        ADD_FAILURE() << "no modal window opened";
        return;
    }
    QTimer::singleShot(Intervallo, [azione = std::move(azione), scadenza]() mutable {
        AttendiApertura(std::move(azione), scadenza);
    });
}

} // namespace

void AlModale(std::function<void(QWidget*)> azione)
{
    ++g_inAttesa;
    AttendiApertura(std::move(azione), QDeadlineTimer(LimiteApertura));
}

void Digita(QWidget* campo, const QString& testo)
{
    for (const QChar c : testo) {
        QTest::sendKeyEvent(QTest::Press, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
