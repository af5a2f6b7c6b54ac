// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program and its baselines in turn, in a folder holding a
// 1000-record Brenvalo.Dat, and prints for each the median time from exec to
// the first paint of its window, two ways: as the program announces the end
// of that paint, and as the X server sees the window's first pixels (X
// Damage on each window mapped on the root). Also the peak resident memory
// at that paint, and the median of each round's ratio of the program to
// each baseline.
// Usage: bench_avvio_confronta RUNS PROGRAM BASELINE TEXT_FLOOR
#include "datafile/FileDati.h"
#include "tests/support/CatalogoProva.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Misura {
    double disegnoMs; // as the program announces it
    double pixelXMs;  // the first damage the X server reports
    double piccoMiB;  // VmHWM at the first paint
};

long long Adesso()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void Fallisci(const std::string& messaggio)
{
    std::fprintf(stderr, "%s\n", messaggio.c_str());
    std::exit(1);
}

class OsservatoreX {
public:
    OsservatoreX()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            Fallisci("cannot open the X display");
        XSetErrorHandler(FinestraSparita);
        int errore = 0;
        if (!XDamageQueryExtension(m_display, &m_eventoDanno, &errore))
            Fallisci("the X display has no Damage extension");
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~OsservatoreX() { XCloseDisplay(m_display); }

    int Descrittore() const { return ConnectionNumber(m_display); }

    // Before a run: forget what the last one left.
    void Azzera()
    {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent evento;
            XNextEvent(m_display, &evento);
        }
        m_primiPixel = 0;
    }

    // Reads what the server has sent; the time of the first damage to a
    // window mapped since Azzera.
    void Leggi()
    {
        while (XPending(m_display)) {
            XEvent evento;
            XNextEvent(m_display, &evento);
            if (evento.type == MapNotify && evento.xmap.event == DefaultRootWindow(m_display))
                XDamageCreate(m_display, evento.xmap.window, XDamageReportNonEmpty);
            else if (evento.type == m_eventoDanno + XDamageNotify && m_primiPixel == 0)
                m_primiPixel = Adesso();
        }
        XFlush(m_display);
    }

    long long PrimiPixel() const { return m_primiPixel; }

private:
    // A window mapped and gone before its damage was asked for (a program's
    // window as it ends) is no fault of the measure; any other error is.
    static int FinestraSparita(Display* display, XErrorEvent* errore)
    {
        if (errore->error_code == BadDrawable || errore->error_code == BadWindow)
            return 0;
        char testo[256];
        XGetErrorText(display, errore->error_code, testo, sizeof testo);
        Fallisci(std::string("X error: ") + testo);
    }

    Display* m_display = nullptr;
    int m_eventoDanno = 0;
    long long m_primiPixel = 0;
};

