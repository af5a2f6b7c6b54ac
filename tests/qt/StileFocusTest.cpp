// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/StileFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace brenvalo {
namespace {

// A button or a box with the keyboard wears a ring two pixels wide in the
// highlight colour; without it, none.
TEST(StileFocus, theFocusedButtonOrBoxWearsARingTwoPixelsWide)
{
    QApplication::setStyle(new StileFocus);
    QWidget finestra;
    auto* disposizione = new QVBoxLayout(&finestra);
    auto* pulsante = new QPushButton(QStringLiteral("Ok"), &finestra);
    auto* casella = new QLineEdit(&finestra);
    auto* altro = new QLineEdit(&finestra);
    for (QWidget* controllo : {static_cast<QWidget*>(pulsante), static_cast<QWidget*>(casella),
                               static_cast<QWidget*>(altro)}) {
        controllo->setFixedSize(80, 24);
        disposizione->addWidget(controllo);
    }
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const QRgb evidenza = finestra.palette().color(QPalette::Highlight).rgb();

    for (QWidget* controllo : {static_cast<QWidget*>(pulsante), static_cast<QWidget*>(casella)}) {
        SCOPED_TRACE(controllo->metaObject()->className());
        altro->setFocus();
        const QImage senza = controllo->grab().toImage();
        controllo->setFocus();
        ASSERT_TRUE(controllo->hasFocus());
        const QImage con = controllo->grab().toImage();
        for (const QPoint punto : {QPoint(0, 12), QPoint(1, 12), QPoint(40, 0), QPoint(40, 1),
                                   QPoint(78, 12), QPoint(40, 22)}) {
            EXPECT_EQ(con.pixel(punto), evidenza) << punto.x() << "," << punto.y();
            EXPECT_NE(senza.pixel(punto), evidenza) << punto.x() << "," << punto.y();
        }
    }
}

} // namespace
} // namespace brenvalo
