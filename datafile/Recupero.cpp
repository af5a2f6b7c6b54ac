// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile/Recupero.h"

#include "datafile/BloccoFile.h"
#include "datafile/CanaleDati.h"
#include "datafile/ChiamateSistema.h"
#include "datafile/FormatoDati.h"
#include "datafile/Sistema.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <tuple>

namespace brenvalo {

namespace {

// FNV-1a: the same name for the same path in every run and every build.
std::uint64_t Hash(std::string_view byte)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : byte) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Esadecimale(std::uint64_t valore)
{
    char testo[17];
    // Sixteen digits always fit the buffer: nothing to check.
    static_cast<void>(
        std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(valore)));
    return testo;
}

constexpr std::string_view Estensione = ".recupero";

// The largest copy this program writes, as typing makes it: the catalogue
// and the record being typed, each field as long as a box takes, in quotes
// and ended by CR LF, each record by an empty line, and room for the lines
// before them. Anything larger is no copy of ours, and is never read whole.
constexpr std::size_t CopiaMassima =
    (Schedario::MaxRecord + 1) * (NumeroCampi * (LunghezzaMassimaCampo + 4) + 2) + 65536;
// The first line of a copy; copies of the first version start with the
// path, those of the second have no line "riscrittura". Only a copy that
// guards a rewrite in place is of the third: the version before, still
// running beside this one, reads the others instead of setting them aside
// as damaged.
constexpr std::string_view Intestazione = "Brenvalo recupero 3";
constexpr std::string_view IntestazioneSeconda = "Brenvalo recupero 2";

// Each missing folder on the path, for this user alone; the root is there.
CodiceErrore CreaCartelle(const std::string& cartella)
{
    for (std::size_t taglio = std::max<std::size_t>(sistema::LunghezzaRadice(cartella), 1);;
         ++taglio) {
        while (taglio < cartella.size() && !sistema::EUnSeparatore(cartella[taglio]))
            ++taglio;
        const std::string parte = cartella.substr(0, taglio);
        if (const sistema::Guasto guasto = sistema::CreaCartella(parte);
            guasto != sistema::Guasto::Nessuno && guasto != sistema::Guasto::Esistente)
            return CodiceDa(guasto, Fase::Apertura);
        if (taglio >= cartella.size())
            return NessunErrore;
    }
}

// Whether the entry at percorso, whose information (a link not followed)
// is info, is a folder of this user's; a link counts only when it is ours
// or root's (a home linked by the administrator), as one another account
// put in a home root runs with could lead to any of root's folders. info
// becomes the folder's.
bool CartellaNostra(const std::string& percorso, sistema::Informazioni& info)
{
    if (info.tipo == sistema::Tipo::Collegamento &&
        (!sistema::DiFiducia(info) ||
         sistema::InformazioniDi(percorso, true, info) != sistema::Guasto::Nessuno))
        return false;
    return info.tipo == sistema::Tipo::Cartella && sistema::DiQuestoUtente(info);
}

// Whether the folder at cartella, or the nearest one above it that exists,
// is this user's: the only place where folders of the program's may be made.
bool SottoCartellaPropria(std::string cartella)
{
    for (;;) {
        sistema::Informazioni info;
        const sistema::Guasto guasto = sistema::InformazioniDi(cartella, false, info);
        if (guasto == sistema::Guasto::Nessuno)
            return CartellaNostra(cartella, info);
        std::string sopra = CartellaDi(cartella);
        if (guasto != sistema::Guasto::Mancante || sopra == cartella || sopra == ".")
            return false;
        cartella = std::move(sopra);
    }
}

