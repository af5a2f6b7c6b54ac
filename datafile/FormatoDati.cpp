// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/FormatoDati.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace brenvalo {

namespace {

struct Voce {
    std::string_view testo;
    bool virgolettata = false;
};

bool Spazio(char c)
{
    return c == ' ' || c == '\t';
}

// Reads the items of the file one after the other, from a buffer that keeps
// the item being read and takes in the next block when the item goes on
// past it. A line end is CR LF, or LF alone, as an editor on another system
// may leave it; a CR not followed by LF is an ordinary character, since no
// system ends lines with it now.
class Lettore {
public:
    explicit Lettore(SorgenteDati& sorgente) : m_sorgente(sorgente), m_buffer(Blocco, '\0') {}

    // The item's text stays valid until the next item is read.
    CodiceErrore Leggi(Voce& voce)
    {
        return ComeScritto(voce) ? NessunErrore : LeggiQualsiasi(voce);
    }

    // A field, which the writer quotes; a record's end, an empty line.
    CodiceErrore LeggiCampo(Voce& voce)
    {
        const CodiceErrore codice = Leggi(voce);
        m_comeScritto = m_comeScritto && voce.virgolettata;
        return codice;
    }
    CodiceErrore LeggiFineRecord(Voce& voce)
    {
        const CodiceErrore codice = Leggi(voce);
        m_comeScritto = m_comeScritto && !voce.virgolettata;
        return codice;
    }

    // Every byte so far is as the writer lays out what was read.
    bool ComeScrittoFinora() const { return m_comeScritto; }

    // The two items the writer writes, a quoted text or an empty line,
    // when they lie whole in the buffer: the same results as LeggiQualsiasi,
    // in a fraction of its steps.
    bool ComeScritto(Voce& voce)
    {
        const char* inizio = m_buffer.data() + m_inizio;
        const char* fine = m_buffer.data() + m_fine;
        if (fine - inizio >= 2 && inizio[0] == '\r' && inizio[1] == '\n') {
            // An empty item, at its place in the buffer.
            voce = {std::string_view(inizio, std::size_t{0}), false};
            m_inizio += 2;
            return true;
        }
        if (inizio == fine || *inizio != '"')
            return false;
        const auto* chiusura =
            static_cast<const char*>(std::memchr(inizio + 1, '"', fine - inizio - 1));
        if (!chiusura || fine - chiusura < 3 || chiusura[1] != '\r' || chiusura[2] != '\n')
            return false;
        voce = {std::string_view(inizio + 1, chiusura - inizio - 1), true};
        m_inizio += chiusura + 3 - inizio;
        return true;
    }

    // A whole record as the writer lays it out, eleven quoted texts and an
    // empty line, when it lies whole in the buffer: read in one pass, the
    // same texts as item after item would give. False, with nothing read,
    // when it does not.
    bool RecordComeScritto(std::array<std::string_view, NumeroCampi>& testi)
    {
        const char* p = m_buffer.data() + m_inizio;
        const char* const fine = m_buffer.data() + m_fine;
        for (std::string_view& testo : testi) {
            if (p == fine || *p != '"')
                return false;
            ++p;
            const auto* chiusura = static_cast<const char*>(std::memchr(p, '"', fine - p));
            if (!chiusura || fine - chiusura < 3 || chiusura[1] != '\r' || chiusura[2] != '\n')
                return false;
            testo = std::string_view(p, static_cast<std::size_t>(chiusura - p));
            p = chiusura + 3;
        }
        if (fine - p < 2 || p[0] != '\r' || p[1] != '\n')
            return false;
        m_inizio = static_cast<std::size_t>(p + 2 - m_buffer.data());
        return true;
    }

    [[gnu::noinline]] CodiceErrore LeggiQualsiasi(Voce& voce)
    {
        if (Presente(0) && Byte(0) == ' ')
            m_comeScritto = false;
        if (!SaltaSpazi())
            return FineDati(ErrInputOltreFine);
        if (Byte(0) == '"')
            return LeggiVirgolettata(voce);
        const std::size_t k = ProssimoDelimitatore();
        if (!Presente(k)) {
            if (m_errore != NessunErrore)
                return m_errore;
            m_comeScritto = false;
            voce = {Testo(0, k), false};
            Consuma(k);
            return NessunErrore;
        }
        const bool crlf = Byte(k) == '\n' && k > 0 && Byte(k - 1) == '\r';
        // The writer's one unquoted item is the empty line.
        m_comeScritto = m_comeScritto && crlf && k == 1;
        voce = {Testo(0, k - crlf), false};
        Consuma(k + 1);
        return NessunErrore;
    }

