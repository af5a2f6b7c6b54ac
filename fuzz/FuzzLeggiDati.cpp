// Feeds arbitrary bytes to the data file reader. After every input the count
// must be one the store can hold, and a catalogue that was read must come
// back the same when written and read again (each straight quote in a text
// becoming the right quotation mark the writer puts in its place).
#include "FormatoDati.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace brenvalo;

namespace {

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
    static auto* riletto = new Schedario;

    bool toccato = false;
    const CodiceErrore codice = LeggiDati(
        std::string_view(reinterpret_cast<const char*>(data), size), *schedario, &toccato);
    const std::int16_t n = schedario->NumeroRecord();
    if (n < 0 || n > Schedario::MaxRecord)
        std::abort();
    if (codice != NessunErrore && codice != ErrInputOltreFine && codice != ErrFormatoNonValido)
        std::abort();
    if (codice != NessunErrore)
        return 0;
    if (!toccato)
        std::abort();

    const std::string scritto = ComponiDati(*schedario);
    if (LeggiDati(scritto, *riletto) != NessunErrore || riletto->NumeroRecord() != n)
        std::abort();
    for (std::int16_t i = 1; i <= n; ++i)
        for (int f = 0; f < NumeroCampi; ++f)
            if (riletto->Campo(i, static_cast<Campo>(f)) !=
                ComeScritto(schedario->Campo(i, static_cast<Campo>(f))))
                std::abort();
    if (ComponiDati(*riletto) != scritto)
        std::abort();
    return 0;
}
