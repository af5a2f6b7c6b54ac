// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's own calls, never the C runtime's POSIX emulation: its stat
// gives every file the inode 0, which would make all files on a drive one.

#include "datafile/Sistema.h"

#include "datafile/ChiamateSistema.h"

#include <windows.h>

#include <aclapi.h>
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace brenvalo {

void ChiudiManiglia(Maniglia maniglia) noexcept
{
    ::CloseHandle(reinterpret_cast<HANDLE>(maniglia));
}

namespace sistema {

const char Separatore = '\\';
// Not even one opened with FILE_SHARE_DELETE, before Windows 10's POSIX
// rename, which Wine lacks.
const bool SostituisceFileAperti = false;

namespace {

HANDLE H(const Descrittore& d)
{
    return reinterpret_cast<HANDLE>(d.Valore());
}

Descrittore DaHandle(HANDLE h)
{
    return h == INVALID_HANDLE_VALUE || h == nullptr ? Descrittore()
                                                     : Descrittore(reinterpret_cast<Maniglia>(h));
}

std::wstring Largo(std::string_view testo)
{
    if (testo.empty())
        return {};
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), nullptr, 0);
    std::wstring largo(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), largo.data(),
                          n);
    return largo;
}

std::string Stretto(std::wstring_view testo)
{
    if (testo.empty())
        return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string stretto(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), stretto.data(),
                          n, nullptr, nullptr);
    return stretto;
}

Guasto DaErrore(DWORD e)
{
    switch (e) {
    case ERROR_SUCCESS:
        return Guasto::Nessuno;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Guasto::Mancante;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return Guasto::PercorsoMancante;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return Guasto::Esistente;
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING:
        return Guasto::Occupato;
    case ERROR_SHARING_VIOLATION:
        return Guasto::InUso;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return Guasto::Negato;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Guasto::DiscoPieno;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED:
        return Guasto::DiscoNonPronto;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return Guasto::IO;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return Guasto::Memoria;
    case ERROR_CANT_RESOLVE_FILENAME:
        return Guasto::TroppiCollegamenti;
    default:
        return Guasto::Altro;
    }
}

Guasto Ultimo()
{
    return DaErrore(::GetLastError());
}

Guasto Esito(BOOL riuscito)
{
    return riuscito ? Guasto::Nessuno : Ultimo();
}

constexpr DWORD Condivisione = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Guasto Apri(const std::string& percorso, DWORD accesso, DWORD condivisione, DWORD come,
            DWORD attributi, Descrittore& file)
{
    file = DaHandle(::CreateFileW(Largo(percorso).c_str(), accesso, condivisione, nullptr, come,
                                  attributi, nullptr));
    return file ? Guasto::Nessuno : Ultimo();
}

// "\\?\C:\x" and "\\?\UNC\server\share\x" as the user would write them.
std::string SenzaPrefisso(std::wstring percorso)
{
    if (percorso.starts_with(L"\\\\?\\UNC\\"))
        percorso = L"\\\\" + percorso.substr(8);
    else if (percorso.starts_with(L"\\\\?\\"))
        percorso = percorso.substr(4);
    return Stretto(percorso);
}

std::string PercorsoDi(HANDLE h)
{
    const DWORD n = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    if (n == 0)
        return {};
    std::wstring percorso(n, L'\0');
    const DWORD scritti = ::GetFinalPathNameByHandleW(h, percorso.data(), n, FILE_NAME_NORMALIZED);
    if (scritti == 0 || scritti >= n)
        return {};
    percorso.resize(scritti);
    return SenzaPrefisso(percorso);
}

// The final form of an existing file or folder; empty when there is none.
std::string Finale(const std::string& percorso)
{
    Descrittore file;
    if (Apri(percorso, 0, Condivisione, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, file) !=
        Guasto::Nessuno)
        return {};
    return PercorsoDi(H(file));
}

std::int64_t Tick(const FILETIME& t)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                     t.dwLowDateTime);
}

// The serial of the volume that holds the file open on h, by its path:
// Wine gives 0 in the file's own data once it has been renamed.
std::uint64_t SerialeDalPercorso(HANDLE h)
{
    const std::wstring percorso = Largo(PercorsoDi(h));
    if (percorso.empty())
        return 0;
    wchar_t volume[MAX_PATH + 1];
    DWORD seriale = 0;
    if (!::GetVolumePathNameW(percorso.c_str(), volume, MAX_PATH + 1) ||
        !::GetVolumeInformationW(volume, nullptr, 0, &seriale, nullptr, nullptr, nullptr, 0))
        return 0;
    return seriale;
}

