/*
 * Holds the form's state and passes changes to the attached view and the catalogue. Text set by
 * the program enters through ImpostaTesto, which tells the view first; text the user types enters
 * at TestoCambiato, so the view is not told again. A text equal to the one held stops there:
 * nothing is written and Modificato stays as it was.
 */
#include "ui/modello/ModelloForm1.h"

namespace brenvalo {

void ModelloForm1::Collega(SpecchioForm1* specchio)
{
    m_specchio = specchio;
    // A view attached late is brought up to date; null detaches it.
    if (m_specchio) {
        m_specchio->MostraVista(m_vista);
        for (int f = 0; f < NumeroCampi; ++f)
            m_specchio->MostraTesto(static_cast<Campo>(f), m_campi[f]);
    }
}

void ModelloForm1::ImpostaVista(StatoVista vista)
{
    m_vista = vista;
    if (m_specchio)
        m_specchio->MostraVista(vista);
}

void ModelloForm1::MostraRecord(std::int16_t i)
{
    for (int f = 0; f < NumeroCampi; ++f)
        ImpostaTesto(static_cast<Campo>(f), m_schedario.Campo(i, static_cast<Campo>(f)));
}

void ModelloForm1::SvuotaCampi()
{
    for (int f = 0; f < NumeroCampi; ++f)
        ImpostaTesto(static_cast<Campo>(f), Testo());
}

void ModelloForm1::ImpostaTesto(Campo campo, const Testo& testo)
{
    if (m_campi[campo] == testo)
        return;
    if (m_specchio)
        m_specchio->MostraTesto(campo, testo);
    TestoCambiato(campo, testo);
}

void ModelloForm1::TestoCambiato(Campo campo, const Testo& testo)
{
    if (m_campi[campo] == testo)
        return;
    m_campi[campo] = testo;
    m_schedario.ScriviCampo(campo, testo);
    Modificato = true;
}

} // namespace brenvalo
