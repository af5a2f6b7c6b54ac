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

void AttendiChiusura(QDeadlineTimer scadenza)
{
    if (!QApplication::activeModalWidget())
        return;
    if (scadenza.hasExpired()) {
        ChiudiModaliRimasti();
        return;
    }
    QTimer::singleShot(Intervallo, [scadenza] { AttendiChiusura(scadenza); });
}

void AttendiApertura(std::function<void(QWidget*)> azione, QDeadlineTimer scadenza)
{
    if (QWidget* modale = QApplication::activeModalWidget()) {
        // Watch first: the action may itself block in a question it opens.
        AttendiChiusura(QDeadlineTimer(LimiteChiusura));
        azione(modale);
        return;
    }
    if (scadenza.hasExpired()) {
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
    AttendiApertura(std::move(azione), QDeadlineTimer(LimiteApertura));
}

void Digita(QWidget* campo, const QString& testo)
{
    for (const QChar c : testo) {
        QTest::sendKeyEvent(QTest::Press, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
