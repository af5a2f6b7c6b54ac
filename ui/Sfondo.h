// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QPixmap>

namespace brenvalo {

// Picture1: the background picture in a sunken 2-pixel box, which it fills
// exactly. On a high-DPI screen it paints the double-size picture so that it
// stays sharp; each picture is loaded once, when first needed.
class Sfondo : public QFrame {
public:
    explicit Sfondo(QWidget* parent);

    static constexpr int Bordo = 2;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const QPixmap& Immagine();

    QPixmap m_semplice;
    QPixmap m_doppia;
};

} // namespace brenvalo
