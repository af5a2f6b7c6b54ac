# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The stories of the program through its real window, one per test.
Usage: storie.py STORY path/to/brenvalo path/to/e2e_gestore_finestre
path/to/e2e_appunti"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from driver import (Fallimento, Programma, attendi, controlla_ambiente, gestore_proprio,
                    proprieta, riferimento, schermo_proprio)


def e2e(nome):
    """A catalogue of the stories, from tests/data/e2e."""
    return riferimento(os.path.join("e2e", nome))


# Bianchi's Primo (A1) and Verdi's Secondo (A2), the start of most stories.
DUE = e2e("due-libri.dat")
# The same and Zeta's Terzo (A3).
TRE = e2e("tre-libri.dat")
# Neri's Nuovo (A5), as typed, and the two with it in its place.
NUOVO = ["A5", "Neri", "Nuovo"] + [""] * 8
CON_NUOVO = e2e("nuovo-di-neri-in-mezzo.dat")

# The eleven boxes in Tab order: TextNote comes seventh.
ORDINE_TAB = [0, 1, 2, 3, 4, 5, 10, 6, 7, 8, 9]


def inserisci(p, campi, premi="space"):
    """Inserisci, the eleven fields typed box after box, then Ok, pressed by
    the key `premi`."""
    p.tasti("ctrl+i")
    scrivi_campi(p, campi)
    # Past the last box the focus is on Ok.
    p.tasti(premi)


def scrivi_campi(p, campi):
    for i in ORDINE_TAB:
        if campi[i]:
            p.scrivi(campi[i])
        p.tasti("Tab")


def digitazione(p):
    # Placed by the program itself: no window manager moves it here. The client
    # area, 430 x 318 below the menu bar, starts at 166,208: the window's bottom
    # edge is at 208 + 318.
    x, y, larghezza, altezza = p.geometria()
    if (x, y + altezza, larghezza) != (166, 526, 430) or y >= 208:
        raise Fallimento("the window is at %d,%d, %d x %d; expected its client area at "
                         "166,208, 430 x 318" % (x, y, larghezza, altezza))
    # A straight quote becomes a typographic pair; both, like the accent, are
    # single Windows-1252 bytes in the file.
    inserisci(p, ["C3", "Neri", 'Il "sole"', "Einaudi", "1999", "Romanzo",
                  "1/2", "3/4", "Rosa", "2B", "Perché"])
    p.tasti("ctrl+s")
    p.attendi_file(e2e("digitazione-virgolette-e-accento.dat"))
    # Nothing left unsaved: Esci only asks for confirmation, Yes by default.
    p.tasti("ctrl+v", "ctrl+e")
    p.rispondi("Esci")
    p.attendi_fine()


def visualizza_modifica(p):
    p.tasti("ctrl+v")
    # From the first box, back past Elimina to Succ.
    p.tasti("shift+Tab", "shift+Tab", "space")
    p.nessuna_finestra("Visualizza")
    p.tasti("space")
    p.rispondi("Visualizza")
    # Still on record 2: Succ, Elimina, then round to the author box.
    p.tasti("Tab", "Tab", "Tab")
    p.sostituisci_testo("Rossi")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("secondo-di-rossi.dat"))


def inserisci_in_ordine(p):
    # Lower case sorts among capitals: the author order folds a-z.
    primo = ["B7", "abate", "Il sole", "Einaudi", "1999", "Romanzo",
             "1/2", "3/4", "Rosa", "2B", "Perché no"]
    ultimo = ["Z1", "Zanichelli", "Ultimo"] + [""] * 7 + ["fine"]
    inserisci(p, primo)
    inserisci(p, ultimo)
    p.tasti("ctrl+s")
    p.attendi_file(e2e("inserisci-abate-primo-zanichelli-ultimo.dat"))


def nuovo_record(p):
    # A record on display, the keyboard in its title box; Inserisci takes
    # it to COLLOCAZIONE all the same.
    p.tasti("ctrl+v", "Tab", "Tab", "ctrl+i")
    p.scrivi("Z9")
    # Ctrl+V out of habit, to paste: the typed record goes only on Yes.
    p.tasti("ctrl+v")
    p.rispondi("Visualizza", "Escape")
    # Back in COLLOCAZIONE: the author box after it takes a paste whose tab
    # becomes a space, then ten more boxes on is Ok.
    p.tasti("Tab")
    p.incolla("Rossi\tMario")
    p.tasti(*["Tab"] * 10, "space", "ctrl+s")
    p.attendi_file(e2e("nuovo-record-rossi-mario.dat"))