    // A decimal integer with an optional minus sign and trailing spaces,
    // within 0..MaxRecord; checked as it comes, so that a file that does
    // not start with a count is given up at its first bytes.
    CodiceErrore LeggiConteggio(std::int16_t& conteggio)
    {
        if (Presente(0) && Byte(0) == ' ')
            m_comeScritto = false;
        if (!SaltaSpazi())
            return FineDati(ErrInputOltreFine);
        bool negativo = false, cifre = false, coda = false;
        int valore = 0, significative = 0;
        std::size_t k = 0;
        std::string_view riga; // the count as written, when a CR LF ends it
        for (;; ++k) {
            if (!Presente(k)) {
                if (m_errore != NessunErrore)
                    return m_errore;
                Consuma(k);
                break;
            }
            const char c = Byte(k);
            if (c == ',' || c == '\n') {
                Consuma(k + 1);
                break;
            }
            if (c == '\r') {
                if (!Presente(k + 1) || Byte(k + 1) != '\n')
                    return FineDati(ErrFormatoNonValido);
                riga = Testo(0, k);
                Consuma(k + 2);
                break;
            }
            if (c == '-' && k == 0) {
                negativo = true;
            } else if (c >= '0' && c <= '9' && !coda) {
                cifre = true;
                if (valore == 0 && c == '0')
                    continue;
                // Past four significant digits the count is out of range anyway.
                if (++significative > 4)
                    return ErrFormatoNonValido;
                valore = valore * 10 + (c - '0');
            } else if (c == ' ' && cifre) {
                coda = true;
            } else {
                return ErrFormatoNonValido;
            }
        }
        if (negativo)
            valore = -valore;
        if (!cifre || valore < 0 || valore > Schedario::MaxRecord)
            return ErrFormatoNonValido;
        // The writer writes no sign, leading zeros or blanks.
        m_comeScritto = m_comeScritto && riga == std::to_string(valore);
        conteggio = static_cast<std::int16_t>(valore);
        return NessunErrore;
    }

    // After the last record only blanks and line ends may follow.
    CodiceErrore ControllaFine()
    {
        if (Presente(0))
            m_comeScritto = false;
        for (;;) {
            if (!Presente(0))
                return m_errore;
            const char c = Byte(0);
            if (!Spazio(c) && c != '\r' && c != '\n')
                return ErrDatiInEccesso;
            Consuma(1);
        }
    }

private:
    static constexpr std::size_t Blocco = 65536;

    // A quoted text ends at the quote after which, past any blanks, come a
    // comma, a line end or the end of the file; any other quote is part of
    // the text, as the old writer and text editors leave them.
    CodiceErrore LeggiVirgolettata(Voce& voce)
    {
        for (std::size_t k = 1;; ++k) {
            k = ProssimaVirgoletta(k);
            if (k == 0)
                return FineDati(ErrFormatoNonValido);
            const std::size_t fine = FineDopoVirgoletta(k);
            if (m_errore != NessunErrore)
                return m_errore;
            if (fine != 0) {
                voce = {Testo(1, k - 1), true};
                Consuma(fine);
                return NessunErrore;
            }
            // A quote inside the text: the writer writes none.
            m_comeScritto = false;
        }
    }

    // Where the item ends when the quote at k closes it, else 0.
    std::size_t FineDopoVirgoletta(std::size_t k)
    {
        // As the writer lays it out: CR LF right after the quote.
        if (Presente(k + 2) && Byte(k + 1) == '\r' && Byte(k + 2) == '\n')
            return k + 3;
        m_comeScritto = false;
        std::size_t d = k + 1;
        while (Presente(d) && Spazio(Byte(d)))
            ++d;
        if (!Presente(d))
            return d;
        if (Byte(d) == ',' || Byte(d) == '\n')
            return d + 1;
        if (Byte(d) == '\r' && Presente(d + 1) && Byte(d + 1) == '\n')
            return d + 2;
        return 0;
    }

    // The offset of the first quote at or after k, 0 when the data ends first.
    std::size_t ProssimaVirgoletta(std::size_t k)
    {
        while (Presente(k)) {
            const char* inizio = m_buffer.data() + m_inizio + k;
            const auto* trovata =
                static_cast<const char*>(std::memchr(inizio, '"', m_fine - m_inizio - k));
            if (trovata)
                return k + static_cast<std::size_t>(trovata - inizio);
            k = m_fine - m_inizio;
        }
        return 0;
    }

