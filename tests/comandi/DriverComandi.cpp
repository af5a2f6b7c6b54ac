// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's commands over scripted services, in a process of their own,
// working in the current folder, for the checks that run two programs on
// one file or kill one:
//   driver_comandi STATE_FOLDER STEP...
// with the steps
//   avvio              the start-up step, its message, the recovery offer
//   risposte A,B,...   the answers to the next message boxes: Si No Annulla Ok
//   nota TEXT          record 1 shown, TEXT typed as its notes
//   riempi N SEED      the store filled with the N-record catalogue drawn from
//                      SEED, as typing would change it
//   aggiorna           the recovery copy brought up to date
//   salva              Salva
//   esci               Esci
//   attendi            prints "pronto", then waits for a line on its input
// Each message box is printed as it shows; "fine" at the end. Exits 0, or 3
// when a box finds no answer or a step is wrong (printed).
#include "tests/support/comandi/Banco.h"

#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace brenvalo;

namespace {

Risposta RispostaDi(const std::string& nome)
{
    static const std::map<std::string, Risposta> risposte = {
        {"Si", RispostaSi}, {"No", RispostaNo}, {"Annulla", RispostaAnnulla}, {"Ok", RispostaOk}};
    return risposte.at(nome);
}

void Esegui(Banco& b, int argc, char** argv)
{
    for (int i = 2; i < argc; ++i) {
        const std::string passo = argv[i];
        const auto argomento = [&] {
            if (++i >= argc)
                throw std::invalid_argument(passo + " needs an argument");
            return std::string(argv[i]);
        };
        if (passo == "avvio") {
            b.file.SegnalaCaricamentoFallito(b.file.AvvioForm1());
            b.file.OffriRecupero();
        } else if (passo == "risposte") {
            std::istringstream elenco(argomento());
            for (std::string nome; std::getline(elenco, nome, ',');)
                b.servizi.Risposte.push_back(RispostaDi(nome));
        } else if (passo == "nota") {
            const std::string nota = argomento();
            b.archivio->ImpostaRecordCorrente(1);
            b.form.MostraRecord(1);
            b.Digita(Campo::Note, nota);
        } else if (passo == "riempi") {
            const int n = std::stoi(argomento());
            prova::RiempiCatalogo(*b.archivio, static_cast<std::int16_t>(n),
                                  static_cast<std::uint32_t>(std::stoul(argomento())));
            b.form.Modificato = true;
        } else if (passo == "aggiorna") {
            b.file.AggiornaRecupero();
        } else if (passo == "salva") {
            b.file.Salva();
        } else if (passo == "esci") {
            b.record.Esci();
        } else if (passo == "attendi") {
            std::cout << "pronto" << std::endl;
            std::string riga;
            std::getline(std::cin, riga);
        } else {
            throw std::invalid_argument("unknown step " + passo);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "uso: " << argv[0] << " CARTELLA_STATO PASSO...\n";
        return 2;
    }
    Banco b;
    b.recupero = Recupero(argv[1]);
    b.servizi.PrimaDiRispondere = [&b] { std::cout << b.servizi.Chiamate.back() << std::endl; };
    try {
        Esegui(b, argc, argv);
    } catch (const std::logic_error& e) {
        std::cout << e.what() << std::endl;
        return 3;
    }
    std::cout << "fine" << std::endl;
    return 0;
}
