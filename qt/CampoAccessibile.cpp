// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/CampoAccessibile.h"

#include "qt/ValidatoreCampo.h"

#include <QLineEdit>

#include <algorithm>

namespace brenvalo {

namespace {

// Presents a QLineEdit to assistive technology as a single line of editable text, keeping no copy:
// content, cursor and selection are read from the box when asked for. Whole-line questions, picked
// out by Riga, are answered here, while character, word and sentence boundaries go to Qt's
// defaults. The editing calls, a new Value included, end in replaceText, which tries the resulting
// text on the validator before touching the box. Offsets count UTF-16 units, and ranges exclude
// their end.
bool Riga(QAccessible::TextBoundaryType tipo)
{
    return tipo == QAccessible::LineBoundary || tipo == QAccessible::ParagraphBoundary ||
           tipo == QAccessible::NoBoundary;
}

} // namespace

// The validator is held by reference, so it must outlive this object.
CampoAccessibile::CampoAccessibile(QLineEdit* campo, ValidatoreCampo& validatore)
    : QAccessibleWidget(campo, QAccessible::EditableText), m_validatore(validatore)
{
}

QLineEdit* CampoAccessibile::campo() const
{
    // Needs no check of the type: the constructor accepts only a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

void* CampoAccessibile::interface_cast(QAccessible::InterfaceType tipo)
{
    // The casts matter: each base has its own address inside the object, and a plain this turned
    // into void* would point at the wrong one.
    if (tipo == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (tipo == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessible::State CampoAccessibile::state() const
{
    QAccessible::State stato = QAccessibleWidget::state();
    stato.editable = !campo()->isReadOnly();
    stato.readOnly = campo()->isReadOnly();
    stato.selectableText = true;
    return stato;
}

QString CampoAccessibile::text(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Value)
        return campo()->text();
    return QAccessibleWidget::text(tipo);
}

void CampoAccessibile::setText(QAccessible::Text tipo, const QString& testo)
{
    if (tipo == QAccessible::Value)
        replaceText(0, characterCount(), testo);
    else
        QAccessibleWidget::setText(tipo, testo);
}

void CampoAccessibile::selection(int indice, int* inizio, int* fine) const
{
    *inizio = *fine = 0;
    // Leaves 0 and 0 when nothing is selected, where the box's selectionStart would give -1.
    if (indice != 0 || !campo()->hasSelectedText())
        return;
    *inizio = campo()->selectionStart();
    *fine = campo()->selectionEnd();
}

int CampoAccessibile::selectionCount() const
{
    return campo()->hasSelectedText() ? 1 : 0;
}

void CampoAccessibile::addSelection(int inizio, int fine)
{
    // The box holds a single selection, so adding one replaces the one before.
    setSelection(0, inizio, fine);
}

void CampoAccessibile::removeSelection(int indice)
{
    if (indice == 0)
        campo()->deselect();
}

void CampoAccessibile::setSelection(int indice, int inizio, int fine)
{
    // Qt takes a length here, not an end: 1 to 4 becomes start 1, length 3.
    if (indice == 0)
        campo()->setSelection(inizio, fine - inizio);
}

int CampoAccessibile::cursorPosition() const
{
    return campo()->cursorPosition();
}

void CampoAccessibile::setCursorPosition(int posizione)
{
    campo()->setCursorPosition(posizione);
}

QString CampoAccessibile::text(int inizio, int fine) const
{
    const int n = characterCount();
    // A negative or too large end means the end of the text: for "NAR 4", 2 to -1 gives "R 4". A
    // start beyond the end gives an empty string.
    if (fine < 0 || fine > n)
        fine = n;
    inizio = std::clamp(inizio, 0, fine);
    return campo()->text().mid(inizio, fine - inizio);
}

QString CampoAccessibile::textBeforeOffset(int posizione, QAccessible::TextBoundaryType tipo,
                                           int* inizio, int* fine) const
{
    if (Riga(tipo)) {
        // One line: none before it.
        *inizio = *fine = -1;
        return {};
    }
    return QAccessibleTextInterface::textBeforeOffset(posizione, tipo, inizio, fine);
}

QString CampoAccessibile::textAfterOffset(int posizione, QAccessible::TextBoundaryType tipo,
                                          int* inizio, int* fine) const
{
    if (Riga(tipo)) {
        *inizio = *fine = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(posizione, tipo, inizio, fine);
}

QString CampoAccessibile::textAtOffset(int posizione, QAccessible::TextBoundaryType tipo,
                                       int* inizio, int* fine) const
{
    // The offset does not matter: for "NAR 4" the answer is 0 to 5 at any position.
    if (Riga(tipo)) {
        *inizio = 0;
        *fine = characterCount();
        return campo()->text();
    }
    return QAccessibleTextInterface::textAtOffset(posizione, tipo, inizio, fine);
}

int CampoAccessibile::characterCount() const
{
    return int(campo()->text().size());
}

// Where the cursor stands is the box's own answer, scrolling included; any
// other character lies as far from it as the text between them is wide.
QRect CampoAccessibile::characterRect(int posizione) const
{
    const QString testo = campo()->text();
    if (posizione < 0 || posizione >= testo.size())
        return {};
    const QFontMetrics metrica = campo()->fontMetrics();
    const int cursore = campo()->cursorPosition();
    const QRect alCursore = campo()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at x 40 after 38 pixels of text, a character preceded by 14 pixels starts at
    // 40 + 14 - 38 = 16.
    const int x = alCursore.x() + metrica.horizontalAdvance(testo.left(posizione)) -
                  metrica.horizontalAdvance(testo.left(cursore));
    const QRect locale(x, alCursore.y(), metrica.horizontalAdvance(testo.at(posizione)),
                       alCursore.height());
    return {campo()->mapToGlobal(locale.topLeft()), locale.size()};
}

int CampoAccessibile::offsetAtPoint(const QPoint& punto) const
{
    const QPoint locale = campo()->mapFromGlobal(punto);
    // Inside the box the nearest cursor position is given, so a point past the last character
    // yields the text's length.
    if (!campo()->rect().contains(locale))
        return -1;
    return campo()->cursorPositionAt(locale);
}

void CampoAccessibile::scrollToSubstring(int inizio, int)
{
    // The box scrolls to keep its cursor in view, so moving the cursor is what scrolls; it also
    // drops the selection.
    campo()->setCursorPosition(inizio);
}

// No formatting: one run of no attributes over the whole text.
QString CampoAccessibile::attributes(int posizione, int* inizio, int* fine) const
{
    const int n = characterCount();
    // The offset just after the last character is accepted too, since the cursor can stand there.
    if (posizione < 0 || posizione > n) {
        *inizio = *fine = -1;
        return {};
    }
    *inizio = 0;
    *fine = n;
    return {};
}

void CampoAccessibile::deleteText(int inizio, int fine)
{
    replaceText(inizio, fine, QString());
}

void CampoAccessibile::insertText(int posizione, const QString& testo)
{
    replaceText(posizione, posizione, testo);
}

void CampoAccessibile::replaceText(int inizio, int fine, const QString& testo)
{
    if (campo()->isReadOnly())
        return;
    const int n = characterCount();
    // Unlike in text(), a negative end becomes 0 here. Clamping the end first keeps the start
    // within it: inserting at 9 in a text of 5 appends at 5.
    fine = std::clamp(fine, 0, n);
    inizio = std::clamp(inizio, 0, fine);
    QString nuovo = campo()->text();
    nuovo.replace(inizio, fine - inizio, testo);
    // Judges the whole text as it would become, before the selection or the cursor moves.
    if (m_validatore.Rifiuta(nuovo))
        return;
    // Through the box's own editing, so that the rule mends as it does for
    // typing and undo takes it back.
    if (fine > inizio)
        campo()->setSelection(inizio, fine - inizio);
    else
        campo()->setCursorPosition(inizio);
    // Replaces the selected range, so an empty testo deletes it, as deleteText needs; with no
    // range, setCursorPosition has cleared any selection of the user's that would be overwritten.
    campo()->insert(testo);
}

} // namespace brenvalo