Guasto Leggi(HANDLE h, Informazioni& info)
{
    BY_HANDLE_FILE_INFORMATION dati;
    if (!::GetFileInformationByHandle(h, &dati))
        return Ultimo();
    if (::GetFileType(h) != FILE_TYPE_DISK)
        info.tipo = Tipo::Altro;
    else if (dati.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        info.tipo = Tipo::Collegamento;
    else if (dati.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        info.tipo = Tipo::Cartella;
    else
        info.tipo = Tipo::File;
    std::uint64_t seriale = dati.dwVolumeSerialNumber;
    if (seriale == 0)
        seriale = SerialeDalPercorso(h);
    // 100 ns ticks since 1601; IdentitaFile counts from 1970.
    constexpr std::int64_t Dal1601 = 11644473600LL;
    const std::int64_t tick = Tick(dati.ftLastWriteTime);
    info.identita = {
        seriale, (static_cast<std::uint64_t>(dati.nFileIndexHigh) << 32) | dati.nFileIndexLow,
        static_cast<std::int64_t>((static_cast<std::uint64_t>(dati.nFileSizeHigh) << 32) |
                                  dati.nFileSizeLow),
        tick / 10000000 - Dal1601, (tick % 10000000) * 100};
    info.permessi = {dati.dwFileAttributes & FILE_ATTRIBUTE_READONLY ? 0444u : 0666u, 0, 0};
    return Guasto::Nessuno;
}

// An owner-only ACL for a new folder, its files inheriting it.
struct DescrittoreProprio {
    PSECURITY_DESCRIPTOR sd = nullptr;
    ~DescrittoreProprio() { ::LocalFree(sd); }
};

bool SoloProprietario(DescrittoreProprio& d)
{
    HANDLE gettone = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &gettone))
        return false;
    DWORD n = 0;
    ::GetTokenInformation(gettone, TokenUser, nullptr, 0, &n);
    auto dati = std::make_unique<unsigned char[]>(n);
    const bool letto = ::GetTokenInformation(gettone, TokenUser, dati.get(), n, &n);
    ::CloseHandle(gettone);
    wchar_t* sid = nullptr;
    if (!letto ||
        !::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(dati.get())->User.Sid, &sid))
        return false;
    // Protected: nothing inherited from above; OICI: what is made inside
    // gets the same.
    const std::wstring sddl = std::wstring(L"D:P(A;OICI;FA;;;") + sid + L")";
    ::LocalFree(sid);
    return ::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                  &d.sd, nullptr);
}

std::string CartellaNota(REFKNOWNFOLDERID quale)
{
    wchar_t* percorso = nullptr;
    std::string cartella;
    if (::SHGetKnownFolderPath(quale, 0, nullptr, &percorso) == S_OK)
        cartella = Stretto(percorso);
    ::CoTaskMemFree(percorso);
    return cartella;
}

// The folder lock: LockFileEx on a file of the folder's own. A share hands
// byte locks on to its server, so that, unlike a named object, which is one
// machine's, it holds between computers; like flock's, it goes with its
// handle, or its process, and a second handle of this process is kept out
// as another's would be. The file is never removed: made anew, it could be
// locked by one while another still held the old one.
constexpr char FileBloccoCartella[] = "Brenvalo.blocco";

// Far past the end of any catalogue, the same for every process: Windows
// locks are mandatory, and one on the file's bytes would stop its readers.
constexpr std::uint64_t ByteBlocco = 1ull << 62;

OVERLAPPED A(std::uint64_t posizione)
{
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(posizione);
    ov.OffsetHigh = static_cast<DWORD>(posizione >> 32);
    return ov;
}

// Whether another program holds the file open, so that it cannot be
// replaced: the file can still be opened for deletion, or only its sharing
// refuses it; refused access is the user's rights instead.
bool Tenuto(const std::string& percorso)
{
    Descrittore file;
    const Guasto guasto =
        Apri(percorso, DELETE, Condivisione, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, file);
    return guasto == Guasto::Nessuno || guasto == Guasto::InUso;
}

} // namespace

bool EUnSeparatore(char c)
{
    return c == '\\' || c == '/';
}

// The user's profile and the state folder made owner-only hold no other
// user's files; an owner's SID is not compared.
bool DiQuestoUtente(const Informazioni&)
{
    return true;
}

