# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program driven as a screen reader drives it: through AT-SPI
alone, with pyatspi, on an X display and a D-Bus session of the run's own
(the accessibility bus marks the display it serves, so it must not be the
one other tests share). Usage: accessibilita.py STORY path/to/brenvalo"""

import os
import signal
import subprocess
import sys
import time

from driver import Fallimento, Programma, attendi, controlla_ambiente, riferimento, salta
from driver import schermo_proprio


def e2e(nome):
    return riferimento(os.path.join("e2e", nome))


def sessione_propria(acceso=True):
    """Starts a D-Bus session bus of the run's own, whose services (the
    accessibility bus among them) start on this run's display, starts the
    accessibility bus and turns accessibility on as a screen reader does,
    unless acceso is false (then accendi does it later); returns the
    daemon."""
    demone = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              start_new_session=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = demone.stdout.readline().strip()
    accendi(acceso)
    return demone


def accendi(acceso=True):
    """The desktop's accessibility flag on, as Orca sets it as it starts,
    or off; either way the accessibility bus is running afterwards."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", acceso))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


class Lettore:
    """What a screen reader sees of the program: its accessible tree."""

    def __init__(self, pyatspi, programma):
        self.pyatspi = pyatspi
        self.programma = programma
        self.app = attendi(self.applicazione, 15, lambda: "the program never reached AT-SPI")

    def applicazione(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.programma.processo.pid:
                return app
        return None

    def finestre(self, nome, ruolo):
        """The program's showing top-level windows with this name and role; a
        window that goes while they are looked at (a dialog just answered)
        is not among them."""
        from gi.repository import GLib
        trovate = []
        for figlio in self.app:
            try:
                if (figlio is not None and figlio.name == nome and figlio.getRoleName() == ruolo
                        and figlio.getState().contains(self.pyatspi.STATE_SHOWING)):
                    trovate.append(figlio)
            except GLib.GError:
                pass
        return trovate

    def finestra(self, nome, ruolo, attesa=10):
        """A showing top-level window of the program with this name and role."""
        return attendi(lambda: next(iter(self.finestre(nome, ruolo)), None), attesa,
                       lambda: "no %s '%s' in the tree: %s"
                       % (ruolo, nome, [(f.name, f.getRoleName()) for f in self.app if f]))

    def sparita(self, nome, ruolo, attesa=10):
        attendi(lambda: not self.finestre(nome, ruolo), attesa,
                lambda: "the %s '%s' is still there" % (ruolo, nome))

    def trova(self, radice, nome, ruolo, attesa=10):
        """A showing descendant of radice with this name and role."""
        def cerca():
            return self.pyatspi.findDescendant(
                radice, lambda a: a is not None and a.name == nome and a.getRoleName() == ruolo
                and a.getState().contains(self.pyatspi.STATE_SHOWING))
        return attendi(cerca, attesa, lambda: "no %s '%s' under '%s'" % (ruolo, nome, radice.name))

    def voce_di_menu(self, principale, menu, voce):
        """A menu item, found under its menu as a screen reader lists it,
        shown or not."""
        barra = self.pyatspi.findDescendant(principale, lambda a: a.getRoleName() == "menu bar")
        for titolo in barra:
            if titolo.name == menu:
                trovata = self.pyatspi.findDescendant(
                    titolo, lambda a: a.name == voce and a.getRoleName() == "menu item")
                if trovata:
                    return trovata
        raise Fallimento("no menu item %s > %s" % (menu, voce))

    def premi(self, oggetto, azione="Press"):
        """Runs the object's action of this name; the call must return at once."""
        azioni = oggetto.queryAction()
        nomi = [azioni.getName(i) for i in range(azioni.nActions)]
        if azione not in nomi:
            raise Fallimento("'%s' (%s) has no action %s, only %s"
                             % (oggetto.name, oggetto.getRoleName(), azione, nomi))
        inizio = time.monotonic()
        azioni.doAction(nomi.index(azione))
        # A client waits for the reply: a command that opens a modal box must
        # not hold it until the box closes.
        if time.monotonic() - inizio > 3:
            raise Fallimento("the %s of '%s' took %.1f s to return"
                             % (azione, oggetto.name, time.monotonic() - inizio))

    def scegli(self, principale, menu, voce):
        self.premi(self.voce_di_menu(principale, menu, voce))

    def testo(self, casella):
        return casella.queryText().getText(0, -1)

    def imposta(self, casella, testo):
        """Sets the box's whole text, as a client that fills in a form does."""
        casella.queryEditableText().setTextContents(testo)

    def inserisci(self, casella, posizione, testo):
        """Inserts at a place, as dictation and braille input do."""
        casella.queryEditableText().insertText(posizione, testo, len(testo))


def storia(lettore, p):
    principale = lettore.finestra("Brenvalo biblioteca", "frame")
    # Inserisci: the boxes by their labels, Ok by its name.
    lettore.scegli(principale, "Strumenti", "Inserisci")
    collocazione = lettore.trova(principale, "COLLOCAZIONE", "text")
    lettore.imposta(collocazione, "A5")
    lettore.imposta(lettore.trova(principale, "AUTORE", "text"), "Neri")
    lettore.imposta(lettore.trova(principale, "TITOLO", "text"), "Nuovo")
    # A button's press clicks it a moment later, as a click looks: Salva
    # waits until Ok has hidden the panel.
    lettore.premi(lettore.trova(principale, "Ok", "push button"))
    attendi(lambda: not collocazione.getState().contains(lettore.pyatspi.STATE_SHOWING), 5,
            lambda: "Ok left the panel shown")
    lettore.scegli(principale, "File", "Salva")
    p.attendi_file(e2e("nuovo-di-neri-in-mezzo.dat"))

    # Visualizza, Succ twice: Verdi's Secondo, whose author becomes Rossi.
    lettore.scegli(principale, "Strumenti", "Visualizza")
    autore = lettore.trova(principale, "AUTORE", "text")
    attendi(lambda: lettore.testo(autore) == "Bianchi", 5, lambda: "record 1 is not shown")
    succ = lettore.trova(principale, "Succ", "push button")
    lettore.premi(succ)
    attendi(lambda: lettore.testo(autore) == "Neri", 5, lambda: "record 2 is not shown")
    lettore.premi(succ)
    attendi(lambda: lettore.testo(autore) == "Verdi", 5, lambda: "record 3 is not shown")
    lettore.imposta(autore, "Rossi")

    # Trova "nuovo": one entry, opened by its own action.
    lettore.scegli(principale, "Strumenti", "Trova")
    domanda = lettore.finestra("Trova", "dialog")
    lettore.imposta(lettore.trova(domanda, "Inserisci una parola", "text"), "nuovo")
    lettore.premi(lettore.trova(domanda, "OK", "push button"))
    risultati = lettore.finestra("Trova", "frame")
    voce = lettore.trova(risultati, "Nuovo", "list item")
    lettore.premi(voce)
    attendi(lambda: lettore.testo(autore) == "Neri", 5, lambda: "the result did not open")

    # Elimina, "Sei sicuro?" answered Sì by its button.
    lettore.premi(lettore.trova(principale, "Elimina", "push button"))
    conferma = lettore.finestra("Elimina", "alert")
    lettore.premi(lettore.trova(conferma, "Sì", "push button"))
    lettore.sparita("Elimina", "alert")
    lettore.scegli(principale, "File", "Salva")
    p.attendi_file(e2e("secondo-di-rossi.dat"))


def inserimento(lettore, p):
    # The same sentence typed into record 1's title and inserted through the
    # accessibility interface into record 2's: the file holds them alike.
    # Keys of the keyboard's own map only: xdotool types any other by
    # remapping a key, which the program may meet before the new map.
    frase = 'Il "sole" e l\'arte'
    principale = lettore.finestra("Brenvalo biblioteca", "frame")
    p.tasti("ctrl+v", "Tab", "Tab", "End", "shift+Home", "BackSpace")
    p.scrivi(frase)
    titolo = lettore.trova(principale, "TITOLO", "text")
    attendi(lambda: lettore.testo(titolo) == "Il \u201csole\u201d e l'arte", 5,
            lambda: "typed, the title reads %r" % lettore.testo(titolo))
    lettore.premi(lettore.trova(principale, "Succ", "push button"))
    attendi(lambda: lettore.testo(titolo) == "Secondo", 5, lambda: "record 2 is not shown")
    lettore.imposta(titolo, "")
    lettore.inserisci(titolo, 0, frase)
    # A character outside Windows-1252 is refused whole, as typing refuses it.
    lettore.inserisci(titolo, 0, "\u0150")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("due-libri-titolo-digitato.dat"))
    if lettore.testo(titolo) != "Il \u201csole\u201d e l'arte":
        raise Fallimento("inserted, the title reads %r" % lettore.testo(titolo))


