// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/ChiamateSistema.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace brenvalo {

using sistema::Guasto;

// Turns the failures of the system seam into the program's codes and builds, on its single reads
// and writes, the loops that move whole contents. LeggiParte and ScriviTutto answer with codes,
// while CopiaContenuto hands back the bare Guasto, so its caller can still pick the Fase for
// CodiceDa. CartellaDi, NomeDi and Unisci work on the text of a path alone; CodiceMancante builds
// on CartellaDi and does ask the system.
CodiceErrore CodiceDa(Guasto guasto, Fase fase)
{
    switch (guasto) {
    case Guasto::Nessuno:
        return NessunErrore;
    case Guasto::PercorsoMancante:
        return ErrPercorsoNonTrovato;
    case Guasto::IO:
        return ErrIOPeriferica;
    case Guasto::DiscoPieno:
        return ErrDiscoPieno;
    case Guasto::Negato:
        return ErrPermessoNegato;
    case Guasto::InUso:
        return ErrFileInUso;
    case Guasto::DiscoNonPronto:
        return ErrDiscoNonPronto;
    case Guasto::Cartella:
    case Guasto::NonFile:
        return ErrAccessoPercorso;
    case Guasto::Memoria:
        return ErrMemoriaEsaurita;
    // A failure with no case of its own is blamed on the path while opening and on the device once
    // bytes are moving.
    default:
        return fase == Fase::Apertura ? ErrAccessoPercorso : ErrIOPeriferica;
    }
}

namespace {

// Where the last part of percorso starts, past its root.
std::size_t InizioNome(const std::string& percorso)
{
    const std::size_t radice = sistema::LunghezzaRadice(percorso);
    std::size_t inizio = percorso.size();
    // Stopping at the root keeps its separator out of the name. With a root of length 1, "/a/b"
    // stops at 3, so the name is "b".
    while (inizio > radice && !sistema::EUnSeparatore(percorso[inizio - 1]))
        --inizio;
    return inizio;
}

} // namespace

std::string CartellaDi(const std::string& percorso)
{
    const std::size_t radice = sistema::LunghezzaRadice(percorso);
    const std::size_t inizio = InizioNome(percorso);
    // No folder part between root and name: "/b" with a root of length 1 gives "/", a bare "b"
    // gives ".".
    if (inizio <= radice)
        return radice == 0 ? "." : percorso.substr(0, radice);
    // Past the root, the character before inizio is a separator and is dropped: "/a/b" gives "/a",
    // and so does "/a/", whose name is empty.
    return percorso.substr(0, inizio - 1);
}

std::string NomeDi(const std::string& percorso)
{
    return percorso.substr(InizioNome(percorso));
}

std::string Unisci(const std::string& cartella, std::string_view nome)
{
    // An empty cartella still gets a separator, which would make nome start at one; CartellaDi
    // gives "." instead of an empty folder.
    if (!cartella.empty() && sistema::EUnSeparatore(cartella.back()))
        return cartella + std::string(nome);
    return cartella + sistema::Separatore + std::string(nome);
}

CodiceErrore CodiceMancante(const std::string& percorso)
{
    sistema::Informazioni info;
    const bool cartella =
        sistema::InformazioniDi(CartellaDi(percorso), true, info) == Guasto::Nessuno &&
        info.tipo == sistema::Tipo::Cartella;
    // Any failure to query the folder counts as a missing path, not only its absence.
    return cartella ? ErrFileNonTrovato : ErrPercorsoNonTrovato;
}

CodiceErrore LeggiParte(const Descrittore& file, char* dove, std::size_t quanto, std::size_t& letti)
{
    return CodiceDa(sistema::Leggi(file, dove, quanto, letti), Fase::Trasferimento);
}

namespace {

// A write that takes nothing means a full disk.
Guasto ScriviOgniByte(const Descrittore& file, std::string_view dati)
{
    // One call may take only part of dati: if 4 bytes of 10 are taken, the next round offers the
    // other 6. Empty dati succeeds without a call.
    while (!dati.empty()) {
        std::size_t n = 0;
        if (const Guasto guasto = sistema::Scrivi(file, dati, n); guasto != Guasto::Nessuno)
            return guasto;
        if (n == 0)
            return Guasto::DiscoPieno;
        dati.remove_prefix(n);
    }
    return Guasto::Nessuno;
}

} // namespace

CodiceErrore ScriviTutto(const Descrittore& file, std::string_view dati)
{
    return CodiceDa(ScriviOgniByte(file, dati), Fase::Trasferimento);
}

Guasto CopiaContenuto(const Descrittore& src, const Descrittore& dst)
{
    std::array<char, 65536> blocco;
    for (;;) {
        std::size_t n = 0;
        if (const Guasto guasto = sistema::Leggi(src, blocco.data(), blocco.size(), n);
            guasto != Guasto::Nessuno)
            return guasto;
        // Only a read of zero bytes ends the copy; a short block is written and the loop goes on.
        // A failure midway leaves the earlier blocks in dst.
        if (n == 0)
            return Guasto::Nessuno;
        if (const Guasto guasto = ScriviOgniByte(dst, std::string_view(blocco.data(), n));
            guasto != Guasto::Nessuno)
            return guasto;
    }
}

bool StessoContenuto(const Descrittore& file, std::string_view dati, bool intero)
{
    sistema::Informazioni info;
    // A negative size is refused here, as the cast below would turn it into a huge one.
    if (sistema::InformazioniDi(file, info) != Guasto::Nessuno || info.identita.dimensione < 0)
        return false;
    const auto dimensione = static_cast<std::uintmax_t>(info.identita.dimensione);
    if (intero ? dimensione != dati.size() : dimensione > dati.size())
        return false;
    std::array<char, 65536> blocco;
    for (;;) {
        std::size_t n = 0;
        // One byte beyond dati is enough to tell a file that grew since.
        if (LeggiParte(file, blocco.data(), std::min(blocco.size(), dati.size() + 1), n) !=
            NessunErrore)
            return false;
        // What is left of dati is what the file did not hold: for "abcd" against a file of "ab",
        // "cd" remains, which passes only with intero false.
        if (n == 0)
            return !intero || dati.empty();
        if (n > dati.size() || dati.substr(0, n) != std::string_view(blocco.data(), n))
            return false;
        dati.remove_prefix(n);
    }
}

std::string SuffissoCasuale()
{
    static constexpr std::string_view Cifre =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Seeded once and kept between calls, so each suffix continues the same sequence.
    static std::mt19937 caso{std::random_device{}()};
    // Both bounds are included, hence the - 1: the 62 characters have indices 0 to 61.
    std::uniform_int_distribution<std::size_t> indice(0, Cifre.size() - 1);
    std::string suffisso(6, ' ');
    for (char& c : suffisso)
        c = Cifre[indice(caso)];
    return suffisso;
}

bool SoloLettereECifre(std::string_view testo)
{
    // Explicit ranges keep the answer independent of the locale and turn down bytes outside ASCII,
    // whatever the sign of char.
    for (const char c : testo)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return !testo.empty();
}

} // namespace brenvalo