    // The offset of the first comma or LF, or of the end of the data.
    std::size_t ProssimoDelimitatore()
    {
        std::size_t k = 0;
        while (Presente(k)) {
            const char* inizio = m_buffer.data() + m_inizio;
            const char* fine = m_buffer.data() + m_fine;
            const char* p = inizio + k;
            while (p != fine && *p != ',' && *p != '\n')
                ++p;
            k = static_cast<std::size_t>(p - inizio);
            if (p != fine)
                break;
        }
        return k;
    }

    bool SaltaSpazi()
    {
        while (Presente(0) && Byte(0) == ' ')
            Consuma(1);
        return Presente(0);
    }

    CodiceErrore FineDati(CodiceErrore codice) const
    {
        return m_errore != NessunErrore ? m_errore : codice;
    }

    // Offsets count from the start of the item being read.
    char Byte(std::size_t k) const { return m_buffer[m_inizio + k]; }
    std::string_view Testo(std::size_t da, std::size_t lunghezza) const
    {
        return std::string_view(m_buffer.data() + m_inizio + da, lunghezza);
    }
    void Consuma(std::size_t k) { m_inizio += k; }

    // True when the item's byte k is in the buffer, reading more as needed.
    bool Presente(std::size_t k) { return m_inizio + k < m_fine || RiempiFino(k); }

    // The rare path, kept out of the checks made for every byte.
    [[gnu::noinline]] bool RiempiFino(std::size_t k)
    {
        while (m_inizio + k >= m_fine)
            if (!Riempi())
                return false;
        return true;
    }