// One run of programma in cartella; a failed run ends the benchmark.
Misura Esegui(OsservatoreX& x, const std::string& programma, const std::string& cartella)
{
    x.Azzera();
    int tubo[2];
    if (pipe(tubo) != 0)
        Fallisci("pipe");
    const long long inizio = Adesso();
    const pid_t figlio = fork();
    if (figlio == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        if (chdir(cartella.c_str()) == 0)
            execl(programma.c_str(), programma.c_str(), static_cast<char*>(nullptr));
        std::perror(programma.c_str());
        _exit(127);
    }
    close(tubo[1]);
    if (figlio < 0)
        Fallisci("fork");

    std::string uscita;
    for (bool aperto = true; aperto;) {
        pollfd attese[2] = {{tubo[0], POLLIN, 0}, {x.Descrittore(), POLLIN, 0}};
        poll(attese, 2, 1000);
        x.Leggi();
        if (attese[0].revents) {
            char blocco[256];
            const ssize_t letti = read(tubo[0], blocco, sizeof blocco);
            if (letti > 0)
                uscita.append(blocco, static_cast<std::size_t>(letti));
            else
                aperto = false;
        }
    }
    close(tubo[0]);
    int stato = 0;
    if (waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        Fallisci(programma + " failed (status " + std::to_string(stato) + ")");
    // The server may still hold the first damage's event.
    x.Leggi();

    long long disegno = 0;
    long picco = 0;
    if (std::sscanf(uscita.c_str(), "primo-disegno %lld %ld", &disegno, &picco) != 2)
        Fallisci(programma + " announced no first paint: " + uscita);
    if (x.PrimiPixel() == 0)
        Fallisci(programma + ": the X server reported no pixels of its window");
    return {(disegno - inizio) / 1e6, (x.PrimiPixel() - inizio) / 1e6, picco / 1024.0};
}

double Mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    const std::size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

std::string Nome(const std::string& percorso)
{
    return percorso.substr(percorso.rfind('/') + 1);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace brenvalo;

    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE TEXT_FLOOR\n", argv[0]);
        return 2;
    }
    const int prove = std::atoi(argv[1]);
    const std::vector<std::string> programmi = {argv[2], argv[3], argv[4]};
    const std::size_t n = programmi.size();

    prova::CartellaTemporanea cartella;
    {
        auto schedario = std::make_unique<Schedario>();
        prova::RiempiCatalogo(*schedario, 1000, 7);
        CanaleDati canale;
        if (ScriviFileDati(canale, cartella / "Brenvalo.Dat", *schedario) != NessunErrore)
            Fallisci("cannot write the test catalogue");
    }

    OsservatoreX x;
    // A pause between runs, so that one run's teardown does not slow the next.
    const auto pausa = [] {
        const timespec t{0, 300'000'000};
        nanosleep(&t, nullptr);
    };
    // Warm-up: libraries, fonts and the pictures in the page cache.
    for (int i = 0; i < 2; ++i)
        for (const std::string& programma : programmi) {
            Esegui(x, programma, cartella.Percorso());
            pausa();
        }

    std::vector<std::vector<Misura>> misure(n);
    for (int i = 0; i < prove; ++i)
        // Each round starts with the next program, so none is always first.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t p = (i + k) % n;
            misure[p].push_back(Esegui(x, programmi[p], cartella.Percorso()));
            pausa();
        }

    const auto mediana = [&](std::size_t p, double Misura::*campo) {
        std::vector<double> valori;
        for (const Misura& m : misure[p])
            valori.push_back(m.*campo);
        return Mediana(valori);
    };
    const auto rapporto = [&](std::size_t b, double Misura::*campo) {
        std::vector<double> valori;
        for (int i = 0; i < prove; ++i)
            valori.push_back(misure[0][i].*campo / misure[b][i].*campo);
        return Mediana(valori);
    };

    std::printf("%-24s %12s %15s %16s\n", "", "first paint", "X first pixels", "VmHWM at paint");
    for (std::size_t p = 0; p < n; ++p)
        std::printf("%-24s %9.1f ms %12.1f ms %12.1f MiB\n", Nome(programmi[p]).c_str(),
                    mediana(p, &Misura::disegnoMs), mediana(p, &Misura::pixelXMs),
                    mediana(p, &Misura::piccoMiB));
    std::printf("(medians of %d runs each, in turn, 0.3 s apart; ratios are medians of each "
                "round's ratio)\n",
                prove);
    std::printf("program / bare window: %.2fx first paint, %.2fx X first pixels\n",
                rapporto(1, &Misura::disegnoMs), rapporto(1, &Misura::pixelXMs));
    const double suTesto = rapporto(2, &Misura::disegnoMs);
    std::printf("program / text floor:  %.2fx first paint (goal <= 1.10x) %s, %.2fx X first "
                "pixels\n",
                suTesto, suTesto <= 1.10 ? "ok" : "OVER", rapporto(2, &Misura::pixelXMs));
    const double oltre = mediana(0, &Misura::piccoMiB) - mediana(2, &Misura::piccoMiB);
    std::printf("VmHWM at first paint:  %+.1f MiB over the text floor (goal <= +3 MiB) %s\n", oltre,
                oltre <= 3 ? "ok" : "OVER");
    return 0;
}