// The state folder, this user's and for this user alone: one that others
// may list or enter is tightened; one of another user, as a run as root
// with a librarian's home would find, is neither written nor read.
CodiceErrore CartellaPrivata(const std::string& cartella)
{
    sistema::Informazioni info, aperta;
    if (const auto guasto = sistema::InformazioniDi(cartella, false, info);
        guasto != sistema::Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    if (!CartellaNostra(cartella, info))
        return ErrPermessoNegato;
    // The mode is changed on the folder checked, not on whatever the name
    // has been made to lead to since.
    sistema::Cartella tenuta;
    if (const auto guasto = sistema::ApriCartella(cartella, tenuta);
        guasto != sistema::Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    if (const auto guasto = sistema::InformazioniDi(tenuta.maniglia, aperta);
        guasto != sistema::Guasto::Nessuno)
        return CodiceDa(guasto, Fase::Apertura);
    if (aperta.identita.dispositivo != info.identita.dispositivo ||
        aperta.identita.inode != info.identita.inode)
        return ErrPermessoNegato;
    return CodiceDa(sistema::SoloPerMe(tenuta, info.permessi), Fase::Apertura);
}

// The state folder ready for a copy: one that is there is checked once, by
// CartellaPrivata; a missing one is made only under a folder of this
// user's.
CodiceErrore PreparaCartella(const std::string& cartella)
{
    sistema::Informazioni info;
    const sistema::Guasto guasto = sistema::InformazioniDi(cartella, false, info);
    if (guasto == sistema::Guasto::Mancante) {
        if (!SottoCartellaPropria(cartella))
            return ErrPermessoNegato;
        if (const auto codice = CreaCartelle(cartella); codice != NessunErrore)
            return codice;
    } else if (guasto != sistema::Guasto::Nessuno) {
        return ErrPermessoNegato;
    }
    return CartellaPrivata(cartella);
}

std::string TestoVersione(const std::optional<VersioneFile>& versione)
{
    if (!versione)
        return "sconosciuta";
    if (!versione->identita)
        return "nessuna";
    const IdentitaFile& i = *versione->identita;
    return std::to_string(i.dispositivo) + ' ' + std::to_string(i.inode) + ' ' +
           std::to_string(i.dimensione) + ' ' + std::to_string(i.secondi) + ' ' +
           std::to_string(i.nanosecondi) + ' ' +
           (versione->impronta ? versione->impronta->Testo() : std::string("-"));
}

// Everything in a copy after its time.
std::string Corpo(const StatoRecupero& stato, std::string_view catalogo)
{
    const std::string inCorso = stato.inCorso ? ComponiScheda(*stato.inCorso) : std::string();
    std::string corpo = "versione " + TestoVersione(stato.base) + "\r\nincompleta " +
                        (stato.incompleta ? "1" : "0") +
                        (stato.riscrittura ? "\r\nriscrittura 1" : "") + "\r\ninserimento " +
                        std::to_string(inCorso.size()) + "\r\n" + inCorso;
    corpo.append(catalogo);
    return corpo;
}

// The rest of a line ended by CR LF, or none.
bool Riga(std::string_view& dati, std::string_view& riga)
{
    const auto fine = dati.find("\r\n");
    if (fine == std::string_view::npos)
        return false;
    riga = dati.substr(0, fine);
    dati.remove_prefix(fine + 2);
    return true;
}

// A line "chiave valore", giving the value.
bool Voce(std::string_view& dati, std::string_view chiave, std::string_view& valore)
{
    if (!Riga(dati, valore) || !valore.starts_with(chiave) || valore.size() <= chiave.size() ||
        valore[chiave.size()] != ' ')
        return false;
    valore.remove_prefix(chiave.size() + 1);
    return true;
}

template <typename T> bool Numero(std::string_view testo, T& numero)
{
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), numero);
    return errore == std::errc() && fine == testo.data() + testo.size() && !testo.empty();
}

bool LeggiVersione(std::string_view testo, std::optional<VersioneFile>& versione)
{
    if (testo == "sconosciuta") {
        versione.reset();
        return true;
    }
    versione.emplace();
    if (testo == "nessuna")
        return true;
    std::string_view parti[6];
    for (auto& parte : parti) {
        const auto spazio = testo.find(' ');
        parte = testo.substr(0, spazio);
        testo = spazio == std::string_view::npos ? std::string_view() : testo.substr(spazio + 1);
    }
    IdentitaFile i;
    if (!testo.empty() || !Numero(parti[0], i.dispositivo) || !Numero(parti[1], i.inode) ||
        !Numero(parti[2], i.dimensione) || !Numero(parti[3], i.secondi) ||
        !Numero(parti[4], i.nanosecondi))
        return false;
    versione->identita = i;
    if (parti[5] == "-")
        return true;
    versione->impronta = Impronta::DaTesto(parti[5]);
    return versione->impronta.has_value();
}

// The quoted path a copy holds names the data file, in any spelling of it.
bool StessoPercorso(std::string_view tra, const std::string& percorsoDati)
{
    if (tra.size() < 2 || !tra.starts_with('"') || !tra.ends_with('"'))
        return false;
    const std::string scritto(tra.substr(1, tra.size() - 2));
    return scritto == percorsoDati ||
           sistema::PercorsoNormale(scritto) == sistema::PercorsoNormale(percorsoDati);
}

// A line "chiave 0" or "chiave 1".
bool Bandierina(std::string_view& dati, std::string_view chiave, bool& valore)
{
    std::string_view testo;
    if (!Voce(dati, chiave, testo) || (testo != "0" && testo != "1"))
        return false;
    valore = testo == "1";
    return true;
}