    bool Riempi()
    {
        if (m_finito)
            return false;
        // The item being read moves to the front; the buffer grows only for
        // an item longer than a block.
        if (m_inizio > 0) {
            std::memmove(m_buffer.data(), m_buffer.data() + m_inizio, m_fine - m_inizio);
            m_fine -= m_inizio;
            m_inizio = 0;
        }
        if (m_fine == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        std::size_t letti = 0;
        m_errore = m_sorgente.Leggi(m_buffer.data() + m_fine, m_buffer.size() - m_fine, letti);
        m_fine += letti;
        m_finito = m_errore != NessunErrore || letti == 0;
        return letti > 0;
    }

    SorgenteDati& m_sorgente;
    std::string m_buffer;
    bool m_comeScritto = true;
    std::size_t m_inizio = 0; // where the item being read starts
    std::size_t m_fine = 0;   // the end of the bytes read so far
    bool m_finito = false;
    CodiceErrore m_errore = NessunErrore;
};

class SorgenteMemoria : public SorgenteDati {
public:
    explicit SorgenteMemoria(std::string_view dati) : m_dati(dati) {}

    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) override
    {
        letti = std::min(quanto, m_dati.size());
        std::memcpy(dove, m_dati.data(), letti);
        m_dati.remove_prefix(letti);
        return NessunErrore;
    }

private:
    std::string_view m_dati;
};

// After a read that stopped part-way: the fields it never reached must not
// keep texts of an earlier catalogue.
void SvuotaNonLetti(Schedario& schedario, std::int16_t primo, int campo, std::int16_t ultimo)
{
    for (std::int16_t i = primo; i <= ultimo; ++i) {
        for (int f = i == primo ? campo : 0; f < NumeroCampi; ++f)
            schedario.ScriviSlot(i, Campi[f], {});
    }
}

void AggiungiTesto(std::string& dati, std::string_view testo);

// A quote inside a text, as the old program and text editors leave them, is
// stored as the writer writes it, so that the box shows what the next save
// keeps.
void ScriviTesto(Schedario& schedario, std::int16_t i, Campo f, std::string_view testo)
{
    if (testo.find('"') == std::string_view::npos) {
        schedario.ScriviSlot(i, f, testo);
        return;
    }
    std::string scritto;
    AggiungiTesto(scritto, testo);
    schedario.ScriviSlot(i, f, scritto);
}

// The records after the count, field after field; i and f tell how far the
// reader got when it stops.
CodiceErrore LeggiRecord(Lettore& lettore, Schedario& schedario, std::int16_t conteggio,
                         std::int16_t& i, int& f)
{
    Voce voce;
    std::array<std::string_view, NumeroCampi> testi;
    for (i = 1; i <= conteggio; ++i) {
        if (lettore.RecordComeScritto(testi)) {
            for (f = 0; f < NumeroCampi; ++f)
                schedario.ScriviSlot(i, Campi[f], testi[static_cast<std::size_t>(f)]);
            continue;
        }
        for (f = 0; f < NumeroCampi; ++f) {
            if (const auto codice = lettore.LeggiCampo(voce); codice != NessunErrore)
                return codice;
            ScriviTesto(schedario, i, Campi[f], voce.testo);
        }
        // The record's end item, whatever it holds; its fields are all read.
        if (const auto codice = lettore.LeggiFineRecord(voce); codice != NessunErrore) {
            ++i;
            f = 0;
            return codice;
        }
    }
    return lettore.ControllaFine();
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

template <typename Testi> void AggiungiRecord(std::string& dati, const Testi& testoDi)
{
    for (const Campo f : Campi) {
        dati += '"';
        AggiungiTesto(dati, testoDi(f));
        dati += "\"\r\n";
    }
    dati += "\r\n";
}

// Whether a read that ended with codice, having got to field f of record i
// of conteggio, left out anything the data held.
bool Perdita(CodiceErrore codice, bool toccato, std::int16_t conteggio, std::int16_t i, int f)
{
    if (codice == NessunErrore)
        return false;
    // Nothing but blanks where the count belongs.
    if (!toccato)
        return codice != ErrInputOltreFine;
    // Every field of the count read, only the last end item missing.
    return !(codice == ErrInputOltreFine && i > conteggio && f == 0);
}

} // namespace

// A store that memory cannot hold is a failed read like any other: the texts
// of the slots not reached are cleared, which needs no memory.
CodiceErrore LeggiDati(SorgenteDati& sorgente, Schedario& schedario, EsitoDati* esito)
{
    bool toccato = false, comeScritto = false;
    std::int16_t conteggio = 0, i = 1;
    int f = 0;
    CodiceErrore codice = NessunErrore;
    try {
        Lettore lettore(sorgente);
        codice = lettore.LeggiConteggio(conteggio);
        if (codice == NessunErrore) {
            schedario.ImpostaNumeroRecord(conteggio);
            toccato = true;
            codice = LeggiRecord(lettore, schedario, conteggio, i, f);
        }
        comeScritto = codice == NessunErrore && lettore.ComeScrittoFinora();
    } catch (const std::bad_alloc&) {
        codice = ErrMemoriaEsaurita;
    }
    if (toccato && codice != NessunErrore && codice != ErrDatiInEccesso)
        SvuotaNonLetti(schedario, i, f, conteggio);
    if (esito)
        *esito = {toccato, Perdita(codice, toccato, conteggio, i, f), comeScritto};
    return codice;
}

CodiceErrore LeggiDati(std::string_view dati, Schedario& schedario, EsitoDati* esito)
{
    SorgenteMemoria sorgente(dati);
    return LeggiDati(sorgente, schedario, esito);
}

std::string ComponiDati(const Schedario& schedario)
{
    const std::int16_t n = schedario.NumeroRecord();
    std::size_t dimensione = 8;
    for (std::int16_t i = 1; i <= n; ++i) {
        dimensione += 2;
        for (const Campo f : Campi)
            dimensione += schedario.TestoDi(i, f).size() + 4;
    }
    std::string dati;
    dati.reserve(dimensione);
    dati += std::to_string(n);
    dati += "\r\n";
    for (std::int16_t i = 1; i <= n; ++i)
        AggiungiRecord(dati, [&](Campo f) -> const Testo& { return schedario.TestoDi(i, f); });
    return dati;
}

std::string ComponiScheda(const Scheda& scheda)
{
    std::string dati;
    AggiungiRecord(dati, [&](Campo f) -> const Testo& { return scheda[f]; });
    return dati;
}

CodiceErrore LeggiScheda(std::string_view dati, Scheda& scheda)
{
    try {
        SorgenteMemoria sorgente(dati);
        Lettore lettore(sorgente);
        Voce voce;
        for (const Campo f : Campi) {
            if (const auto codice = lettore.Leggi(voce); codice != NessunErrore)
                return codice;
            scheda[f] = voce.testo;
        }
        if (const auto codice = lettore.Leggi(voce); codice != NessunErrore)
            return codice;
        if (!voce.testo.empty())
            return ErrFormatoNonValido;
        return lettore.ControllaFine();
    } catch (const std::bad_alloc&) {
        return ErrMemoriaEsaurita;
    }
}

} // namespace brenvalo
