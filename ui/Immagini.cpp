// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Immagini.h"

#include <QGuiApplication>
#include <QPixmap>

namespace brenvalo {

namespace {

constexpr QSize LatoPicture(32, 32);

QIcon IconaDoppia(const QString& nome)
{
    QIcon icona;
    icona.addFile(QStringLiteral(":/finestre/%1.png").arg(nome), LatoPicture);
    icona.addFile(QStringLiteral(":/finestre/%1@2x.png").arg(nome), LatoPicture * 2);
    return icona;
}

} // namespace

QIcon IconaTrova()
{
    return IconaDoppia(QStringLiteral("trova"));
}

QCursor CursoreMano()
{
    // The tip of the index finger, in the 32-pixel picture's coordinates.
    constexpr int puntaX = 11;
    constexpr int puntaY = 1;
    const QPixmap mano =
        IconaDoppia(QStringLiteral("mano")).pixmap(LatoPicture, qApp->devicePixelRatio());
    if (mano.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(mano, puntaX, puntaY);
}

} // namespace brenvalo
