// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a top-level window to close the way a window manager does when the
// user clicks its close box: a WM_DELETE_WINDOW message, which the toolkit
// turns into its close event. Usage: e2e_gestore_finestre WINDOW_ID
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window finestra = std::strtoul(argv[1], nullptr, 0);
    const Atom protocolli = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom chiudi = XInternAtom(display, "WM_DELETE_WINDOW", False);

    // A window manager sends it only to windows that ask for it.
    Atom* elenco = nullptr;
    int quanti = 0;
    bool accetta = false;
    if (XGetWMProtocols(display, finestra, &elenco, &quanti)) {
        for (int i = 0; i < quanti; ++i)
            accetta = accetta || elenco[i] == chiudi;
        XFree(elenco);
    }
    if (!accetta) {
        std::fprintf(stderr, "window %s does not take WM_DELETE_WINDOW\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }

    XEvent evento{};
    evento.xclient.type = ClientMessage;
    evento.xclient.window = finestra;
    evento.xclient.message_type = protocolli;
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = long(chiudi);
    evento.xclient.data.l[1] = CurrentTime;
    const bool inviato = XSendEvent(display, finestra, False, NoEventMask, &evento) != 0;
    XCloseDisplay(display);
    return inviato ? 0 : 1;
}
