// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "comandi/ModelloForm1.h"

#include <QLineEdit>

namespace brenvalo {

class Servizi;

class ValidatoreCampo;

// One of the eleven field boxes. Every change of its text that the program
// did not make through MostraTesto (typing, pasting, dropping, an input
// method, undo, the accessibility interface) goes to the model's field box
// handler at once, as Windows-1252 bytes, once the entry rule holds for it.
class CampoTesto : public QLineEdit {
    Q_OBJECT

public:
    // Refusals beep through servizi.
    CampoTesto(ModelloForm1& modello, Campo campo, Servizi& servizi, QWidget* parent);

    // The model has already run the handler for this text.
    void MostraTesto(const Testo& testo);

private:
    void SuTestoCambiato(const QString& testo);

    ModelloForm1& m_modello;
    Campo m_campo;
    ValidatoreCampo* m_validatore;
    bool m_daProgramma = false;
};

} // namespace brenvalo