def elimina(p):
    p.tasti("ctrl+v", "shift+Tab", "shift+Tab", "space", "Tab")
    # Record 2 shown, the focus on Elimina. No keeps it.
    p.tasti("space")
    p.rispondi("Elimina", "Escape")
    p.tasti("ctrl+s")
    p.attendi_file(TRE)
    p.tasti("space")
    p.rispondi("Elimina")
    # The former record 3 is now shown as record 2: edit it to tell.
    p.tasti("Tab")
    p.sostituisci_testo("A9")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("elimina-terzo-in-a9.dat"))


def apri_primo_trovato(p, parola):
    """Trova for `parola`, then a double-click on the first title; returns
    the results window, which stays open."""
    p.tasti("ctrl+t")
    domanda = p.finestra("Trova")
    p.scrivi(parola, finestra=domanda)
    p.tasti("Return", finestra=domanda)
    p.sparita(domanda)
    risultati = p.finestra("Trova")
    p.clic(risultati, 60, 16, volte=2)
    return risultati


def trova(p):
    # "mare" is in the genre of record 1, the title of record 2 and the notes
    # of record 3, which are never searched. The sorted list puts record 2's
    # title first (trova-mare.dat).
    risultati = apri_primo_trovato(p, "MARE")
    # The record panel shows from nothing, taking the focus at its first box.
    p.tasti("Tab", "Tab")
    p.sostituisci_testo("Il lupo")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("trova-il-lupo.dat"))

    p.tasti("ctrl+t")
    domanda = p.finestra("Trova", tranne=[risultati])
    p.scrivi("nota", finestra=domanda)
    p.tasti("Return", finestra=domanda)
    p.sparita(domanda)
    # Nothing found: a message box, while the results window stays.
    p.rispondi("Trova", tranne=[risultati])
    if risultati not in p.finestre("Trova"):
        raise Fallimento("the results window closed after a search without results")


def invio_sui_pulsanti(p):
    # The record begun, then Ctrl+V: the question's default is No, so Return
    # keeps what was typed and the entry goes on where it was.
    p.tasti("ctrl+i")
    p.scrivi("A5")
    p.tasti("ctrl+v")
    p.rispondi("Visualizza", "Return")
    scrivi_campi(p, [""] + NUOVO[1:])
    # On Ok, past the eleven boxes: Return presses it, and the keypad's Enter
    # the buttons after it.
    p.tasti("Return", "ctrl+s")
    p.attendi_file(CON_NUOVO)
    # Record 1, then back from the first box to Succ: record 2 (Neri), then
    # Elimina, confirmed with Return on Sì, its default.
    p.tasti("ctrl+v", "shift+Tab", "shift+Tab", "KP_Enter", "Tab", "KP_Enter")
    p.rispondi("Elimina", "Return")
    p.tasti("ctrl+s")
    p.attendi_file(DUE)


def tastiera_dopo_i_menu(p):
    # Strumenti > Visualizza by its keys, after a menu opened and closed:
    # the keys typed next go into the record's first box, then Tab to the
    # author.
    p.tasti("alt+f", "Escape", "Escape", "alt+m", "v")
    p.attendi_focus(p.principale)
    p.tasti_al_focus("Tab", "End", "shift+Home", "BackSpace")
    p.scrivi("Rossi")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("primo-di-rossi.dat"))


def cerca(p, parola, tranne=()):
    """Trova for `parola` (`tranne`: the results window, when open); returns
    the results window once it holds the keyboard by the program's own
    doing."""
    p.tasti("ctrl+t")
    domanda = p.finestra("Trova", tranne=tranne)
    p.scrivi(parola, finestra=domanda)
    p.tasti("Return", finestra=domanda)
    p.sparita(domanda)
    risultati = p.finestra("Trova")
    p.attendi_focus(risultati)
    return risultati