def informazioni(lettore, p):
    # The About box is a dialog whose texts are its labels, read as it opens;
    # its credit line is a link whose press opens the web page window, whose
    # page (here the engine's own error page) the helper exposes.
    principale = lettore.finestra("Brenvalo biblioteca", "frame")
    barra = lettore.pyatspi.findDescendant(principale, lambda a: a.getRoleName() == "menu bar")
    lettore.premi([voce for voce in barra if voce.name == "?"][0])
    informazioni = lettore.finestra("Informazioni", "dialog")
    testi = {a.name for a in lettore.pyatspi.findAllDescendants(
        informazioni, lambda a: a.getRoleName() in ("label", "link"))}
    attesi = {"Brenvalo biblioteca scolastica", "di Edizioni Brenvalo", "info@brenvalo.it",
              "Versione 1.0.1 Luglio 2002"}
    if not attesi <= testi:
        raise Fallimento("the About box reads %s" % sorted(testi))
    lettore.premi(lettore.trova(informazioni, "di Edizioni Brenvalo", "link"))

    def pagina():
        for app in lettore.pyatspi.Registry.getDesktop(0):
            if app is None or str(app.get_process_id()) not in p.figli():
                continue
            for finestra in app:
                if finestra is not None and finestra.name.endswith(" - Pubblicazioni didattiche"):
                    documenti = lettore.pyatspi.findAllDescendants(
                        finestra, lambda a: a.getRoleName().startswith("document"))
                    if documenti and max(d.childCount for d in documenti) > 0:
                        return finestra
        return None
    finestra = attendi(pagina, 60, lambda: "no web page window with a readable page")
    if finestra.getRoleName() != "frame":
        raise Fallimento("the web page window is a %s" % finestra.getRoleName())


