#include "ui/comandi/Ricerca.h"

#include "core/Testo.h"
#include "ui/modello/NuovoRecord.h"

namespace brenvalo {

namespace {

// Every field but Note, in this order.
constexpr Campo CampiCercati[] = {Campo::Collocazione, Campo::Autore,      Campo::Titolo,
                                  Campo::CasaEditrice, Campo::Anno,        Campo::Genere,
                                  Campo::DataPrestito, Campo::DataRientro, Campo::Alunno,
                                  Campo::Classe};

bool ContieneParola(const Schedario& schedario, std::int16_t i, const Testo& parola)
{
    for (Campo f : CampiCercati)
        if (ContenutoSTR(schedario.TestoDi(i, f), parola))
            return true;
    return false;
}

} // namespace

Ricerca::Ricerca(ModelloForm1& form, Servizi& servizi, ElencoTrova& elenco)
    : m_form(form), m_servizi(servizi), m_elenco(elenco)
{
}

void Ricerca::Trova()
{
    if (!ScartaNuovoRecord(m_form, m_servizi, "Trova"))
        return;
    m_form.Modalita = ModoTrova;
    m_form.ImpostaVista(VistaNascosta);
    const Testo parola = m_servizi.ChiediTesto("Inserisci una parola", "Trova");
    m_elenco.CreaSeAssente();
    m_elenco.Svuota();
    if (parola.empty())
        return;

    bool trovato = false;
    const Schedario& schedario = m_form.schedario();
    for (std::int16_t i = 1; i <= schedario.NumeroRecord(); ++i) {
        if (ContieneParola(schedario, i, parola)) {
            m_elenco.Aggiungi(schedario.TestoDi(i, Campo::Titolo));
            trovato = true;
        }
    }
    if (trovato)
        m_elenco.Mostra();
    else
        m_servizi.MostraMessaggio("Non sono stati trovati dati contenenti l'elemento immesso",
                                  IconaInformazione, PulsanteOk, "Trova");
}

void Ricerca::ListTrovaDblClick(const std::optional<Testo>& voce)
{
    if (!voce || !ScartaNuovoRecord(m_form, m_servizi, "Trova"))
        return;
    Schedario& schedario = m_form.schedario();
    std::int16_t trovato = 0;
    for (std::int16_t i = 1; i <= schedario.NumeroRecord() && trovato == 0; ++i)
        if (schedario.TestoDi(i, Campo::Titolo) == *voce)
            trovato = i;

    m_form.ImpostaVista(VistaScorrimento);
    // An empty catalogue, or a title no record bears any longer since the
    // search: nothing to show. When another file has replaced the catalogue
    // meanwhile, the current index may lie beyond its records; it must not
    // stay current under the browse buttons, or they would show and edit
    // slots that hold no record.
    if (trovato == 0) {
        if (schedario.RecordCorrente() > schedario.NumeroRecord())
            schedario.ImpostaRecordCorrente(0);
        return;
    }
    schedario.ImpostaRecordCorrente(trovato);
    m_form.MostraRecord(trovato);
}

} // namespace brenvalo