bool DiFiducia(const Informazioni&)
{
    return true;
}

// A new file is given the old one's DACL, whoever saves it.
bool PossoDare(const Permessi&)
{
    return true;
}

std::size_t LunghezzaRadice(std::string_view percorso)
{
    const auto sep = [&](std::size_t i) {
        return i < percorso.size() && EUnSeparatore(percorso[i]);
    };
    if (sep(0) && sep(1)) {
        // \\server\share\ ; \\?\C:\ counts as its drive
        std::size_t i = 2;
        if (percorso.substr(2).starts_with("?\\") && percorso.size() >= 6 && percorso[5] == ':')
            return sep(6) ? 7 : 6;
        for (int parti = 0; parti < 2 && i < percorso.size(); ++parti) {
            while (i < percorso.size() && !EUnSeparatore(percorso[i]))
                ++i;
            if (sep(i))
                ++i;
        }
        return i;
    }
    if (percorso.size() >= 2 && percorso[1] == ':')
        return sep(2) ? 3 : 2;
    return sep(0) ? 1 : 0;
}

// The system follows links when it opens a path; the final name is read from
// the open file, or for a new file from its folder.
Guasto PercorsoFinale(std::string& percorso)
{
    if (std::string finale = Finale(percorso); !finale.empty()) {
        percorso = finale;
        return Guasto::Nessuno;
    }
    std::size_t inizio = percorso.size();
    const std::size_t radice = LunghezzaRadice(percorso);
    while (inizio > radice && !EUnSeparatore(percorso[inizio - 1]))
        --inizio;
    if (inizio == percorso.size())
        return Guasto::Nessuno;
    const std::string cartella = inizio == 0 ? "." : percorso.substr(0, inizio);
    if (const std::string finale = Finale(cartella); !finale.empty())
        percorso = Unisci(finale, percorso.substr(inizio));
    return Guasto::Nessuno;
}

// NTFS and FAT ignore case: C:\USERS\X and C:\Users\x are one file.
std::string PercorsoNormale(const std::string& percorso)
{
    std::string finale = percorso;
    // It keeps what it cannot follow, which is the spelling wanted then.
    std::ignore = PercorsoFinale(finale);
    std::wstring largo = Largo(finale);
    if (!largo.empty())
        ::CharUpperBuffW(largo.data(), static_cast<DWORD>(largo.size()));
    for (wchar_t& c : largo)
        if (c == L'/')
            c = L'\\';
    return Stretto(largo);
}

Guasto ApriInLettura(const std::string& percorso, bool segui, Descrittore& file)
{
    const Guasto guasto =
        Apri(percorso, GENERIC_READ, Condivisione, OPEN_EXISTING,
             FILE_ATTRIBUTE_NORMAL | (segui ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), file);
    // A folder cannot be opened as a file: say so, not that access is refused.
    Informazioni info;
    if (guasto == Guasto::Negato && InformazioniDi(percorso, segui, info) == Guasto::Nessuno &&
        info.tipo == Tipo::Cartella)
        return Guasto::Cartella;
    return guasto;
}

Guasto InformazioniDi(const std::string& percorso, bool segui, Informazioni& info)
{
    Descrittore file;
    if (const Guasto guasto =
            Apri(percorso, FILE_READ_ATTRIBUTES, Condivisione, OPEN_EXISTING,
                 FILE_FLAG_BACKUP_SEMANTICS | (segui ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), file);
        guasto != Guasto::Nessuno)
        return guasto;
    return Leggi(H(file), info);
}

Guasto InformazioniDi(const Descrittore& file, Informazioni& info)
{
    return Leggi(H(file), info);
}

Guasto Elimina(const std::string& percorso)
{
    return Esito(::DeleteFileW(Largo(percorso).c_str()));
}