// After the path and the time: the state and the catalogue, or for a copy
// of the first version (0), the catalogue alone.
CodiceErrore LeggiCorpo(std::string_view dati, int edizione, CopiaRecupero& copia)
{
    if (edizione > 0) {
        std::string_view versione, inserimento;
        std::size_t lunghezza = 0;
        if (!Voce(dati, "versione", versione) || !LeggiVersione(versione, copia.stato.base) ||
            !Bandierina(dati, "incompleta", copia.stato.incompleta) ||
            (edizione > 2 && !Bandierina(dati, "riscrittura", copia.stato.riscrittura)) ||
            !Voce(dati, "inserimento", inserimento) || !Numero(inserimento, lunghezza) ||
            lunghezza > dati.size())
            return ErrFormatoNonValido;
        if (lunghezza > 0) {
            copia.stato.inCorso.emplace();
            if (const auto codice = LeggiScheda(dati.substr(0, lunghezza), *copia.stato.inCorso);
                codice != NessunErrore)
                return codice;
        }
        dati.remove_prefix(lunghezza);
    }
    copia.impronta = ImprontaDi(dati);
    return LeggiDati(dati, *copia.catalogo);
}

} // namespace

Recupero::Recupero(std::string cartella)
    : m_cartella(std::move(cartella)), m_corsa(SuffissoCasuale())
{
}

std::string Recupero::CartellaUtente()
{
    for (const std::string& cartella : sistema::CartelleStato())
        if (SottoCartellaPropria(cartella))
            return cartella;
    return {};
}

// Every spelling of one file gives one name.
std::string Recupero::Radice(const std::string& percorsoDati) const
{
    return Esadecimale(Hash(sistema::PercorsoNormale(percorsoDati)));
}

std::string Recupero::FileDi(const std::string& percorsoDati) const
{
    return Unisci(m_cartella, Radice(percorsoDati) + "." + m_corsa + std::string(Estensione));
}

std::string Recupero::ScartatoDi(const std::string& percorsoDati) const
{
    return Unisci(m_cartella, Radice(percorsoDati) + std::string(Estensione) + ".scartato");
}

CodiceErrore Recupero::Scrivi(const std::string& percorsoDati, const StatoRecupero& stato,
                              std::string_view catalogo, std::int64_t quando)
{
    if (m_cartella.empty())
        return NessunErrore;
    const std::string corpo = Corpo(stato, catalogo);
    const Impronta contenuto = ImprontaDi(corpo);
    // Still on disk as written: another hand may have removed it.
    if (m_propria.blocco && m_propria.percorsoDati == percorsoDati &&
        m_propria.contenuto == contenuto && StessoFile(m_propria.blocco, m_propria.file))
        return NessunErrore;
    if (const auto codice = PreparaCartella(m_cartella); codice != NessunErrore)
        return codice;
    std::string file = FileDi(percorsoDati);
    // Where no rename replaces an open file, the copy held open is replaced
    // by one under a second name, which the next write takes back.
    if (!sistema::SostituisceFileAperti && file == m_propria.file)
        file = Unisci(m_cartella,
                      Radice(percorsoDati) + "." + m_corsa + "b" + std::string(Estensione));
    CanaleDati canale;
    CodiceErrore codice = canale.ApriInScrittura(file, {.conservaPrecedente = false,
                                                        .attesa = std::nullopt,
                                                        .inPosto = false,
                                                        .blocca = true,
                                                        .avanziDellaCartella = true,
                                                        .privato = true});
    if (codice == NessunErrore)
        codice =
            canale.Scrivi(std::string(stato.riscrittura ? Intestazione : IntestazioneSeconda) +
                          "\r\n\"" + percorsoDati + "\"\r\n" + std::to_string(quando) + "\r\n");
    if (codice == NessunErrore)
        codice = canale.Scrivi(corpo);
    EsitoScrittura esito;
    if (codice == NessunErrore)
        codice = canale.ConfermaScrittura(esito);
    if (codice != NessunErrore)
        return codice;
    if (!m_propria.file.empty() && m_propria.file != file)
        Rimuovi();
    sistema::SegnaInUso(esito.blocco);
    m_propria = {percorsoDati, file, std::move(esito.blocco), contenuto};
    return NessunErrore;
}

void Recupero::Rimuovi()
{
    // One left behind is met again at the next start and, holding nothing
    // the file lacks or changes the user let go, costs a question at most.
    if (m_propria.blocco && StessoFile(m_propria.blocco, m_propria.file))
        std::ignore = sistema::Elimina(m_propria.file);
    m_propria = {};
}

