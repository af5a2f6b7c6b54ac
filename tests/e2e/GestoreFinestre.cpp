// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends a top-level window one of the messages a window manager sends:
// - chiudi: WM_DELETE_WINDOW, as when the user clicks its close box, which
//   the toolkit turns into its close event;
// - ping: _NET_WM_PING, and waits for the answer, which the toolkit gives
//   once it has handled every event that reached it before.
// Usage: e2e_gestore_finestre {chiudi|ping} WINDOW_ID
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr auto AttesaRisposta = std::chrono::seconds(10);

// A window manager sends a protocol's message only to windows that ask for it.
bool Accetta(Display* display, Window finestra, Atom protocollo)
{
    Atom* elenco = nullptr;
    int quanti = 0;
    bool accetta = false;
    if (XGetWMProtocols(display, finestra, &elenco, &quanti)) {
        for (int i = 0; i < quanti; ++i)
            accetta = accetta || elenco[i] == protocollo;
        XFree(elenco);
    }
    return accetta;
}

// The toolkit sends its answer to the root window, back to the window manager.
bool AttendiRisposta(Display* display, Window finestra, long segno)
{
    const auto fine = std::chrono::steady_clock::now() + AttesaRisposta;
    while (std::chrono::steady_clock::now() < fine) {
        while (XPending(display)) {
            XEvent evento;
            XNextEvent(display, &evento);
            if (evento.type == ClientMessage && evento.xclient.data.l[1] == segno &&
                Window(evento.xclient.data.l[2]) == finestra)
                return true;
        }
        pollfd attesa{ConnectionNumber(display), POLLIN, 0};
        poll(&attesa, 1, 100);
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool ping = argc == 3 && std::strcmp(argv[1], "ping") == 0;
    if (argc != 3 || (!ping && std::strcmp(argv[1], "chiudi") != 0)) {
        std::fprintf(stderr, "usage: %s {chiudi|ping} WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window finestra = std::strtoul(argv[2], nullptr, 0);
    const Window radice = DefaultRootWindow(display);
    const Atom protocolli = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom protocollo = XInternAtom(display, ping ? "_NET_WM_PING" : "WM_DELETE_WINDOW", False);
    if (!Accetta(display, finestra, protocollo)) {
        std::fprintf(stderr, "window %s does not take %s\n", argv[2],
                     ping ? "_NET_WM_PING" : "WM_DELETE_WINDOW");
        XCloseDisplay(display);
        return 1;
    }
    if (ping)
        XSelectInput(display, radice, StructureNotifyMask);

    // The ping's timestamp field carries a mark of this run, which the
    // answer repeats.
    const long segno =
        long(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    XEvent evento{};
    evento.xclient.type = ClientMessage;
    evento.xclient.window = finestra;
    evento.xclient.message_type = protocolli;
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = long(protocollo);
    evento.xclient.data.l[1] = ping ? segno : CurrentTime;
    if (ping)
        evento.xclient.data.l[2] = long(finestra);
    bool riuscito = XSendEvent(display, finestra, False, NoEventMask, &evento) != 0;
    XFlush(display);
    if (riuscito && ping) {
        riuscito = AttendiRisposta(display, finestra, segno);
        if (!riuscito)
            std::fprintf(stderr, "window %s did not answer the ping\n", argv[2]);
    }
    XCloseDisplay(display);
    return riuscito ? 0 : 1;
}