// Never ReplaceFileW: it does not keep the target whole, old or new. A
// target another program holds open cannot be replaced at all; such a hold
// is often brief (an indexer, an antivirus), so it is waited for a little.
Guasto Rinomina(const std::string& da, const std::string& a)
{
    const std::wstring origine = Largo(da), destinazione = Largo(a);
    for (int tentativo = 0;; ++tentativo) {
        if (::MoveFileExW(origine.c_str(), destinazione.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Guasto::Nessuno;
        const DWORD errore = ::GetLastError();
        if (errore != ERROR_ACCESS_DENIED && errore != ERROR_SHARING_VIOLATION)
            return DaErrore(errore);
        if (!Tenuto(a))
            return Guasto::Negato;
        if (tentativo == 10)
            return Guasto::InUso;
        ::Sleep(50);
    }
}

Guasto CreaCartella(const std::string& percorso)
{
    DescrittoreProprio proprio;
    if (!SoloProprietario(proprio))
        return Ultimo();
    SECURITY_ATTRIBUTES attributi{sizeof attributi, proprio.sd, FALSE};
    return Esito(::CreateDirectoryW(Largo(percorso).c_str(), &attributi));
}

// Made owner-only by CreaCartella; no mode bits to narrow.
Guasto SoloPerMe(const Cartella&, const Permessi&)
{
    return Guasto::Nessuno;
}

std::vector<std::string> Voci(const std::string& cartella)
{
    std::vector<std::string> voci;
    WIN32_FIND_DATAW voce;
    const HANDLE ricerca = ::FindFirstFileW(Largo(Unisci(cartella, "*")).c_str(), &voce);
    if (ricerca == INVALID_HANDLE_VALUE)
        return voci;
    do {
        const std::wstring_view nome = voce.cFileName;
        if (nome != L"." && nome != L"..")
            voci.push_back(Stretto(nome));
    } while (::FindNextFileW(ricerca, &voce));
    ::FindClose(ricerca);
    return voci;
}

Guasto ApriCartella(const std::string& percorso, Cartella& cartella)
{
    cartella.percorso = percorso;
    if (const Guasto guasto = Apri(percorso, FILE_READ_ATTRIBUTES, Condivisione, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, cartella.maniglia);
        guasto != Guasto::Nessuno)
        return guasto;
    Informazioni info;
    if (const Guasto guasto = Leggi(H(cartella.maniglia), info); guasto != Guasto::Nessuno)
        return guasto;
    return info.tipo == Tipo::Cartella ? Guasto::Nessuno : Guasto::PercorsoMancante;
}

Guasto InformazioniDi(const Cartella& cartella, const std::string& nome, Informazioni& info)
{
    return InformazioniDi(Unisci(cartella.percorso, nome), false, info);
}

// A file marked read-only, or one the user's rights keep from writing; one
// that another program holds open is writable, and the replace says why it
// cannot be. A folder lets a new file in where its rights do; that is seen
// when the file is made.
Guasto Scrivibile(const Cartella& cartella, const std::string& nome)
{
    if (nome == ".")
        return Guasto::Nessuno;
    Informazioni info;
    const std::string percorso = Unisci(cartella.percorso, nome);
    if (const Guasto guasto = InformazioniDi(percorso, false, info); guasto != Guasto::Nessuno)
        return guasto;
    if (info.permessi.modo == 0444u)
        return Guasto::Negato;
    Descrittore file;
    const Guasto guasto = Apri(percorso, GENERIC_WRITE, Condivisione, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, file);
    return guasto == Guasto::InUso ? Guasto::Nessuno : guasto;
}

// No sticky folders on Windows: the folder's ACL says who may replace a name.
bool NomeAltrui(const Cartella&, const Informazioni&)
{
    return false;
}

Guasto ApriInLettura(const Cartella& cartella, const std::string& nome, Descrittore& file)
{
    return ApriInLettura(Unisci(cartella.percorso, nome), false, file);
}

Guasto ApriInScrittura(const Cartella& cartella, const std::string& nome, Descrittore& file)
{
    return Apri(Unisci(cartella.percorso, nome), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, file);
}

// Others may read it, not write it; FILE_SHARE_DELETE lets the run that
// holds a recovery copy open rename and remove it by name, and the folder's
// next save remove it as left-over once nobody writes it. WRITE_DAC for
// the ACL of the file it replaces.
Guasto CreaNuovo(const Cartella& cartella, const std::string& nome, const Permessi&,
                 Descrittore& file)
{
    return Apri(Unisci(cartella.percorso, nome), GENERIC_READ | GENERIC_WRITE | WRITE_DAC,
                FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, file);
}

// FAT and exFAT have no hard links: the caller copies instead.
Guasto Collega(const Cartella& cartella, const std::string& da, const std::string& a)
{
    return Esito(::CreateHardLinkW(Largo(Unisci(cartella.percorso, a)).c_str(),
                                   Largo(Unisci(cartella.percorso, da)).c_str(), nullptr));
}

Guasto Rinomina(const Cartella& cartella, const std::string& da, const std::string& a)
{
    return Rinomina(Unisci(cartella.percorso, da), Unisci(cartella.percorso, a));
}

// Not while another still writes it, as a save without the folder lock
// writes its temporary file: the open here shares no writing, which
// Windows, and a share's server for every computer, checks against the
// handles open on the file. Readers do not keep it.
Guasto Elimina(const Cartella& cartella, const std::string& nome)
{
    Descrittore file;
    if (const Guasto guasto =
            Apri(Unisci(cartella.percorso, nome), DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                 OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, file);
        guasto != Guasto::Nessuno)
        return guasto;
    FILE_DISPOSITION_INFO rimosso{TRUE};
    return Esito(
        ::SetFileInformationByHandle(H(file), FileDispositionInfo, &rimosso, sizeof rimosso));
}

// MOVEFILE_WRITE_THROUGH has put the rename on disk already.
Guasto SincronizzaCartella(const Cartella&)
{
    return Guasto::Nessuno;
}

std::vector<std::string> Voci(const Cartella& cartella)
{
    return Voci(cartella.percorso);
}

// Open for writing, so that a lock through a share keeps others out (one
// on a handle that only reads may be taken as shared), without
// FILE_SHARE_DELETE, so that nobody removes it while it is open here.
// Where it cannot be made, as in a folder the user may not write, there is
// no lock; a save there could not make its temporary file either.
Guasto BloccaCartella(Cartella& cartella)
{
    Descrittore blocco;
    const Guasto guasto =
        Apri(Unisci(cartella.percorso, FileBloccoCartella), GENERIC_READ | GENERIC_WRITE,
             FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, blocco);
    // Held a moment by a program that shares less (an indexer, an
    // antivirus): tried again, as a lock is.
    if (guasto == Guasto::InUso)
        return Guasto::Occupato;
    if (guasto != Guasto::Nessuno)
        return guasto;
    OVERLAPPED ov = A(0);
    if (!::LockFileEx(H(blocco), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return Ultimo();
    cartella.blocco = std::move(blocco);
    return Guasto::Nessuno;
}

// Let go at once: a lock closed with its handle may outlast it a while.
void SbloccaCartella(Cartella& cartella)
{
    if (!cartella.blocco)
        return;
    OVERLAPPED ov = A(0);
    ::UnlockFileEx(H(cartella.blocco), 0, 1, 0, &ov);
    cartella.blocco.Chiudi();
}

Guasto Leggi(const Descrittore& file, char* dove, std::size_t quanto, std::size_t& letti)
{
    DWORD n = 0;
    const BOOL riuscito = ::ReadFile(
        H(file), dove, static_cast<DWORD>(std::min<std::size_t>(quanto, 1u << 30)), &n, nullptr);
    letti = riuscito ? n : 0;
    if (!riuscito &&
        (::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_BROKEN_PIPE))
        return Guasto::Nessuno;
    return Esito(riuscito);
}

Guasto LeggiDa(const Descrittore& file, std::int64_t posizione, char* dove, std::size_t quanto,
               std::size_t& letti)
{
    OVERLAPPED ov = A(static_cast<std::uint64_t>(posizione));
    DWORD n = 0;
    const BOOL riuscito = ::ReadFile(
        H(file), dove, static_cast<DWORD>(std::min<std::size_t>(quanto, 1u << 30)), &n, &ov);
    letti = riuscito ? n : 0;
    if (!riuscito && ::GetLastError() == ERROR_HANDLE_EOF)
        return Guasto::Nessuno;
    return Esito(riuscito);
}

Guasto Scrivi(const Descrittore& file, std::string_view dati, std::size_t& scritti)
{
    DWORD n = 0;
    const BOOL riuscito =
        ::WriteFile(H(file), dati.data(),
                    static_cast<DWORD>(std::min<std::size_t>(dati.size(), 1u << 30)), &n, nullptr);
    scritti = riuscito ? n : 0;
    return Esito(riuscito);
}

Guasto Tronca(const Descrittore& file)
{
    LARGE_INTEGER inizio{};
    if (!::SetFilePointerEx(H(file), inizio, nullptr, FILE_BEGIN))
        return Ultimo();
    return Esito(::SetEndOfFile(H(file)));
}

// The allocation size, which a file system without it refuses.
Guasto Riserva(const Descrittore& file, std::int64_t dimensione)
{
    FILE_ALLOCATION_INFO spazio{};
    spazio.AllocationSize.QuadPart = dimensione;
    if (::SetFileInformationByHandle(H(file), FileAllocationInfo, &spazio, sizeof spazio) ||
        ::GetLastError() == ERROR_INVALID_PARAMETER || ::GetLastError() == ERROR_NOT_SUPPORTED)
        return Guasto::Nessuno;
    return Ultimo();
}

Guasto Sincronizza(const Descrittore& file)
{
    return Esito(::FlushFileBuffers(H(file)));
}

Guasto Chiudi(Descrittore& file)
{
    return Esito(::CloseHandle(reinterpret_cast<HANDLE>(file.Rilascia())));
}

// The copy shares the file object, and with it the lock.
Guasto Duplica(const Descrittore& file, Descrittore& copia)
{
    HANDLE h = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), H(file), ::GetCurrentProcess(), &h, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        return Ultimo();
    copia = DaHandle(h);
    return Guasto::Nessuno;
}

Guasto Blocca(const Descrittore& file)
{
    OVERLAPPED ov = A(ByteBlocco);
    if (::LockFileEx(H(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return Guasto::Nessuno;
    return Ultimo();
}

void SegnaInUso(const Descrittore& file)
{
    OVERLAPPED ov = A(ByteBlocco + 1);
    ::LockFileEx(H(file), LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov);
}

// Held when even a lock of ours cannot be taken; the one taken to see is
// let go at once.
bool InUso(const Descrittore& file)
{
    OVERLAPPED ov = A(ByteBlocco + 1);
    if (!::LockFileEx(H(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
        return true;
    ov = A(ByteBlocco + 1);
    ::UnlockFileEx(H(file), 0, 1, 0, &ov);
    return false;
}

Guasto CopiaTempi(const Descrittore& da, const Descrittore& a)
{
    FILETIME creazione, accesso, scrittura;
    if (!::GetFileTime(H(da), &creazione, &accesso, &scrittura))
        return Ultimo();
    ::SetFileTime(H(a), nullptr, &accesso, &scrittura);
    return Sincronizza(a);
}

// Owner and mode have no meaning here; the DACL is what lets a second
// account go on saving, so the new file takes the old one's, inherited
// entries and protection as they were.
void CopiaSicurezza(const Descrittore& file, const Permessi&, const std::string& origine)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (::GetNamedSecurityInfoW(Largo(origine).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, &dacl, nullptr, &sd) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL controllo = 0;
    DWORD revisione = 0;
    ::GetSecurityDescriptorControl(sd, &controllo, &revisione);
    const SECURITY_INFORMATION quale =
        DACL_SECURITY_INFORMATION |
        (controllo & SE_DACL_PROTECTED ? PROTECTED_DACL_SECURITY_INFORMATION
                                       : UNPROTECTED_DACL_SECURITY_INFORMATION);
    ::SetSecurityInfo(H(file), SE_FILE_OBJECT, quale, nullptr, nullptr, dacl, nullptr);
    ::LocalFree(sd);
}

Guasto CartellaDiLavoro(std::string& cartella)
{
    const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring percorso(n, L'\0');
    const DWORD scritti = n ? ::GetCurrentDirectoryW(n, percorso.data()) : 0;
    if (scritti == 0 || scritti >= n)
        return Ultimo();
    percorso.resize(scritti);
    cartella = Stretto(percorso);
    return Guasto::Nessuno;
}

Guasto ApriCartellaDiLavoro(Descrittore& cartella)
{
    return Apri(".", FILE_READ_ATTRIBUTES, Condivisione, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                cartella);
}

// By the folder's path now, which the open handle follows through renames.
Guasto Rientra(const Descrittore& cartella)
{
    const std::string percorso = PercorsoDi(H(cartella));
    if (percorso.empty())
        return Guasto::Mancante;
    return Esito(::SetCurrentDirectoryW(Largo(percorso).c_str()));
}

std::string CartellaCasa()
{
    std::string casa = CartellaNota(FOLDERID_Documents);
    if (!casa.empty() && !EUnSeparatore(casa.back()))
        casa += '\\';
    return casa;
}

// %LOCALAPPDATA%\Brenvalo: state of this machine, never roamed.
std::vector<std::string> CartelleStato()
{
    const std::string locale = CartellaNota(FOLDERID_LocalAppData);
    if (locale.empty())
        return {};
    return {Unisci(locale, "Brenvalo")};
}

bool OraLocale(std::int64_t secondi, std::tm& ora)
{
    const std::time_t t = static_cast<std::time_t>(secondi);
    return ::localtime_s(&ora, &t) == 0;
}

} // namespace sistema
} // namespace brenvalo
