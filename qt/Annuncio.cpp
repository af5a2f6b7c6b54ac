// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Annuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace brenvalo {

namespace {

QAccessibleInterface* FabbricaAnnunci(const QString&, QObject* oggetto)
{
    if (auto* annuncio = qobject_cast<Annuncio*>(oggetto))
        return new QAccessibleWidget(annuncio, QAccessible::Notification);
    return nullptr;
}

} // namespace

Annuncio::Annuncio(QWidget& finestra) : QWidget(&finestra)
{
    static const bool installata = (QAccessible::installFactory(FabbricaAnnunci), true);
    Q_UNUSED(installata);
    setObjectName(QStringLiteral("Annuncio"));
    hide();
}

void Annuncio::Di(const QString& testo)
{
    setAccessibleName(testo);
    // Shown to a screen reader alone, again for each announcement, the same
    // text twice included.
    QAccessibleEvent evento(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&evento);
}

void Annuncio::Nella(QWidget& controllo, const QString& testo)
{
    QWidget* finestra = controllo.window();
    auto* annuncio = finestra->findChild<Annuncio*>(QString(), Qt::FindDirectChildrenOnly);
    if (!annuncio)
        annuncio = new Annuncio(*finestra);
    annuncio->Di(testo);
}

} // namespace brenvalo