def risultati_da_tastiera(p):
    # Tab to Chiudi, Return: hidden. The next search starts again on the
    # first entry, selected, so Return opens it (Il lupo di mare, record 2)
    # and the keyboard goes to the record's first box.
    risultati = cerca(p, "MARE")
    p.tasti_al_focus("Tab", "Return")
    p.sparita(risultati)
    risultati = cerca(p, "MARE")
    p.tasti_al_focus("Return")
    p.attendi_focus(p.principale)
    p.tasti_al_focus("Tab", "Tab", "End", "shift+Home", "BackSpace")
    p.scrivi("Il lupo")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("trova-il-lupo.dat"))
    # The window still open, a new search: Escape hides it as Chiudi does.
    cerca(p, "MARE", tranne=[risultati])
    p.tasti_al_focus("Escape")
    p.sparita(risultati)


# The Motif hints' functions, as Qt gives them to the window manager.
MINIMIZZA, INGRANDISCI = 0x8, 0x10


def riquadri(p, finestra, minimizza, ingrandisci, nome):
    """The window's boxes as its hints ask for them, and a maximise request,
    as a title bar's box sends it, refused unless the window has the box."""
    funzioni = int(proprieta(finestra, "_MOTIF_WM_HINTS").split(",")[1], 16)
    if bool(funzioni & MINIMIZZA) != minimizza or bool(funzioni & INGRANDISCI) != ingrandisci:
        raise Fallimento("%s asks for functions %#x" % (nome, funzioni))
    if ingrandisci:
        return
    prima = p.geometria(finestra)
    subprocess.run(["wmctrl", "-i", "-r", finestra, "-b", "add,maximized_vert,maximized_horz"],
                   check=True)
    attendi(lambda: "MAXIMIZED" not in proprieta(finestra, "_NET_WM_STATE")
            and p.geometria(finestra)[2:] == prima[2:], 5,
            lambda: "%s stayed maximised: %s" % (nome, proprieta(finestra, "_NET_WM_STATE")))


def finestre_sotto_openbox(p):
    # Form1: placed by the program, its client area at 166,208, 430 x 318.
    x, y, larghezza, altezza = p.geometria()
    if (x, y + altezza, larghezza) != (166, 526, 430):
        raise Fallimento("Form1 is at %d,%d, %d x %d" % (x, y, larghezza, altezza))
    riquadri(p, p.principale, True, False, "Form1")
    # The results window at 9240, 2835 twips, 4305 x 3690.
    risultati = cerca(p, "MARE")
    if p.geometria(risultati) != (616, 189, 287, 246):
        raise Fallimento("the results window is at %s" % (p.geometria(risultati),))
    riquadri(p, risultati, True, False, "FormTrova")
    # The About box where the window manager puts it, whole on the screen.
    informazioni, web, _ = p.apri_pagina_web()
    x, y, larghezza, altezza = p.geometria(informazioni)
    if x < 0 or y < 0 or x + larghezza > 1024 or y + altezza > 768:
        raise Fallimento("the About box is at %d,%d, %d x %d" % (x, y, larghezza, altezza))
    riquadri(p, informazioni, False, False, "FormInformazioni")
    # The web page window maximised, with both boxes.
    riquadri(p, web, True, True, "FormWeb")
    attendi(lambda: "MAXIMIZED_VERT" in proprieta(web, "_NET_WM_STATE"), 5,
            lambda: "the web page window is not maximised")


def esci(p):
    inserisci(p, NUOVO)
    p.tasti("ctrl+e")
    # Annulla, the last button, goes back with nothing saved.
    p.rispondi("Esci", "Escape")
    if not p.in_corso():
        raise Fallimento("Annulla ended the program")
    p.attendi_file(DUE, attesa=0)
    p.tasti("ctrl+e")
    p.rispondi("Esci")
    p.attendi_fine()
    p.attendi_file(CON_NUOVO, attesa=0)


def chiusura(p):
    inserisci(p, NUOVO)
    p.chiudi()
    p.rispondi("Esci", "Escape")
    if not p.in_corso():
        raise Fallimento("Annulla to the close box ended the program")
    p.attendi_file(DUE, attesa=0)
    p.chiudi()
    p.rispondi("Esci")
    p.attendi_fine()
    p.attendi_file(CON_NUOVO, attesa=0)


