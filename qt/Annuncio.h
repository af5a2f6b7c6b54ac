// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace brenvalo {

// What a screen reader must say though the keyboard stays where it is: the
// record now shown after Succ, a refused character. Qt 6.4 has no
// announcement of its own; a notification that shows is spoken by screen
// readers at once. Nothing is drawn: the widget is never on screen.
class Annuncio : public QWidget {
    Q_OBJECT

public:
    explicit Annuncio(QWidget& finestra);

    void Di(const QString& testo);

    // The announcement of the controllo's window, made there at first use.
    static void Nella(QWidget& controllo, const QString& testo);
};

} // namespace brenvalo
