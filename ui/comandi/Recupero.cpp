// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/comandi/Recupero.h"

#include "datafile/CanaleDati.h"
#include "datafile/FormatoDati.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brenvalo {

namespace {

// FNV-1a: the same name for the same path in every run and every build.
std::uint64_t Impronta(std::string_view byte)
{
    std::uint64_t h = 14695981039346656037ull;
    // Bytes are taken as unsigned: a negative char, such as one from an accented letter, would
    // extend its sign and flip the upper bits of h.
    for (const unsigned char c : byte) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Esadecimale(std::uint64_t valore)
{
    // Sixteen digits and the terminator. Zero padding keeps every name the same length: 255 gives
    // 00000000000000ff.
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(valore));
    return testo;
}

// Each missing folder on the path, for this user alone.
bool CreaCartelle(const std::string& cartella)
{
    // The search starts at 1 to skip the leading slash. "/a/b" gives "/a", then npos makes substr
    // return the whole path, and the loop returns before npos is incremented.
    for (std::size_t taglio = cartella.find('/', 1);; taglio = cartella.find('/', taglio + 1)) {
        const std::string parte = cartella.substr(0, taglio);
        if (::mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (taglio == std::string::npos)
            return true;
    }
}

// The copy: the data file's path, the time, then the catalogue.
std::string Intestazione(const std::string& percorsoDati, std::int64_t quando)
{
    return '"' + percorsoDati + "\"\r\n" + std::to_string(quando) + "\r\n";
}

// The rest of a line ended by CR LF, or none.
bool Riga(std::string_view& dati, std::string_view& riga)
{
    const auto fine = dati.find("\r\n");
    if (fine == std::string_view::npos)
        return false;
    // The line is a view into the caller's buffer, which must outlive it.
    riga = dati.substr(0, fine);
    dati.remove_prefix(fine + 2);
    return true;
}

CodiceErrore LeggiTutto(const std::string& percorso, std::string& dati)
{
    Canale canale;
    if (const auto codice = canale.ApriInLettura(percorso))
        return codice;
    char blocco[65536];
    for (;;) {
        std::size_t letti = 0;
        if (const auto codice = canale.Leggi(blocco, sizeof blocco, letti))
            return codice;
        // A successful read of zero bytes marks the end of the file.
        if (letti == 0)
            return NessunErrore;
        dati.append(blocco, letti);
    }
}

} // namespace

std::string Recupero::CartellaUtente()
{
    // Only an absolute path counts as the state folder.
    const char* stato = std::getenv("XDG_STATE_HOME");
    if (stato && stato[0] == '/')
        return std::string(stato) + "/brenvalo";
    const char* casa = std::getenv("HOME");
    // With no usable HOME the user database is asked. If that has no entry either, the result is
    // empty, the value that Esiste, Scrivi, Rimuovi and Scarta take as recovery switched off.
    if (!casa || casa[0] != '/') {
        const passwd* utente = ::getpwuid(::getuid());
        casa = utente ? utente->pw_dir : nullptr;
    }
    return casa ? std::string(casa) + "/.local/state/brenvalo" : std::string();
}

std::string Recupero::FileDi(const std::string& percorsoDati) const
{
    return m_cartella + "/" + Esadecimale(Impronta(percorsoDati)) + ".recupero";
}

std::string Recupero::ScartatoDi(const std::string& percorsoDati) const
{
    return FileDi(percorsoDati) + ".scartato";
}

bool Recupero::Esiste(const std::string& percorsoDati) const
{
    struct stat st;
    return !m_cartella.empty() && ::stat(FileDi(percorsoDati).c_str(), &st) == 0;
}

CodiceErrore Recupero::Scrivi(const std::string& percorsoDati, const Schedario& schedario,
                              std::int64_t quando)
{
    if (m_cartella.empty())
        return NessunErrore;
    const std::string catalogo = ComponiDati(schedario);
    const auto scritto = m_scritti.find(percorsoDati);
    // An unchanged catalogue is not written again, provided its file is still there. The time is
    // not compared, so the copy keeps that of its last real change.
    if (scritto != m_scritti.end() && scritto->second == catalogo && Esiste(percorsoDati))
        return NessunErrore;
    if (!CreaCartelle(m_cartella))
        return ErrPercorsoNonTrovato;
    Canale canale;
    CodiceErrore codice = canale.ApriInScrittura(FileDi(percorsoDati), false);
    // Each step runs only if the ones before it succeeded, so codice holds the first failure.
    if (codice == NessunErrore)
        codice = canale.Scrivi(Intestazione(percorsoDati, quando));
    if (codice == NessunErrore)
        codice = canale.Scrivi(catalogo);
    EsitoScrittura esito;
    if (codice == NessunErrore)
        codice = canale.Completa(esito);
    // Remembered only once the copy is complete: after a failure the next call tries again even
    // with the same catalogue.
    if (codice == NessunErrore)
        m_scritti[percorsoDati] = catalogo;
    return codice;
}

CodiceErrore Recupero::Leggi(const std::string& percorsoDati, Schedario& schedario,
                             std::int64_t& quando) const
{
    std::string contenuto;
    if (const auto codice = LeggiTutto(FileDi(percorsoDati), contenuto))
        return codice;
    std::string_view dati = contenuto, percorso, ora;
    // File names come from a hash, which two paths could share. The path stored in the copy must
    // match, or another file's catalogue would be taken for this one's.
    if (!Riga(dati, percorso) || percorso != '"' + percorsoDati + '"' || !Riga(dati, ora))
        return ErrFormatoNonValido;
    char* fine = nullptr;
    const std::string testoOra(ora);
    quando = std::strtoll(testoOra.c_str(), &fine, 10);
    // The number must fill the whole line: "123x" stops at the x and is rejected. An empty line
    // needs its own test, because strtoll would then stop at the terminator. On failure quando may
    // already have been overwritten.
    if (testoOra.empty() || *fine != '\0')
        return ErrFormatoNonValido;
    return LeggiDati(dati, schedario);
}

void Recupero::Rimuovi(const std::string& percorsoDati)
{
    if (m_cartella.empty())
        return;
    ::unlink(FileDi(percorsoDati).c_str());
    // With the catalogue forgotten, the next Scrivi writes a copy even if nothing has changed
    // since.
    m_scritti.erase(percorsoDati);
}

// Renames the copy instead of deleting it, so its content can still be retrieved by hand. There is
// one such name for each data path: a later discard replaces the earlier one.
void Recupero::Scarta(const std::string& percorsoDati)
{
    if (m_cartella.empty())
        return;
    ::rename(FileDi(percorsoDati).c_str(), ScartatoDi(percorsoDati).c_str());
    m_scritti.erase(percorsoDati);
}

} // namespace brenvalo
