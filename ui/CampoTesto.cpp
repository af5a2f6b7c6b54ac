// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CampoTesto.h"

#include "qt/Codifica1252.h"
#include "qt/ValidatoreCampo.h"

namespace brenvalo {

// Passes a box's edits to the model as they happen: the validator reports a changed text, and
// SuTestoCambiato encodes it and hands it on unless MostraTesto is writing.
CampoTesto::CampoTesto(ModelloForm1& modello, Campo campo, Servizi& servizi, QWidget* parent)
    : QLineEdit(parent), m_modello(modello), m_campo(campo),
      m_validatore(ValidatoreCampo::Applica(this, servizi))
{
    connect(m_validatore, &ValidatoreCampo::Cambiato, this, &CampoTesto::SuTestoCambiato);
}

void CampoTesto::MostraTesto(const Testo& testo)
{
    const QString mostrato = DecodificaTesto(testo);
    m_validatore->Mostra(mostrato);
    // Covers any Cambiato raised while setText runs, which would otherwise send the model's own
    // text back to it as an edit.
    m_daProgramma = true;
    setText(mostrato);
    m_daProgramma = false;
}

void CampoTesto::SuTestoCambiato(const QString& testo)
{
    if (!m_daProgramma)
        m_modello.TestoCambiato(m_campo, CodificaTesto(testo));
}

} // namespace brenvalo