void Recupero::Lascia()
{
    m_propria = {};
    m_corsa = SuffissoCasuale();
}

Recupero::Trovate Recupero::Cerca(const std::string& percorsoDati) const
{
    Trovate trovate;
    if (m_cartella.empty() || CartellaPrivata(m_cartella) != NessunErrore)
        return trovate;
    // NAME.recupero, as earlier versions and a copy put back by hand call
    // it, or NAME.RUN.recupero.
    const std::string radice = Radice(percorsoDati);
    for (const std::string& voce : sistema::Voci(m_cartella)) {
        std::string_view nome = voce;
        if (!nome.starts_with(radice) || !nome.ends_with(Estensione))
            continue;
        nome.remove_prefix(radice.size());
        nome.remove_suffix(Estensione.size());
        const std::string file = Unisci(m_cartella, voce);
        if ((!nome.empty() && !(nome.starts_with('.') && SoloLettereECifre(nome.substr(1)))) ||
            file == m_propria.file ||
            std::find(m_lasciate.begin(), m_lasciate.end(), file) != m_lasciate.end())
            continue;
        Orfana orfana{file, Descrittore()};
        switch (BloccaSeLibero(file, orfana.blocco)) {
        case StatoBlocco::Preso:
            // Another user's file put here is no change of ours.
            if (sistema::Informazioni info;
                sistema::InformazioniDi(orfana.blocco, info) == sistema::Guasto::Nessuno &&
                sistema::DiQuestoUtente(info))
                trovate.orfane.push_back(std::move(orfana));
            break;
        case StatoBlocco::Occupato:
            trovate.vive += InUso(file);
            break;
        case StatoBlocco::Assente:
            break;
        }
    }
    return trovate;
}

CodiceErrore Recupero::Leggi(const Orfana& orfana, const std::string& percorsoDati,
                             CopiaRecupero& copia) const
{
    std::string contenuto;
    if (const auto codice = LeggiTutto(orfana.blocco, contenuto, CopiaMassima);
        codice != NessunErrore)
        return codice;
    std::string_view dati = contenuto, riga, percorso, ora;
    int edizione = 0;
    if (Riga(dati, riga) && (riga == Intestazione || riga == IntestazioneSeconda))
        edizione = riga == Intestazione ? 3 : 2;
    else
        dati = contenuto;
    if (!Riga(dati, percorso) || !StessoPercorso(percorso, percorsoDati) || !Riga(dati, ora) ||
        !Numero(ora, copia.quando))
        return ErrFormatoNonValido;
    return LeggiCorpo(dati, edizione, copia);
}

void Recupero::Adotta(Orfana&& orfana, const std::string& percorsoDati)
{
    Rimuovi();
    std::string file = FileDi(percorsoDati);
    // Failing the rename, kept under its own name, still this run's while it runs.
    if (sistema::Rinomina(orfana.file, file) != sistema::Guasto::Nessuno)
        file = std::move(orfana.file);
    sistema::SegnaInUso(orfana.blocco);
    m_propria = {percorsoDati, std::move(file), std::move(orfana.blocco), std::nullopt};
}

CodiceErrore Recupero::Scarta(Orfana&& orfana, const std::string& percorsoDati)
{
    const std::string scartato = ScartatoDi(percorsoDati);
    sistema::Guasto guasto = sistema::Rinomina(orfana.file, scartato);
    // A folder, say, of that name: RADICE.XXXXXX.recupero.scartato, which no
    // search takes for a copy.
    const std::string prefisso = Unisci(m_cartella, Radice(percorsoDati) + ".");
    for (int tentativo = 0; guasto != sistema::Guasto::Nessuno &&
                            guasto != sistema::Guasto::Mancante && tentativo < 100;
         ++tentativo) {
        const std::string altro =
            prefisso + SuffissoCasuale() + std::string(Estensione) + ".scartato";
        sistema::Informazioni info;
        if (sistema::InformazioniDi(altro, false, info) == sistema::Guasto::Mancante)
            guasto = sistema::Rinomina(orfana.file, altro);
    }
    if (guasto != sistema::Guasto::Nessuno)
        m_lasciate.push_back(orfana.file);
    orfana.blocco.Chiudi();
    return CodiceDa(guasto, Fase::Apertura);
}

CodiceErrore Recupero::Elimina(Orfana&& orfana)
{
    const sistema::Guasto guasto = sistema::Elimina(orfana.file);
    orfana.blocco.Chiudi();
    return CodiceDa(guasto, Fase::Apertura);
}

} // namespace brenvalo
