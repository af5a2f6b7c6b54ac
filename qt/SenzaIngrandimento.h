// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace brenvalo {

// A window without a maximise box cannot be maximised. Most window managers
// take the box away as the window's hints ask; some (Openbox) keep it on
// every resizable window, and a maximised window here only shows its fixed
// controls in a corner: the window goes back to its size at once.
class SenzaIngrandimento : public QObject {
public:
    explicit SenzaIngrandimento(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& m_finestra;
};

} // namespace brenvalo
