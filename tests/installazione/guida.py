# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop entry's action Guida as a desktop runs it for its user: the
action's command, xdg-open, hands the guide to the browser the user chose
for web pages (here one that notes what it is given, chosen as a desktop
chooses it, in the user's mimeapps.list); the page it gets is the installed
guide, and every picture the page names is beside it and is a picture."""

import html.parser
import os
import shutil
import subprocess
import urllib.parse
import urllib.request

from driver import Fallimento, attendi, come_utente, comando_desktop, voce_desktop

FIRMA_PNG = b"\x89PNG\r\n\x1a\n"


class Immagini(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.sorgenti = []

    def handle_starttag(self, tag, attributi):
        if tag == "img":
            self.sorgenti.append(dict(attributi).get("src", ""))


def scrivi(casa, relativo, testo, utente, modo=0o644):
    """A file in the home folder, with its folders the user's, as the user's
    desktop would have written it."""
    percorso = os.path.join(casa, relativo)
    os.makedirs(os.path.dirname(percorso), exist_ok=True)
    with open(percorso, "w", encoding="utf-8") as f:
        f.write(testo)
    os.chmod(percorso, modo)
    while utente and percorso != casa:
        os.chown(percorso, *utente)
        percorso = os.path.dirname(percorso)


def apri_guida(voce, casa, utente=None):
    """Runs the action Guida of the entry `voce` as `utente` (a (uid, gid)
    pair, or this user) with `casa` as home; returns the page the browser
    was given and the paths of the pictures it names."""
    chiavi = voce_desktop(voce)
    if "Guida" not in chiavi.get("Actions", "").split(";"):
        raise Fallimento("%s has no action Guida (Actions=%s)" % (voce, chiavi.get("Actions")))
    azione = voce_desktop(voce, "Desktop Action Guida")
    comando = comando_desktop(azione.get("Exec", ""))
    if azione.get("Name") != "Guida" or len(comando) != 2 or comando[0] != "xdg-open":
        raise Fallimento("the action Guida is not xdg-open on one page: %s" % azione)
    if not shutil.which("xdg-open"):
        raise Fallimento("xdg-open is not installed: the action Guida cannot run")

    aperti = os.path.join(casa, "aperti")
    browser = os.path.join(casa, "browser")
    scrivi(casa, "browser", '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' % aperti, utente,
           0o755)
    scrivi(casa, ".local/share/applications/browser.desktop",
           "[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%u\n"
           "MimeType=text/html;\n" % browser, utente)
    scrivi(casa, ".config/mimeapps.list", "[Default Applications]\ntext/html=browser.desktop\n",
           utente)

    prima = come_utente(utente)
    ambiente = {"PATH": "/usr/bin:/bin", "HOME": casa, "DISPLAY": os.environ.get("DISPLAY", "")}
    esito = subprocess.run(prima + comando, env=ambiente, cwd=casa, capture_output=True,
                           text=True, timeout=60)
    if esito.returncode != 0:
        raise Fallimento("%s failed (%d): %s%s" % (" ".join(comando), esito.returncode,
                                                   esito.stdout, esito.stderr))
    def riga_scritta():
        # The browser may still be writing when xdg-open has returned.
        if not os.path.exists(aperti):
            return False
        with open(aperti, encoding="utf-8") as f:
            return f.read().endswith("\n")
    attendi(riga_scritta, 10, lambda: "xdg-open gave the user's browser nothing")
    with open(aperti, encoding="utf-8") as f:
        dato = f.read().splitlines()
    pagina = urllib.request.url2pathname(urllib.parse.urlparse(dato[0]).path) if dato else ""
    if dato != [dato[0]] or os.path.realpath(pagina) != os.path.realpath(comando[1]):
        raise Fallimento("the browser was given %s, not the guide %s" % (dato, comando[1]))

    lettore = Immagini()
    with open(pagina, encoding="utf-8") as f:
        lettore.feed(f.read())
    if not lettore.sorgenti:
        raise Fallimento("the guide %s names no picture" % pagina)
    immagini = []
    for sorgente in lettore.sorgenti:
        immagine = os.path.join(os.path.dirname(pagina), urllib.parse.unquote(sorgente))
        try:
            with open(immagine, "rb") as f:
                firma = f.read(len(FIRMA_PNG))
        except OSError as errore:
            raise Fallimento("the guide names the picture %s: %s" % (sorgente, errore))
        if firma != FIRMA_PNG:
            raise Fallimento("the guide's picture %s is no PNG" % immagine)
        immagini.append(immagine)
    print("the action Guida opened %s in the user's browser; its %d pictures are there"
          % (pagina, len(immagini)))
    return pagina, immagini
