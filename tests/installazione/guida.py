# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop entry's action Guida as a desktop runs it for its user: the
action's command starts the installed web page helper on the installed
guide, with no web browser on the computer (the PATH holds only /usr/bin and
/bin, and none is asked for); the guide shows in a window whose caption is
the page's title, which the window takes only once the page has loaded; and
every picture the page names is beside it and is a picture."""

import html
import html.parser
import os
import re
import subprocess
import tempfile
import urllib.parse

from driver import Fallimento, attendi, come_utente, comando_desktop, voce_desktop, xdotool

FIRMA_PNG = b"\x89PNG\r\n\x1a\n"


class Immagini(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.sorgenti = []

    def handle_starttag(self, tag, attributi):
        if tag == "img":
            self.sorgenti.append(dict(attributi).get("src", ""))


def nome_finestra(finestra):
    esito = subprocess.run(["xdotool", "getwindowname", finestra], capture_output=True,
                           text=True, encoding="utf-8", timeout=20)
    return esito.stdout.rstrip("\n")


def apri_guida(voce, casa, utente=None):
    """Runs the action Guida of the entry `voce` as `utente` (a (uid, gid)
    pair, or this user) with `casa` as home, waits for the guide's window
    and closes it; returns the page shown and the paths of the pictures it
    names."""
    chiavi = voce_desktop(voce)
    if "Guida" not in chiavi.get("Actions", "").split(";"):
        raise Fallimento("%s has no action Guida (Actions=%s)" % (voce, chiavi.get("Actions")))
    azione = voce_desktop(voce, "Desktop Action Guida")
    comando = comando_desktop(azione.get("Exec", ""))
    if (azione.get("Name") != "Guida" or len(comando) != 3 or comando[1] != "--guida"
            or os.path.basename(comando[0]) != "brenvalo-web"):
        raise Fallimento("the action Guida is not the web page helper on one page: %s" % azione)
    pagina = comando[2]
    with open(pagina, encoding="utf-8") as f:
        testo = f.read()
    titolo = html.unescape(re.search(r"<title>([^<]*)</title>", testo).group(1))

    prima = come_utente(utente)
    ambiente = {"PATH": "/usr/bin:/bin", "HOME": casa, "DISPLAY": os.environ.get("DISPLAY", "")}
    # The engine runs its sandbox for every user but root, which it refuses.
    if not utente and os.geteuid() == 0:
        ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    with tempfile.TemporaryFile(mode="w+") as messaggi:
        aiutante = subprocess.Popen(prima + comando, env=ambiente, cwd=casa,
                                    stdout=subprocess.DEVNULL, stderr=messaggi)
        try:
            def finestra():
                if aiutante.poll() is not None:
                    messaggi.seek(0)
                    raise Fallimento("the helper ended (%d) before it showed the guide: %s"
                                     % (aiutante.returncode, messaggi.read()))
                # By the helper's windows' names as they are: a pattern of
                # xdotool's would go through the C locale, which lacks the dash.
                return [w for w in xdotool("search", "--pid", str(aiutante.pid))
                        if nome_finestra(w) == titolo]
            def motivo():
                messaggi.seek(0)
                return "no window named %r: the guide did not load; the helper said:\n%s" % (
                    titolo, messaggi.read()[-2000:])
            attendi(finestra, 30, motivo)
        finally:
            aiutante.terminate()
            aiutante.wait(10)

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
    print("the action Guida showed %s in the web page helper; its %d pictures are there"
          % (pagina, len(immagini)))
    return pagina, immagini
