# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program as a blind librarian hears it: Debian's Orca reads it,
on an X display with Openbox and a D-Bus session of the run's own, and
speaks into a file through voce_su_file.py; each step of a short task is
checked against what Orca said. Usage: lettore_schermo.py path/to/brenvalo"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from accessibilita import sessione_propria
from driver import Fallimento, Programma, attendi, controlla_ambiente, gestore_proprio
from driver import riferimento

CARTELLA = os.path.dirname(os.path.abspath(__file__))


class Orca:
    """Orca with settings of the run's own: speech into a file, no key echo."""

    def __init__(self, cartella):
        self.voce = os.path.join(cartella, "voce.txt")
        open(self.voce, "w").close()
        preferenze = os.path.join(cartella, "orca")
        os.makedirs(preferenze)
        generali = {"speechServerFactory": "voce_su_file",
                    "speechFactoryModules": ["voce_su_file"],
                    "enableSpeech": True, "enableKeyEcho": False,
                    "enableEchoByCharacter": False, "enableEchoByWord": False,
                    "enableTutorialMessages": False, "presentToolTips": False,
                    "firstStart": False}
        with open(os.path.join(preferenze, "user-settings.conf"), "w") as f:
            json.dump({"general": generali, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, f)
        ambiente = dict(os.environ, BRENVALO_VOCE=self.voce,
                        PYTHONPATH=CARTELLA, HOME=cartella)
        self.processo = subprocess.Popen(
            ["orca", "--user-prefs", preferenze, "--debug-file",
             os.path.join(cartella, "orca.log")], env=ambiente,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.letto = 0

    def detto(self):
        with open(self.voce, encoding="utf-8") as f:
            return f.read().splitlines()

    def nuovo(self):
        """What Orca said since the last call."""
        righe = self.detto()
        nuove, self.letto = righe[self.letto:], len(righe)
        return nuove

    def attendi(self, condizione, descrizione, attesa=15):
        """Waits until one utterance since the last step satisfies
        condizione; returns the utterances heard, up to it."""
        udite = []

        def sentita():
            for riga in self.nuovo():
                udite.append(riga)
                if condizione(riga):
                    return True
            return False
        attendi(sentita, attesa, lambda: "Orca never said %s; it said %s" % (descrizione, udite))
        return udite

    def fine(self):
        os.killpg(self.processo.pid, signal.SIGTERM)
        try:
            self.processo.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(self.processo.pid, signal.SIGKILL)
            self.processo.wait()


def detta(testo):
    """An utterance Orca ends with a full stop, as it says a line."""
    return lambda riga: riga == testo + "."


def compito(orca, p):
    """The task, step by step; a step Orca gets wrong is noted and the task
    goes on, so that the run tells every step that fails."""
    orca.attendi(detta("Screen reader on"), "that it is on")
    sbagliati = []

    def ascolta(condizione, descrizione, mai=()):
        try:
            udite = orca.attendi(condizione, descrizione, attesa=8)
        except Fallimento as errore:
            sbagliati.append(str(errore))
            return
        detto_male = [riga for riga in udite if riga in mai]
        if detto_male:
            sbagliati.append("with %s Orca said %s" % (descrizione, detto_male))

    def passo(tasti, condizione, descrizione, mai=()):
        if isinstance(tasti, str):
            p.tasti_al_focus(tasti)
        else:
            tasti()
        ascolta(condizione, descrizione, mai)

    # Visualizza: the first box whole, and where the record stands.
    p.tasti("ctrl+v")
    ascolta(detta("NAR 4"), "the shelf mark whole, NAR 4")
    ascolta(detta("notification Record 1 di 3"), "the record's place")
    passo("Tab", detta("Alighieri Dante selected"), "the author whole, selected")
    # A letter the box refuses: the text and its selection stay, and Orca
    # says so rather than that the selection went.
    passo(lambda: p.tasti_al_focus("lstroke"), detta("notification Carattere non ammesso"),
          "that the character is refused", mai=["Selection deleted."])
    passo("Tab", detta("La divina commedia selected"), "the next box, the text whole",
          mai=["Selection deleted."])
    # Tab on to Succ, past the other boxes and Prec.
    for _ in range(9):
        p.tasti_al_focus("Tab")
    passo("Tab", detta("Succ push button"), "Succ")
    passo("Return", detta("notification Record 2 di 3"), "the place after Succ")
    passo("Tab", detta("Elimina push button"), "Elimina")
    passo("Return", detta("S\u00ec push button"), "the question's Yes")
    passo("Return", detta("notification Record 2 di 2"), "the place after Elimina")

    # Trova "ar": NAR 4 and Collodi Carlo; the selected entry is said.
    passo("ctrl+t", detta("Inserisci una parola text"), "the word's box")
    xdotool_scrivi("ar")
    passo("Return", detta("La divina commedia"), "the selected entry")
    passo("Down", detta("Le avventure di Pinocchio"), "the entry below")
    passo("Escape", detta("Brenvalo biblioteca frame"), "the main window again")

    # Inserisci, Ok: the keyboard is on the main window, not on a hidden
    # button.
    passo("ctrl+i", detta("notification Nuovo record"), "the new record")
    xdotool_scrivi("X")
    for _ in range(10):
        p.tasti_al_focus("Tab")
    passo("Tab", detta("Ok push button"), "Ok")
    passo("Return", detta("Brenvalo biblioteca frame"), "the main window after Ok",
          mai=["Cancella push button."])
    if sbagliati:
        raise Fallimento("\n".join(sbagliati))


def tasto_per_lstroke():
    """Gives ł a key of its own on the display, so that it is typed with a
    key of the map: xdotool lends a key for a letter the map lacks and takes
    it back at once, and a program that reads the map after that has lost
    the letter."""
    liberi = [riga.split()[1] for riga in subprocess.run(
        ["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout.splitlines()
        if riga.rstrip().endswith("=") and int(riga.split()[1]) > 8]
    subprocess.run(["xmodmap", "-e", "keycode %s = lstroke Lstroke" % liberi[0]], check=True)


def xdotool_scrivi(testo):
    subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "20", testo], check=True,
                   timeout=20)


def main():
    if len(sys.argv) != 2:
        print("usage: lettore_schermo.py BRENVALO")
        return 2
    controlla_ambiente("Xvfb", "dbus-daemon", "openbox", "orca", "xmodmap", display=False)
    eseguibile = sys.argv[1]
    cartella = tempfile.mkdtemp(prefix="brenvalo-orca-")
    server, gestore = gestore_proprio("1024x768x24")
    # The flag off as the program starts: Orca turns it on as it starts.
    demone = sessione_propria(acceso=False)
    orca = None
    try:
        tasto_per_lstroke()
        with Programma(eseguibile, riferimento(os.path.join("e2e", "lettore-schermo.dat"))) as p:
            orca = Orca(cartella)
            compito(orca, p)
    except Fallimento as errore:
        print("lettore_schermo: %s" % errore)
        return 1
    finally:
        if orca:
            orca.fine()
        os.killpg(demone.pid, signal.SIGTERM)
        demone.wait()
        os.kill(gestore, signal.SIGTERM)
        os.kill(server, signal.SIGTERM)
        shutil.rmtree(cartella, ignore_errors=True)
    print("lettore_schermo: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