def chiusura_ripetuta(p):
    """The close box right after Ctrl+I, again and again: every request
    asks. A lost one would leave the librarian believing the program
    closed; it was seen about once in thirty, most often the first after
    an idle moment, so the run starts after one and repeats."""
    time.sleep(1)  # the idle moment, not a wait for anything
    for volta in range(1, 21):
        p.tasti("ctrl+i")
        p.chiudi()
        try:
            p.rispondi("Esci", "Escape")
        except Fallimento as errore:
            raise Fallimento("close request %d after Ctrl+I: %s" % (volta, errore))
        if not p.in_corso():
            raise Fallimento("Annulla to close request %d ended the program" % volta)
    p.attendi_file(DUE, attesa=0)


def chiusura_senza_modifiche(p):
    p.tasti("ctrl+v")
    p.chiudi()
    p.attendi_fine()
    p.attendi_file(DUE, attesa=0)


# Sì in a box whose default is No: back from No to Sì, then press it.
SI_NON_PREDEFINITO = ["shift+Tab", "space"]


def file_danneggiato(p, danneggiato):
    # The count promises three records; the reader stops after two, having
    # left the channel open and slot 3 empty.
    p.rispondi("Errore")
    p.tasti("ctrl+s")
    p.finestra("Errore")
    p.attendi_file(danneggiato, attesa=0)
    p.rispondi("Errore")
    # The file holds more than the catalogue: the next save asks, No first.
    p.tasti("ctrl+s")
    p.rispondi("Salva")
    p.nessuna_finestra("Errore")
    p.attendi_file(danneggiato, attesa=0)
    p.tasti("ctrl+s")
    p.rispondi("Salva", SI_NON_PREDEFINITO)
    p.attendi_file(e2e("file-danneggiato-salvato.dat"))
    p.nessuna_finestra("Errore")


def file_del_vecchio_programma(p):
    # Straight quotes inside texts and blanks after them: read whole, so
    # nothing to report, and a save writes the file in the writer's layout.
    p.nessuna_finestra("Errore")
    p.tasti("ctrl+s")
    p.attendi_file(riferimento("vecchio-programma-salvato.dat"))
    p.nessuna_finestra("Salva")


def copia_di_sicurezza(p):
    precedente = p.file + "~"
    vecchio = e2e("solo-primo.dat")
    p.scrivi_file(vecchio, precedente)
    # Browsing marks the catalogue modified, but a save has nothing new to
    # write: the backup keeps the earlier version.
    p.tasti("ctrl+v", "shift+Tab", "shift+Tab", "space")
    p.tasti("ctrl+s")
    p.nessuna_finestra("Errore")
    p.attendi_file(vecchio, file=precedente, attesa=0)
    p.attendi_file(DUE, attesa=0)
    # A real change: the file before it becomes the backup.
    p.tasti("Tab", "Tab", "Tab")
    p.sostituisci_testo("Rossi")
    p.tasti("ctrl+s")
    p.attendi_file(e2e("secondo-di-rossi.dat"))
    p.attendi_file(DUE, file=precedente, attesa=0)


def salva_sopra_tre_libri(p):
    """Salva over TRE, written by another program, with Rossi as record 1's
    author: No, the default, keeps the other's file; Sì then writes ours."""
    p.tasti("ctrl+s")
    p.rispondi("Salva")
    p.attendi_file(TRE, attesa=0)
    p.tasti("ctrl+s")
    p.rispondi("Salva", SI_NON_PREDEFINITO)
    p.attendi_file(e2e("primo-di-rossi.dat"))


def altro_programma(p):
    p.tasti("ctrl+v", "Tab")
    p.sostituisci_testo("Rossi")
    p.scrivi_file(TRE)
    salva_sopra_tre_libri(p)


def cartella_sparita(p):
    # The folder of the catalogue goes, as with a USB stick pulled out.
    p.tasti("ctrl+v", "Tab")
    p.sostituisci_testo("Rossi")
    shutil.rmtree(p.cartella)
    p.tasti("ctrl+s")
    p.rispondi("Errore")
    # File > Salva con nome still opens its dialog; the name typed there
    # names a file in another folder.
    altrove = tempfile.mkdtemp(prefix="brenvalo-e2e-altrove-")
    try:
        # The menu opens on Nuovo; past Apri and Salva.
        p.tasti("alt+f")
        p.tasti("Down", "Down", "Down", "Return")
        dialogo = p.finestra(".+", tranne=[p.principale])
        p.tasti("ctrl+a", finestra=dialogo)
        p.scrivi(os.path.join(altrove, "Salvato.dat"), finestra=dialogo)
        p.tasti("Return", finestra=dialogo)
        p.sparita(dialogo)
        p.attendi_file(e2e("primo-di-rossi.dat"), file=os.path.join(altrove, "Salvato.dat"))
    finally:
        shutil.rmtree(altrove, ignore_errors=True)


