// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/StileFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brenvalo {
namespace {

// WCAG's contrast ratio of two colours.
double Contrasto(const QColor& a, const QColor& b)
{
    // Each channel is made linear before the weights apply, because they weigh light and not the
    // stored value. The weights add up to 1, so white gives 1 and black 0.
    const auto luminanza = [](const QColor& c) {
        const auto lineare = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) +
               0.0722 * lineare(c.blueF());
    };
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is never below 1: white and black give 1.05 / 0.05 = 21, a colour with itself 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A button or a box with the keyboard wears a ring two pixels wide in the
// highlight's colour, darkened where the palette's (Windows' light blue) would
// not stand out 3:1 against the control; without it, none.
TEST(StileFocus, theFocusedButtonOrBoxWearsARingTwoPixelsWide)
{
    QApplication::setStyle(new StileFocus);
    QWidget finestra;
    auto* disposizione = new QVBoxLayout(&finestra);
    auto* pulsante = new QPushButton(QStringLiteral("Ok"), &finestra);
    auto* casella = new QLineEdit(&finestra);
    // Takes the focus away from the other two while they are pictured without it.
    auto* altro = new QLineEdit(&finestra);
    for (QWidget* controllo : {static_cast<QWidget*>(pulsante), static_cast<QWidget*>(casella),
                               static_cast<QWidget*>(altro)}) {
        // The sampled points below depend on this size: a ring two pixels wide covers columns 0-1
        // and 78-79, rows 0-1 and 22-23.
        controllo->setFixedSize(80, 24);
        disposizione->addWidget(controllo);
    }
    finestra.show();
    finestra.activateWindow();
    // A control has the focus only in the active window, so hasFocus below would fail without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const QColor evidenza = finestra.palette().color(QPalette::Highlight);

    for (QWidget* controllo : {static_cast<QWidget*>(pulsante), static_cast<QWidget*>(casella)}) {
        SCOPED_TRACE(controllo->metaObject()->className());
        altro->setFocus();
        const QImage senza = controllo->grab().toImage();
        controllo->setFocus();
        ASSERT_TRUE(controllo->hasFocus());
        const QImage con = controllo->grab().toImage();
        // The outermost pixel halfway down the left side, clear of the corners, gives the colour
        // the other points are held to.
        const QColor anello = con.pixelColor(0, 12);
        const QColor sfondo =
            controllo->palette().color(controllo == casella ? QPalette::Base : QPalette::Button);
        // Only the hue is compared, as darkening changes the lightness and the exact colour may
        // differ.
        EXPECT_NEAR(anello.hslHue(), evidenza.hslHue(), 3);
        EXPECT_GE(Contrasto(anello, sfondo), 3.0);
        for (const QPoint punto : {QPoint(0, 12), QPoint(1, 12), QPoint(40, 0), QPoint(40, 1),
                                   QPoint(78, 12), QPoint(40, 22)}) {
            EXPECT_EQ(con.pixelColor(punto), anello) << punto.x() << "," << punto.y();
            EXPECT_NE(senza.pixelColor(punto), anello) << punto.x() << "," << punto.y();
        }
    }
}

} // namespace
} // namespace brenvalo
