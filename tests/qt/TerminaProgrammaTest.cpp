// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ServiziQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <gtest/gtest.h>

using namespace brenvalo;

namespace {

// A main window whose close box, like the program's, would ask first.
class FinestraChePrimaChiede : public QWidget {
public:
    int chiusure = 0;

protected:
    void closeEvent(QCloseEvent* evento) override
    {
        ++chiusure;
        evento->ignore();
    }
};

} // namespace

TEST(TerminaProgramma, endsTheEventLoopWithoutCloseHandlers)
{
    ServiziQt servizi;
    FinestraChePrimaChiede form1, formTrova;
    servizi.ImpostaFinestraPrincipale(&form1);
    form1.show();
    formTrova.show();

    QTimer::singleShot(0, &form1, [&] { servizi.TerminaProgramma(); });
    // Ends the loop with another code should TerminaProgramma fail to.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limite.start(5000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(form1.chiusure, 0);
    EXPECT_EQ(formTrova.chiusure, 0);
}