def trova_superato(p):
    # Il lupo di mare is record 2 of trova-mare.dat; after Apri of another
    # catalogue no record bears that title any longer.
    risultati = apri_primo_trovato(p, "MARE")
    altrove = tempfile.mkdtemp(prefix="brenvalo-e2e-altrove-")
    try:
        altro = os.path.join(altrove, "Altro.dat")
        p.scrivi_file(TRE, altro)
        p.attiva(p.principale)
        p.tasti("ctrl+a")
        # The boxes were filled: "Vuoi salvare prima...?" No, its second button.
        p.rispondi("Apri", ["Tab", "space"])
        dialogo = p.finestra("Apri", tranne=[p.principale])
        p.tasti("ctrl+a", finestra=dialogo)
        p.scrivi(altro, finestra=dialogo)
        p.tasti("Return", finestra=dialogo)
        p.sparita(dialogo)
        # The stale entry again: a message says the book is gone, and the
        # panel stays hidden; the file saved is the new one, untouched.
        p.clic(risultati, 60, 16, volte=2)
        p.rispondi("Trova", tranne=[risultati])
        p.tasti("ctrl+s")
        p.attendi_file(TRE, file=altro)
    finally:
        shutil.rmtree(altrove, ignore_errors=True)


def modifica_da_recuperare(p):
    """Record 1's author becomes Rossi, unsaved (primo-di-rossi.dat when saved)."""
    p.tasti("ctrl+v", "Tab")
    p.sostituisci_testo("Rossi")


def attendi_copia(p):
    attendi(lambda: p.copie_di_recupero(), 5, lambda: "no recovery copy appeared")


def recupera_e_salva(p):
    """Started again: the question, Sì (the default), then Salva."""
    p.avvia()
    p.rispondi("Recupero")
    p.attendi_file(DUE, attesa=0)
    p.tasti("ctrl+s")
    p.attendi_file(e2e("primo-di-rossi.dat"))
    if p.copie_di_recupero():
        raise Fallimento("the recovery copy outlived the save")


def recupero_dopo_kill(p):
    modifica_da_recuperare(p)
    attendi_copia(p)
    p.uccidi(signal.SIGKILL)
    recupera_e_salva(p)


def recupero_dopo_sigterm(p):
    modifica_da_recuperare(p)
    # No wait: the signal itself brings the copy up to date.
    p.uccidi(signal.SIGTERM, stato=128 + signal.SIGTERM)
    recupera_e_salva(p)


def recupero_dopo_server_x(p):
    # The program on an X server of its own, which goes away right after the
    # last keystroke, before the second of quiet after which the copy is
    # written: the program writes it as it ends.
    principale = os.environ["DISPLAY"]
    p.uccidi()
    server = schermo_proprio("1024x768x24")
    try:
        p.avvia(DISPLAY=os.environ["DISPLAY"])
        p.tasti("ctrl+v", "Tab")
        p.sostituisci_testo("Ross")
        attendi_copia(p)
        p.scrivi("i")
        p.eventi_gestiti()
        os.kill(server, signal.SIGTERM)
        p.processo.wait(10)
    finally:
        os.environ["DISPLAY"] = principale
        p.ambiente["DISPLAY"] = principale
    recupera_e_salva(p)


def recupero_rifiutato(p):
    modifica_da_recuperare(p)
    attendi_copia(p)
    p.uccidi(signal.SIGKILL)
    p.avvia()
    # Escape leaves the copy for the next start: only the No button sets it
    # aside.
    p.rispondi("Recupero", "Escape")
    if not p.copie_di_recupero() or p.copie_di_recupero(".recupero.scartato"):
        raise Fallimento("Escape set the copy aside")
    p.uccidi(signal.SIGKILL)
    p.avvia()
    # No, the second button: the file and the catalogue stay as before the edit.
    p.rispondi("Recupero", ["Tab", "space"])
    if p.copie_di_recupero() or not p.copie_di_recupero(".recupero.scartato"):
        raise Fallimento("the refused copy was not set aside")
    p.tasti("ctrl+s")
    p.nessuna_finestra("Errore")
    p.attendi_file(DUE, attesa=0)


