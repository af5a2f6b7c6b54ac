// SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/web/SchermoX.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>

namespace brenvalo::prova {

namespace {

// A window of another process may go at any moment: the request on it then
// fails, which must not end this process as Xlib's own handler would.
int IgnoraErrore(Display*, XErrorEvent*)
{
    return 0;
}

// Moves one colour channel down to bit 0: for 0x123456 and mask 0xff00, the masked value 0x3400
// shifts by 8 to 0x34.
int CanaleDati(unsigned long valore, unsigned long maschera)
{
    return int((valore & maschera) >> std::countr_zero(maschera));
}

} // namespace

SchermoX::SchermoX() : m_display(XOpenDisplay(nullptr))
{
    // Throwing here means the destructor does not run, so XCloseDisplay is not given a null
    // display.
    if (!m_display)
        throw std::runtime_error("cannot open the X display");
    // Xlib keeps one error handler for the whole process, so this covers its other display
    // connections too and stays after this object is destroyed.
    XSetErrorHandler(IgnoraErrore);
}

SchermoX::~SchermoX()
{
    XCloseDisplay(m_display);
}

std::vector<SchermoX::Finestra> SchermoX::Finestre(pid_t pid) const
{
    Window radice = 0;
    Window padre = 0;
    Window* figlie = nullptr;
    unsigned int quante = 0;
    std::vector<Finestra> mappate;
    // XQueryTree lists children from bottom to top; keeping that order is what lets InCima take
    // the last one.
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &radice, &padre, &figlie, &quante))
        return mappate;
    for (unsigned int i = 0; i < quante; ++i) {
        XWindowAttributes attributi;
        // A window may vanish after the listing. The call then returns zero and the window is
        // skipped, as are those that are not viewable.
        if (!XGetWindowAttributes(m_display, figlie[i], &attributi) ||
            attributi.map_state != IsViewable)
            continue;
        const std::vector<unsigned long> suo = Proprieta(figlie[i], "_NET_WM_PID");
        // With pid 0 even windows that carry no _NET_WM_PID are taken; with any other pid they are
        // left out.
        if (pid == 0 || (!suo.empty() && suo[0] == static_cast<unsigned long>(pid)))
            mappate.push_back(figlie[i]);
    }
    XFree(figlie);
    return mappate;
}

SchermoX::Finestra SchermoX::InCima() const
{
    const std::vector<Finestra> tutte = Finestre();
    return tutte.empty() ? 0 : tutte.back();
}

QString SchermoX::Titolo(Finestra finestra) const
{
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long quanti = 0;
    unsigned long resto = 0;
    unsigned char* dati = nullptr;
    QString titolo;
    // The length counts 32-bit units, so 1024 allows a title of up to 4096 bytes. Only a property
    // of type UTF8_STRING is delivered; another type, like a missing property, leaves the title
    // empty.
    if (XGetWindowProperty(m_display, finestra, XInternAtom(m_display, "_NET_WM_NAME", False), 0,
                           1024, False, utf8, &tipo, &formato, &quanti, &resto, &dati) == Success &&
        dati) {
        titolo = QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(quanti));
        XFree(dati);
    }
    return titolo;
}

QStringList SchermoX::Stati(Finestra finestra) const
{
    QStringList nomi;
    for (unsigned long stato : Proprieta(finestra, "_NET_WM_STATE")) {
        // The property holds atoms, which are numbers; each name comes from the server in memory
        // that the caller must free.
        char* nome = XGetAtomName(m_display, stato);
        nomi << QString::fromLatin1(nome);
        XFree(nome);
    }
    return nomi;
}

