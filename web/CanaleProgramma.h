// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

class QWidget;

namespace brenvalo {

// The helper's end of its lines with the program: a request on standard
// input brings the window to the front; the end of that input, which comes
// however the program ends, ends the helper; the window's first paint is
// announced on standard output.
class CanaleProgramma : public QObject {
public:
    explicit CanaleProgramma(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Leggi();
    void Esegui(const QByteArray& riga);

    QWidget& m_finestra;
    QSocketNotifier m_ingresso;
    QByteArray m_letto;
};

} // namespace brenvalo