def recupero_file_cambiato(p):
    # The unsaved edit of a program that dies; meanwhile the file is replaced
    # by a newer catalogue, as another computer's copy brought back.
    modifica_da_recuperare(p)
    attendi_copia(p)
    p.uccidi(signal.SIGKILL)
    p.scrivi_file(TRE)
    p.avvia()
    p.rispondi("Recupero")
    # Salva asks, as it would have without the crash.
    salva_sopra_tre_libri(p)


def due_finestre(p):
    modifica_da_recuperare(p)
    attendi_copia(p)
    # The same file opened again: told, not asked; its own changes and its
    # save leave the first one's copy alone.
    with p.seconda_copia() as altra:
        altra.rispondi("Recupero")
        altra.nessuna_finestra("Recupero")
        altra.tasti("ctrl+v", "Tab", "Tab")
        altra.sostituisci_testo("Il mare")
        altra.tasti("ctrl+s")
        altra.attendi_file(e2e("primo-titolo-il-mare.dat"))
        altra.tasti("ctrl+e")
        altra.rispondi("Esci")
        altra.attendi_fine()
    if len(p.copie_di_recupero()) != 1:
        raise Fallimento("the first program's copy is gone")
    # A logout ends the first one; at the next start its changes come back,
    # and Salva asks before it writes them over the other's save.
    p.uccidi(signal.SIGTERM, stato=128 + signal.SIGTERM)
    p.avvia()
    p.rispondi("Recupero")
    p.tasti("ctrl+s")
    p.rispondi("Salva", SI_NON_PREDEFINITO)
    p.attendi_file(e2e("primo-di-rossi.dat"))


def segnale_durante_la_domanda(p):
    modifica_da_recuperare(p)
    attendi_copia(p)
    p.uccidi(signal.SIGKILL)
    # A shutdown while the question is on screen: the copy stays.
    p.avvia()
    p.finestra("Recupero")
    p.uccidi(signal.SIGTERM, stato=128 + signal.SIGTERM)
    if len(p.copie_di_recupero()) != 1 or p.copie_di_recupero(".recupero.scartato"):
        raise Fallimento("the signal set the copy aside")
    recupera_e_salva(p)


def recupero_inserimento(p):
    # A record half typed when the program dies.
    p.tasti("ctrl+i")
    for testo in NUOVO[:3]:
        p.scrivi(testo)
        p.tasti("Tab")
    attendi_copia(p)
    p.uccidi(signal.SIGKILL)
    p.avvia()
    p.rispondi("Recupero")
    # Back in the entry display with the texts, the keyboard in its first
    # box: eleven boxes on is Ok.
    p.tasti(*["Tab"] * 11, "space", "ctrl+s")
    p.attendi_file(CON_NUOVO)


def sfogliare_non_e_modificare(p):
    # Succ marks the catalogue modified without changing it: no copy, and
    # after a crash no question.
    p.tasti("ctrl+v", "shift+Tab", "shift+Tab", "space")
    # Twice the time after which a change is written.
    p.nessuna_copia_di_recupero(2)
    p.uccidi(signal.SIGKILL)
    p.avvia()
    p.nessuna_finestra("Recupero")


def senza_ultima_riga(p):
    # Every record read, only the last empty line missing: after the
    # start's message and "File già aperto", Salva writes without asking.
    p.rispondi("Errore")
    p.tasti("ctrl+s")
    p.rispondi("Errore")
    p.tasti("ctrl+s")
    p.attendi_file(DUE)
    p.nessuna_finestra("Salva")


def dati(*schede):
    """A data file of these records, each the list of its eleven texts."""
    righe = [str(len(schede))]
    for scheda in schede:
        righe += ['"%s"' % campo for campo in scheda] + [""]
    return ("\r\n".join(righe) + "\r\n").encode("cp1252")


def presta(p, parola, prestito, tranne=()):
    """Opens the book found by `parola` from the results, and types its
    four loan boxes (empty texts empty them); returns the results window."""
    risultati = cerca(p, parola, tranne)
    p.tasti_al_focus("Return")
    p.attendi_focus(p.principale)
    # From the first box past Note: the loan boxes come last.
    p.tasti_al_focus(*["Tab"] * 7)
    for testo in prestito:
        p.tasti_al_focus("End", "shift+Home", "BackSpace")
        if testo:
            p.scrivi(testo)
        p.tasti_al_focus("Tab")
    return risultati


