// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the data file reader. After every input the count
// must be one the store can hold, the same bytes handed out in small blocks
// must read the same, and a catalogue that was read must come back the same
// when written and read again (each straight quote in a text becoming the
// right quotation mark the writer puts in its place).
#include "datafile/FormatoDati.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace brenvalo;

namespace {

// The data in blocks of 1 to 8 bytes, their lengths drawn from the data.
class SorgenteAPezzi : public SorgenteDati {
public:
    // dati must not be empty.
    explicit SorgenteAPezzi(std::string_view dati) : m_dati(dati), m_tutti(dati) {}
    CodiceErrore Leggi(char* dove, std::size_t quanto, std::size_t& letti) override
    {
        const auto byte = static_cast<unsigned char>(m_tutti[m_n++ % m_tutti.size()]);
        const std::size_t pezzo = 1 + byte % 8u;
        letti = std::min({quanto, pezzo, m_dati.size()});
        std::memcpy(dove, m_dati.data(), letti);
        m_dati.remove_prefix(letti);
        return NessunErrore;
    }

private:
    std::string_view m_dati, m_tutti;
    std::size_t m_n = 0;
};

bool StessiRecord(const Schedario& a, const Schedario& b)
{
    if (a.NumeroRecord() != b.NumeroRecord())
        return false;
    for (std::int16_t i = 1; i <= a.NumeroRecord(); ++i)
        if (a.Record(i) != b.Record(i))
            return false;
    return true;
}

Testo ComeScritto(Testo t)
{
    for (char& c : t)
        if (c == '"')
            c = VirgolettaDestra;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from one input to the next, as the program keeps its one store.
    static auto* schedario = new Schedario;
    static auto* aPezzi = new Schedario;
    static auto* riletto = new Schedario;

    const std::string_view dati(reinterpret_cast<const char*>(data), size);
    EsitoDati esito;
    const CodiceErrore codice = LeggiDati(dati, *schedario, &esito);
    const bool toccato = esito.schedarioToccato;
    const std::int16_t n = schedario->NumeroRecord();
    if (n < 0 || n > Schedario::MaxRecord)
        std::abort();
    if (codice != NessunErrore && codice != ErrInputOltreFine && codice != ErrFormatoNonValido &&
        codice != ErrDatiInEccesso)
        std::abort();
    if (!dati.empty()) {
        SorgenteAPezzi pezzi(dati);
        if (LeggiDati(pezzi, *aPezzi) != codice || (toccato && !StessiRecord(*aPezzi, *schedario)))
            std::abort();
    }
    if (codice != NessunErrore)
        return 0;
    if (!toccato)
        std::abort();

    const std::string scritto = ComponiDati(*schedario);
    // Data said to be as the writer lays it out is exactly that.
    if (esito.comeScritto != (scritto == dati))
        std::abort();
    EsitoDati riscritto;
    if (LeggiDati(scritto, *riletto, &riscritto) != NessunErrore || riletto->NumeroRecord() != n ||
        !riscritto.comeScritto)
        std::abort();
    for (std::int16_t i = 1; i <= n; ++i)
        for (const Campo f : Campi)
            if (riletto->TestoDi(i, f) != ComeScritto(schedario->TestoDi(i, f)))
                std::abort();
    if (ComponiDati(*riletto) != scritto)
        std::abort();
    return 0;
}