def prestiti(lettore, p):
    # The loans window read as a screen reader reads a table: its name, the
    # counts above it, each column's heading and each row's cells, the late
    # book saying so in words.
    principale = lettore.finestra("Brenvalo biblioteca", "frame")
    lettore.scegli(principale, "Strumenti", "Prestiti")
    elenco = lettore.finestra("Prestiti", "frame")
    lettore.trova(elenco, "4 libri nel catalogo, 2 in prestito, 1 in ritardo", "label")
    tabella = lettore.trova(elenco, "Libri in prestito", "table").queryTable()
    intestazioni = [tabella.getColumnHeader(c).name for c in range(tabella.nColumns)]
    righe = [[tabella.getAccessibleAt(r, c).name for c in range(tabella.nColumns)]
             for r in range(tabella.nRows)]
    attese = [["Favole al telefono", "Rodari Gianni", "Bianchi Luca", "1A", "02/04/2002", ""],
              ["Il barone rampante", "Calvino Italo", "Rossi Giulia", "2B", "12/03/2002",
               "26/03/2002 (in ritardo)"]]
    if intestazioni != ["Titolo", "Autore", "Alunno", "Classe", "Data prestito",
                        "Data rientro"] or righe != attese:
        raise Fallimento("the table reads %r under %r" % (righe, intestazioni))
    p.tasti("Escape", finestra=p.finestra("Prestiti"))
    lettore.sparita("Prestiti", "frame")


def acceso_dopo(lettore, p):
    # Started while the desktop's accessibility flag was off, the program is
    # found once a screen reader turns it on, and reads as ever.
    principale = lettore.finestra("Brenvalo biblioteca", "frame")
    lettore.voce_di_menu(principale, "Strumenti", "Visualizza")


# Each story: the data file, the steps, and whether the flag is on before
# the program starts (else it goes on once the program's window shows).
STORIE = {
    "storia": (e2e("due-libri.dat"), storia, True),
    "inserimento": (e2e("due-libri.dat"), inserimento, True),
    "informazioni": (None, informazioni, True),
    "prestiti": (riferimento("catalogo-di-esempio.dat"), prestiti, True),
    "acceso_dopo": (e2e("due-libri.dat"), acceso_dopo, False),
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in STORIE:
        print("usage: accessibilita.py {%s} BRENVALO" % ",".join(STORIE))
        return 2
    controlla_ambiente("Xvfb", "dbus-daemon", display=False)
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        salta("pyatspi's AT-SPI bindings are missing (python3-pyatspi)")
    nome, eseguibile = sys.argv[1:]
    contenuto, passi, acceso = STORIE[nome]
    server = schermo_proprio("1024x768x24")
    demone = sessione_propria(acceso)
    try:
        import pyatspi
        # The page is never fetched: the engine's error page stands in for it.
        # The engine will not run its sandbox as root.
        ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
        if os.geteuid() == 0:
            ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        with Programma(eseguibile, contenuto, ambiente=ambiente) as p:
            if not acceso:
                accendi()
            passi(Lettore(pyatspi, p), p)
    except Fallimento as errore:
        print("%s: %s" % (nome, errore))
        return 1
    finally:
        os.killpg(demone.pid, signal.SIGTERM)
        demone.wait()
        os.kill(server, signal.SIGTERM)
    print("%s: passed" % nome)
    return 0


if __name__ == "__main__":
    sys.exit(main())
