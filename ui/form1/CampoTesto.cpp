/*
 * Edits one field: the model's bytes are decoded for display, and the user's changes go back
 * encoded in Windows-1252.
 */
#include "CampoTesto.h"

#include "Codifica1252.h"
#include "ValidatoreCampo.h"

namespace brenvalo {

CampoTesto::CampoTesto(ModelloForm1& modello, Campo campo, QWidget* parent)
    : QLineEdit(parent), m_modello(modello), m_campo(campo)
{
    setValidator(new ValidatoreCampo(this));
    connect(this, &QLineEdit::textChanged, this, &CampoTesto::SuTestoCambiato);
}

void CampoTesto::MostraTesto(const Testo& testo)
{
    // setText emits textChanged before it returns, so the flag keeps the model's own text from
    // coming back as an edit.
    m_daProgramma = true;
    setText(DecodificaTesto(testo));
    m_daProgramma = false;
}

void CampoTesto::SuTestoCambiato(const QString& testo)
{
    if (!m_daProgramma)
        m_modello.TestoCambiato(m_campo, CodificaTesto(testo));
}

} // namespace brenvalo