// _NET_WM_ICON: width, height, then that many ARGB pixels, picture after picture.
QImage SchermoX::Icona(Finestra finestra, int lato) const
{
    const std::vector<unsigned long> dati = Proprieta(finestra, "_NET_WM_ICON");
    // Here i stands on the width of a picture. After a 16 by 16 one at 0, the next header is at 2
    // + 256 = 258.
    for (std::size_t i = 0; i + 2 <= dati.size();) {
        const auto larghezza = static_cast<int>(dati[i]);
        const auto altezza = static_cast<int>(dati[i + 1]);
        const std::size_t pixel = std::size_t(larghezza) * std::size_t(altezza);
        // A picture that claims more pixels than remain ends the search, so the copy below cannot
        // read past the data.
        if (i + 2 + pixel > dati.size())
            break;
        if (larghezza == lato && altezza == lato) {
            QImage icona(lato, lato, QImage::Format_ARGB32);
            // Pixels run row by row: with lato 32, the one at x 5, y 2 is number 69 after the
            // header. The cast keeps the low 32 bits of each long.
            for (int y = 0; y < lato; ++y)
                for (int x = 0; x < lato; ++x)
                    icona.setPixel(x, y,
                                   static_cast<QRgb>(dati[i + 2 + std::size_t(y * lato + x)]));
            return icona;
        }
        i += 2 + pixel;
    }
    return {};
}

QImage SchermoX::Immagine(Finestra finestra) const
{
    XWindowAttributes attributi;
    if (!XGetWindowAttributes(m_display, finestra, &attributi))
        return {};
    // XGetImage fails if the window is not viewable or reaches beyond the screen; the caller then
    // gets a null image.
    XImage* immagine = XGetImage(m_display, finestra, 0, 0, unsigned(attributi.width),
                                 unsigned(attributi.height), AllPlanes, ZPixmap);
    if (!immagine)
        return {};
    QImage copia(attributi.width, attributi.height, QImage::Format_RGB32);
    for (int y = 0; y < attributi.height; ++y)
        for (int x = 0; x < attributi.width; ++x) {
            // The place of each channel depends on the display's visual, so it is taken from the
            // image's masks rather than assumed.
            const unsigned long valore = XGetPixel(immagine, x, y);
            copia.setPixel(x, y,
                           qRgb(CanaleDati(valore, immagine->red_mask),
                                CanaleDati(valore, immagine->green_mask),
                                CanaleDati(valore, immagine->blue_mask)));
        }
    // Frees the pixel data along with the structure, so the copy must be complete by now.
    XDestroyImage(immagine);
    return copia;
}

void SchermoX::Ridimensiona(Finestra finestra, QSize dimensione) const
{
    XResizeWindow(m_display, finestra, unsigned(dimensione.width()), unsigned(dimensione.height()));
    // Xlib only queues the resize, and the flush sends it without waiting for an answer. The
    // window may still have its old size on return, so callers must wait for the change.
    XFlush(m_display);
}

std::vector<unsigned long> SchermoX::Proprieta(Finestra finestra, const char* nome) const
{
    Atom tipo = 0;
    int formato = 0;
    unsigned long quanti = 0;
    unsigned long resto = 0;
    unsigned char* dati = nullptr;
    std::vector<unsigned long> valori;
    // Long enough for every picture of the program's icon.
    constexpr long Massimo = 1L << 20;
    // The limit counts 32-bit units, about a million, where a 256 by 256 picture takes 65538 with
    // its header. Any type is accepted, because the callers read a number, atoms and pixels
    // through this one method. A missing property gives an empty vector.
    if (XGetWindowProperty(m_display, finestra, XInternAtom(m_display, nome, False), 0, Massimo,
                           False, AnyPropertyType, &tipo, &formato, &quanti, &resto,
                           &dati) != Success ||
        !dati)
        return valori;
    // Xlib gives 32-bit items as longs.
    if (formato == 32) {
        const auto* lunghi = reinterpret_cast<const unsigned long*>(dati);
        valori.assign(lunghi, lunghi + quanti);
    }
    // Runs for the other formats as well: their data is dropped but must still be freed.
    XFree(dati);
    return valori;
}

} // namespace brenvalo::prova