def conferma_nome(p, dialogo, percorso):
    """Types a path into a dialog's name field and confirms it. The field's
    completer may still show its list as Return comes, and take it: then
    Return again."""
    p.tasti("ctrl+a", finestra=dialogo)
    p.scrivi(percorso, finestra=dialogo)
    p.tasti("Return", finestra=dialogo)
    try:
        p.sparita(dialogo, attesa=3)
    except Fallimento:
        p.tasti("Return", finestra=dialogo)
        p.sparita(dialogo, attesa=10)


def celle(foglio):
    """The cells of a spreadsheet file's first sheet, row by row."""
    lettore = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comandi",
                           "celle-xlsx.py")
    uscita = subprocess.run([sys.executable, lettore, foglio], check=True,
                            capture_output=True).stdout.decode("utf-8")
    return [riga.split("\x1f") for riga in uscita.splitlines()]


def prestiti(p):
    controlla_ambiente("soffice", "pdftotext", "pdfinfo")
    # Three books lent, one of them long overdue; the second comes back.
    risultati = presta(p, "Primo", ["1/12/2026", "10/1/2001", "Rossi Anna", "3A"])
    presta(p, "Secondo", ["2/12/2026", "10/1/2999", "Verdi Luca", "1B"], [risultati])
    presta(p, "Terzo", ["3.12.2026", "", "Neri Ada", "2C"], [risultati])
    presta(p, "Secondo", ["", "", "", ""], [risultati])
    p.tasti("ctrl+s")
    primo = ["A1", "Bianchi", "Primo"] + [""] * 3 + ["1/12/2026", "10/1/2001", "Rossi Anna", "3A", ""]
    secondo = ["A2", "Verdi", "Secondo"] + [""] * 8
    terzo = ["A3", "Zeta", "Terzo"] + [""] * 3 + ["3.12.2026", "", "Neri Ada", "2C", ""]
    p.attendi_file(dati(primo, secondo, terzo))

    # The list opens in title order, the keyboard on its first row; a click
    # on Classe's heading sorts by class, the row staying on its book.
    p.tasti("ctrl+r")
    elenco = p.finestra("Prestiti")
    p.attendi_focus(elenco)
    p.clic(elenco, 470, 38)
    # The first row now is Terzo, of 2C: Return shows it in the main window.
    p.tasti("ctrl+Home", "Return", finestra=elenco)
    p.attendi_focus(p.principale)
    p.tasti_al_focus(*["Tab"] * 6)
    p.scrivi("visto")
    p.tasti("ctrl+s")
    terzo[10] = "visto"
    salvato = dati(primo, secondo, terzo)
    p.attendi_file(salvato)

    aperte = [p.principale, elenco, risultati]
    # One class a page, printed to a PDF file through the print dialog.
    pdf = os.path.join(p.cartella, "classi.pdf")
    p.tasti("alt+c", "alt+s", finestra=elenco)
    stampa = p.finestra("Stampa", tranne=aperte)
    p.tasti("alt+f", finestra=stampa)
    conferma_nome(p, stampa, pdf)
    attendi(lambda: os.path.exists(pdf) and subprocess.run(
        ["pdfinfo", pdf], capture_output=True).returncode == 0, 10,
        lambda: "no PDF printed at %s" % pdf)
    testo = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                           capture_output=True, text=True).stdout
    pagine = [pagina for pagina in testo.split("\f") if pagina.strip()]
    if (len(pagine) != 2 or "Classe 2C" not in pagine[0] or "Terzo" not in pagine[0]
            or "Classe 3A" not in pagine[1] or "Primo" not in pagine[1]
            or "ritardo" in pagine[0] or "ritardo" not in pagine[1] or "Secondo" in testo):
        raise Fallimento("the list printed one class a page reads:\n" + testo)

    # The list as shown exported, then read back by LibreOffice Calc.
    csv = os.path.join(p.cartella, "prestiti.csv")
    p.tasti("alt+e", finestra=elenco)
    conferma_nome(p, p.finestra(".+", tranne=aperte), csv)
    attendi(lambda: os.path.exists(csv), 10, lambda: "no file exported at %s" % csv)
    subprocess.run(["soffice", "-env:UserInstallation=file://%s/profilo" % p.cartella,
                    "--headless", "--infilter=CSV:59,34,76,1,,0,true,false", "--convert-to",
                    "xlsx", "--outdir", p.cartella, csv], check=True, capture_output=True)
    attese = [["Titolo", "Autore", "Alunno", "Classe", "Data prestito", "Data rientro"],
              ["Terzo", "Zeta", "Neri Ada", "2C", "3.12.2026", None],
              ["Primo", "Bianchi", "Rossi Anna", "3A", "1/12/2026", "10/1/2001"]]
    lette = celle(os.path.join(p.cartella, "prestiti.xlsx"))
    if lette != [["s:" + c for c in riga if c is not None] for riga in attese]:
        raise Fallimento("the spreadsheet holds %r" % lette)
    # Neither the export nor the print wrote the catalogue.
    p.attendi_file(salvato)


