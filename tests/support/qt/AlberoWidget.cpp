// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/AlberoWidget.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace brenvalo {

namespace {

// Writes a widget and its descendants as indented text, depth first. AlberoWidget starts from an
// empty string, to which Aggiungi adds the widget's line before calling itself one level deeper
// for each child it keeps. The caption comes from the first kind that matches here, and is empty
// for other widgets.
QString Didascalia(const QWidget& w)
{
    if (w.isWindow())
        return w.windowTitle();
    if (auto* riquadro = qobject_cast<const QGroupBox*>(&w))
        return riquadro->title();
    if (auto* etichetta = qobject_cast<const QLabel*>(&w))
        return etichetta->text();
    if (auto* pulsante = qobject_cast<const QAbstractButton*>(&w))
        return pulsante->text();
    if (auto* campo = qobject_cast<const QLineEdit*>(&w))
        return campo->text();
    return {};
}

void Aggiungi(const QWidget& w, int livello, QString& albero)
{
    QRect g = w.geometry();
    // In a frame with a border of 2, a child at 10,10 is written as 8,8. A window's position is
    // not relative to its parent's contents, so it is not shifted.
    if (auto* cornice = qobject_cast<const QFrame*>(w.parentWidget()); cornice && !w.isWindow())
        g.translate(-cornice->contentsRect().topLeft());
    const QString nome = w.objectName().isEmpty() ? QStringLiteral("-") : w.objectName();
    // The caption goes in with the last arg call, so a "%1" inside it stays as text.
    albero += QString(livello * 2, u' ') +
              QStringLiteral("%1 %2 %3,%4 %5x%6 %7 \"%8\"\n")
                  .arg(nome, QString::fromLatin1(w.metaObject()->className()))
                  .arg(g.x())
                  .arg(g.y())
                  .arg(g.width())
                  .arg(g.height())
                  .arg(w.isVisible() ? QStringLiteral("visibile") : QStringLiteral("nascosto"),
                       Didascalia(w));
    for (const QObject* figlio : w.children()) {
        auto* widget = qobject_cast<const QWidget*>(figlio);
        // A child left out takes its whole subtree with it.
        if (widget && !widget->isWindow() && !widget->objectName().startsWith(QLatin1String("qt_")))
            Aggiungi(*widget, livello + 1, albero);
    }
}

} // namespace

QString AlberoWidget(const QWidget& radice)
{
    QString albero;
    Aggiungi(radice, 0, albero);
    return albero;
}

} // namespace brenvalo
