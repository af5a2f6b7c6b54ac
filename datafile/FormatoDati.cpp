#include "FormatoDati.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace brenvalo {

namespace {

struct Voce {
    std::string_view testo;
    bool virgolettata = false;
};

// Reads the items of the file one after the other. A line end is CR LF, or
// LF alone, as an editor on another system may leave it; a CR not followed
// by LF is an ordinary character, since no system ends lines with it now.
class Lettore {
public:
    explicit Lettore(std::string_view dati) : m_p(dati.data()), m_fine(dati.data() + dati.size()) {}

    CodiceErrore Leggi(Voce& voce)
    {
        while (m_p != m_fine && *m_p == ' ')
            ++m_p;
        if (m_p == m_fine)
            return ErrInputOltreFine;

        if (*m_p == '"') {
            const char* inizio = m_p + 1;
            const auto* chiusura = static_cast<const char*>(
                std::memchr(inizio, '"', static_cast<std::size_t>(m_fine - inizio)));
            if (!chiusura)
                return ErrFormatoNonValido;
            voce = {std::string_view(inizio, static_cast<std::size_t>(chiusura - inizio)), true};
            m_p = chiusura + 1;
            return m_p == m_fine || ConsumaDelimitatore() ? NessunErrore : ErrFormatoNonValido;
        }

        const char* fine = m_p;
        while (fine != m_fine && *fine != ',' && *fine != '\n')
            ++fine;
        const bool crlf = fine != m_fine && *fine == '\n' && fine != m_p && fine[-1] == '\r';
        voce = {std::string_view(m_p, static_cast<std::size_t>(fine - m_p) - crlf), false};
        m_p = fine == m_fine ? fine : fine + 1;
        return NessunErrore;
    }

private:
    bool ConsumaDelimitatore()
    {
        if (*m_p == ',' || *m_p == '\n') {
            ++m_p;
            return true;
        }
        if (*m_p == '\r' && m_p + 1 != m_fine && m_p[1] == '\n') {
            m_p += 2;
            return true;
        }
        return false;
    }

    const char* m_p;
    const char* m_fine;
};

// A decimal integer with an optional minus sign and trailing spaces (the
// leading ones are skipped with the item), within 0..MaxRecord.
bool LeggiConteggio(const Voce& voce, std::int16_t& conteggio)
{
    if (voce.virgolettata)
        return false;
    std::string_view t = voce.testo;
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    const bool negativo = t.starts_with('-');
    if (negativo)
        t.remove_prefix(1);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    t.remove_prefix(std::min(t.find_first_not_of('0'), t.size()));
    // Past four significant digits the count is out of range anyway.
    if (t.size() > 4)
        return false;
    int valore = 0;
    std::from_chars(t.data(), t.data() + t.size(), valore);
    if (negativo)
        valore = -valore;
    if (valore < 0 || valore > Schedario::MaxRecord)
        return false;
    conteggio = static_cast<std::int16_t>(valore);
    return true;
}

// After a read that stopped part-way: the fields it never reached must not
// keep texts of an earlier catalogue.
void SvuotaNonLetti(Schedario& schedario, std::int16_t primo, int campo, std::int16_t ultimo)
{
    for (std::int16_t i = primo; i <= ultimo; ++i) {
        for (int f = i == primo ? campo : 0; f < NumeroCampi; ++f)
            schedario.ScriviSlot(i, static_cast<Campo>(f), {});
    }
}

void AggiungiTesto(std::string& dati, std::string_view testo)
{
    for (auto virgoletta = testo.find('"'); virgoletta != std::string_view::npos;
         virgoletta = testo.find('"')) {
        dati.append(testo.substr(0, virgoletta));
        dati += VirgolettaDestra;
        testo.remove_prefix(virgoletta + 1);
    }
    dati.append(testo);
}

} // namespace

CodiceErrore LeggiDati(std::string_view dati, Schedario& schedario, bool* schedarioToccato)
{
    if (schedarioToccato)
        *schedarioToccato = false;
    Lettore lettore(dati);
    Voce voce;
    if (const auto codice = lettore.Leggi(voce))
        return codice;
    std::int16_t conteggio = 0;
    if (!LeggiConteggio(voce, conteggio))
        return ErrFormatoNonValido;

    schedario.ImpostaNumeroRecord(conteggio);
    if (schedarioToccato)
        *schedarioToccato = true;
    for (std::int16_t i = 1; i <= conteggio; ++i) {
        for (int f = 0; f < NumeroCampi; ++f) {
            if (const auto codice = lettore.Leggi(voce)) {
                SvuotaNonLetti(schedario, i, f, conteggio);
                return codice;
            }
            schedario.ScriviSlot(i, static_cast<Campo>(f), voce.testo);
        }
        // The record's end item, whatever it holds.
        if (const auto codice = lettore.Leggi(voce)) {
            SvuotaNonLetti(schedario, i + 1, 0, conteggio);
            return codice;
        }
    }
    return NessunErrore;
}

std::string ComponiDati(const Schedario& schedario)
{
    const std::int16_t n = schedario.NumeroRecord();
    std::size_t dimensione = 8;
    for (std::int16_t i = 1; i <= n; ++i) {
        dimensione += 2;
        for (int f = 0; f < NumeroCampi; ++f)
            dimensione += schedario.Campo(i, static_cast<Campo>(f)).size() + 4;
    }
    std::string dati;
    dati.reserve(dimensione);
    dati += std::to_string(n);
    dati += "\r\n";
    for (std::int16_t i = 1; i <= n; ++i) {
        for (int f = 0; f < NumeroCampi; ++f) {
            dati += '"';
            AggiungiTesto(dati, schedario.Campo(i, static_cast<Campo>(f)));
            dati += "\"\r\n";
        }
        dati += "\r\n";
    }
    return dati;
}

} // namespace brenvalo
