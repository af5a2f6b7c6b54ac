// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Twips.h"
#include "tests/support/qt/BancoForm1.h"
#include "ui/FormInformazioni.h"
#include "ui/FormTrova.h"

#include <QScreen>
#include <QTest>

using namespace brenvalo;

namespace {

// Run with QT_SCALE_FACTOR=2 on a screen of 1280 x 1024: 640 x 512 logical
// pixels, where the main window's place would cut its buttons off the bottom
// and the results window's its right side.
class SchermoPiccolo : public BancoForm1 {
protected:
    void SetUp() override
    {
        BancoForm1::SetUp();
        ASSERT_EQ(form1().devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in effect";
        area = form1().screen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(640, 512));
    }

    QRect area;
};

// Each window lies inside the screen's area, at its own size, moved from
// its place only on the side that did not fit and only as far as it takes.
TEST_F(SchermoPiccolo, everyWindowOpensInsideTheScreenAtItsOwnSize)
{
    FormTrova trova;
    trova.Aggiungi("Uno");
    trova.Mostra();
    FormInformazioni informazioni;
    informazioni.show();
    struct Caso {
        QWidget* finestra;
        QSize cliente;
        bool sinistraAlPosto, sopraAlPosto;
        QPoint posto; // of the client area, where it fits
    };
    const Caso casi[] = {
        {&form1(), DimensioneTwips(6450, 4770), true, false, PuntoTwips(2490, 3120)},
        {&trova, DimensioneTwips(4305, 3690), false, true, PuntoTwips(9240, 2835)},
        {&informazioni, DimensioneTwips(3255, 2670), true, true, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.finestra));
        QCoreApplication::processEvents();
        const QRect cornice = c.finestra->frameGeometry();
        EXPECT_TRUE(area.contains(cornice)) << cornice.x() << "," << cornice.y() << " "
                                            << cornice.width() << "x" << cornice.height();
        const QWidget* cliente = c.finestra == &form1() ? form1().centralWidget() : c.finestra;
        EXPECT_EQ(cliente->size(), c.cliente);
        const QPoint dove = cliente->mapToGlobal(QPoint());
        if (c.finestra == &informazioni)
            continue;
        if (c.sinistraAlPosto)
            EXPECT_EQ(dove.x(), c.posto.x());
        else
            EXPECT_EQ(cornice.right(), area.right());
        if (c.sopraAlPosto)
            EXPECT_EQ(dove.y(), c.posto.y());
        else
            EXPECT_EQ(cornice.bottom(), area.bottom());
    }
}

} // namespace