# The two records, under a count of three.
DANNEGGIATO = e2e("file-danneggiato-conta-tre.dat")

# story: (what Brenvalo.Dat holds at start, the steps)
STORIE = {
    "digitazione": [(DUE, digitazione)],
    "visualizza_modifica": [(DUE, visualizza_modifica)],
    "inserisci": [(DUE, inserisci_in_ordine)],
    "nuovo_record": [(DUE, nuovo_record)],
    "elimina": [(TRE, elimina)],
    "trova": [(e2e("trova-mare.dat"), trova)],
    "esci": [(DUE, esci)],
    "chiusura": [(DUE, chiusura), (DUE, chiusura_senza_modifiche)],
    "chiusura_ripetuta": [(DUE, chiusura_ripetuta)] * 3,
    "file_danneggiato": [(DANNEGGIATO, lambda p: file_danneggiato(p, DANNEGGIATO)),
                         (riferimento("vecchio-programma.dat"), file_del_vecchio_programma)],
    "copia_di_sicurezza": [(DUE, copia_di_sicurezza)],
    "altro_programma": [(DUE, altro_programma)],
    "cartella_sparita": [(DUE, cartella_sparita)],
    "trova_superato": [(e2e("trova-mare.dat"), trova_superato)],
    "invio_sui_pulsanti": [(DUE, invio_sui_pulsanti)],
    "tastiera_dopo_i_menu": [(DUE, tastiera_dopo_i_menu)],
    "risultati_da_tastiera": [(e2e("trova-mare.dat"), risultati_da_tastiera)],
    "finestre_sotto_openbox": [(e2e("trova-mare.dat"), finestre_sotto_openbox)],
    "recupero": [(DUE, recupero_dopo_kill), (DUE, recupero_dopo_sigterm),
                 (DUE, recupero_dopo_server_x), (DUE, recupero_rifiutato)],
    "recupero_file_cambiato": [(DUE, recupero_file_cambiato)],
    "prestiti": [(TRE, prestiti)],
    "due_finestre": [(DUE, due_finestre)],
    "recupero_segnale": [(DUE, segnale_durante_la_domanda)],
    "recupero_inserimento": [(DUE, recupero_inserimento)],
    "recupero_senza_modifiche": [(DUE, sfogliare_non_e_modificare),
                                 (DUE[:-2], senza_ultima_riga)],
}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in STORIE:
        print("usage: storie.py {%s} BRENVALO GESTORE_FINESTRE APPUNTI" % ",".join(STORIE))
        return 2
    storia, eseguibile, *aiuti = sys.argv[1:]
    # BRENVALO_GESTORE=openbox: on a display of the run's own, with Openbox
    # managing the windows.
    openbox = os.environ.get("BRENVALO_GESTORE") == "openbox"
    controlla_ambiente(*(["Xvfb", "openbox", "wmctrl", "xprop"] if openbox else []),
                       display=not openbox)
    processi = gestore_proprio("1024x768x24") if openbox else ()
    # The page is never fetched, and as root the engine runs without its sandbox.
    ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
    if os.geteuid() == 0:
        ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    try:
        for contenuto, passi in STORIE[storia]:
            with Programma(eseguibile, contenuto, aiuti, ambiente=ambiente) as p:
                passi(p)
    except Fallimento as errore:
        print("%s, %s: %s" % (storia, passi.__name__, errore))
        return 1
    finally:
        for processo in reversed(processi):
            os.kill(processo, signal.SIGTERM)
    print("%s: passed" % storia)
    return 0


if __name__ == "__main__":
    sys.exit(main())
