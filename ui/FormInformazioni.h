// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

namespace brenvalo {

// The About box: the program's title, its picture, the maker and the version
// above the separator Line1. Clicking the maker's name asks for the web page.
class FormInformazioni : public QWidget {
    Q_OBJECT

public:
    explicit FormInformazioni(QWidget* parent = nullptr);

signals:
    void Label2Click();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QLabel* m_label2;
};

} // namespace brenvalo
