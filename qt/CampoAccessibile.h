// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace brenvalo {

class ValidatoreCampo;

// A box under the entry rule as a screen reader reads and edits it. Qt
// 6.4's own line edit answers each text attribute run as an empty range at
// the offset asked (0-0, 1-1...), from which Orca builds the line one
// character short ("NAR " for "NAR 4"); its AT-SPI adaptor has no
// GetStringAtOffset (the call fails), so clients fall back on the line
// boundary. Here the one attribute run, and a line or a paragraph, span the
// whole text. An edit the rule refuses changes nothing, so no change event
// tells of a text the box never took; it is beeped and announced instead.
// Name, role, labels and states stay Qt's.
class CampoAccessibile : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    CampoAccessibile(QLineEdit* campo, ValidatoreCampo& validatore);

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text tipo) const override;
    void setText(QAccessible::Text tipo, const QString& testo) override;

    void selection(int indice, int* inizio, int* fine) const override;
    int selectionCount() const override;
    void addSelection(int inizio, int fine) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inizio, int fine) override;
    int cursorPosition() const override;
    void setCursorPosition(int posizione) override;
    QString text(int inizio, int fine) const override;
    QString textBeforeOffset(int posizione, QAccessible::TextBoundaryType tipo, int* inizio,
                             int* fine) const override;
    QString textAfterOffset(int posizione, QAccessible::TextBoundaryType tipo, int* inizio,
                            int* fine) const override;
    QString textAtOffset(int posizione, QAccessible::TextBoundaryType tipo, int* inizio,
                         int* fine) const override;
    int characterCount() const override;
    QRect characterRect(int posizione) const override;
    int offsetAtPoint(const QPoint& punto) const override;
    void scrollToSubstring(int inizio, int fine) override;
    QString attributes(int posizione, int* inizio, int* fine) const override;

    void deleteText(int inizio, int fine) override;
    void insertText(int posizione, const QString& testo) override;
    void replaceText(int inizio, int fine, const QString& testo) override;

private:
    QLineEdit* campo() const;

    ValidatoreCampo& m_validatore;
};

} // namespace brenvalo
