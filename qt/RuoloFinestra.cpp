// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/RuoloFinestra.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace brenvalo {

namespace {

// Gives a window its accessible role by way of a dynamic property: the role is stored on the
// widget, and the factory reads it back when Qt next asks for the window's interface.
constexpr char ProprietaRuolo[] = "brenvalo_ruolo";

QAccessibleInterface* FabbricaFinestre(const QString&, QObject* oggetto)
{
    auto* finestra = qobject_cast<QWidget*>(oggetto);
    if (!finestra || !finestra->isWindow())
        return nullptr;
    const QVariant ruolo = finestra->property(ProprietaRuolo);
    // Null passes the object on, so windows given no role keep the interface they would have had.
    if (!ruolo.isValid())
        return nullptr;
    return new QAccessibleWidget(finestra, QAccessible::Role(ruolo.toInt()));
}

} // namespace

void ImpostaRuoloFinestra(QWidget& finestra, QAccessible::Role ruolo)
{
    static const bool installata = (QAccessible::installFactory(FabbricaFinestre), true);
    Q_UNUSED(installata);
    finestra.setProperty(ProprietaRuolo, int(ruolo));
    RifaiInterfaccia(finestra);
}

void RifaiInterfaccia(QObject& oggetto)
{
    // The query makes an interface if none exists yet; deleting it empties Qt's cache entry.
    if (QAccessibleInterface* fatta = QAccessible::queryAccessibleInterface(&oggetto))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(fatta));
}

} // namespace brenvalo
