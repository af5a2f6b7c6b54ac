#include "Testo.h"

#include <algorithm>

namespace brenvalo {

namespace {

unsigned char Piega(char c)
{
    const auto codice = static_cast<unsigned char>(c);
    return codice >= 'a' && codice <= 'z' ? codice - ('a' - 'A') : codice;
}

} // namespace

Testo Upper(std::string_view Parola)
{
    Testo risultato(Parola.size(), '\0');
    std::transform(Parola.begin(), Parola.end(), risultato.begin(),
                   [](char c) { return static_cast<char>(Piega(c)); });
    return risultato;
}

bool OrdineSTR(std::string_view Parola1, std::string_view Parola2)
{
    const auto n = std::min(Parola1.size(), Parola2.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = Piega(Parola1[i]);
        const auto b = Piega(Parola2[i]);
        if (a != b)
            return b < a;
    }
    return false;
}

bool ContenutoSTR(std::string_view Parola1, std::string_view Parola2)
{
    if (Parola2.empty())
        return true;
    const auto uguali = [](char a, char b) { return Piega(a) == Piega(b); };
    return std::search(Parola1.begin(), Parola1.end(), Parola2.begin(), Parola2.end(), uguali) !=
           Parola1.end();
}

} // namespace brenvalo
