// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace brenvalo {

// Lets a closed window with WA_DeleteOnClose really go.
inline void EseguiEliminazioni()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The top-level window with this object name, shown or not; none when
// there is no such window.
inline QWidget* FinestraDiNome(const QString& nome)
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == nome)
            return finestra;
    return nullptr;
}

// The visible top-level windows with this object name.
inline QList<QWidget*> FinestreAperte(const QString& nome)
{
    QList<QWidget*> trovate;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == nome && finestra->isVisible())
            trovate.append(finestra);
    return trovate;
}

// Icons come back premultiplied: compare both pictures that way.
inline QImage Premoltiplicata(const QImage& immagine)
{
    return immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace brenvalo
