# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Debian package, in two steps, both in the package folder given.
costruisci: scripts/package builds it there; lintian finds no error and no
warning in it; it holds the program, its web page helper, what a
desktop and man read, and the documents, with one version throughout.
installa (as root, on an X display): in a throwaway copy of this machine's
system (scripts/debian-root overlay), apt installs it from this machine
alone; the program named by its menu entry runs as an unprivileged user
from that user's home folder, adds and saves a book, opens its web page
window, and loads nothing that the package's dependencies do not bring;
the menu entry's action Guida opens the installed guide in the user's
browser, and every picture it names is the package's; dpkg -r then takes
away every file of the package and none of the user's. Afterwards this
machine's dpkg database, and every folder the package would have put a path
in, are as they were before.
(prova package.deb is that install's part in the throwaway copy.)
Usage: pacchetto.py costruisci|installa source-folder version package-folder"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from driver import (Fallimento, Programma, attendi, controlla_ambiente, salta,  # noqa: E402
                    voce_desktop, xdotool)
from guida import apri_guida  # noqa: E402
from storie import inserisci  # noqa: E402

NESSUNO = (65534, 65534)
# The desktop id, from the top CMakeLists.txt through ctest.
ID = os.environ["BRENVALO_VOCE_DESKTOP"]
VOCE = "/usr/share/applications/%s.desktop" % ID
GUIDA = "/usr/share/brenvalo/guida/"
# What a library opens only when it is there: no dependency brings it.
FACOLTATIVI = {
    "libxcursor1",  # libX11 and Qt's X11 plugin, for the desktop's cursor theme
}


def esegui(*comando, **opzioni):
    """Runs a command and returns its output; on a failure, raises
    Fallimento with all it printed."""
    esito = subprocess.run(comando, capture_output=True, text=True, **opzioni)
    if esito.returncode != 0:
        raise Fallimento("%s failed (%d):\n%s%s" % (" ".join(comando), esito.returncode,
                                                    esito.stdout, esito.stderr))
    return esito.stdout


def percorso_pacchetto(cartella, versione):
    architettura = esegui("dpkg", "--print-architecture").strip()
    return os.path.join(cartella, "brenvalo_%s_%s.deb" % (versione, architettura))


def attesi(sorgenti):
    """The paths the package must hold, and the folder of its web page
    helper."""
    multiarch = esegui("dpkg-architecture", "-qDEB_HOST_MULTIARCH").strip()
    doc = "/usr/share/doc/brenvalo/"
    percorsi = {"/usr/bin/brenvalo", VOCE, doc + "copyright", doc + "changelog.gz",
                "/usr/share/metainfo/%s.metainfo.xml" % ID,
                "/usr/share/man/man1/brenvalo.1.gz", "/usr/share/man/it/man1/brenvalo.1.gz",
                "/usr/share/icons/hicolor/scalable/apps/brenvalo.svg"}
    percorsi |= {"/usr/share/icons/hicolor/%dx%d/apps/brenvalo.png" % (lato, lato)
                 for lato in (16, 22, 24, 32, 48, 64, 128, 256)}
    percorsi.add(GUIDA + "index.html")
    with open(os.path.join(sorgenti, "docs", "guida.md"), encoding="utf-8") as f:
        immagini = re.findall(r"!\[[^]]*\]\(([^)]+)\)", f.read())
    percorsi |= {GUIDA + immagine for immagine in immagini}
    return percorsi, "/usr/lib/%s/brenvalo/" % multiarch


def controlla_lintian(pacchetto):
    # lintian's own exit code counts errors only.
    lintian = subprocess.run(["lintian", pacchetto], capture_output=True, text=True)
    print("lintian:\n" + lintian.stdout + lintian.stderr)
    gravi = [riga for riga in lintian.stdout.splitlines() if re.match(r"[EW]: ", riga)]
    if lintian.returncode != 0 or gravi:
        raise Fallimento("lintian finds errors or warnings (exit %d):\n%s"
                         % (lintian.returncode, "\n".join(gravi)))


def contenuto_di(pacchetto):
    """The package's paths, each with its mode as ls shows it."""
    # The sixth column of each line, "./usr/bin/brenvalo", or "./a -> b" for a link.
    contenuto = {}
    for riga in esegui("dpkg-deb", "--contents", pacchetto).splitlines():
        campi = riga.split(None, 5)
        contenuto[campi[5].split(" -> ")[0].lstrip(".").rstrip("/") or "/"] = campi[0]
    return contenuto


def controlla_contenuto(pacchetto, sorgenti):
    """The expected paths, and none outside /usr."""
    contenuto = contenuto_di(pacchetto)
    percorsi, ausiliari = attesi(sorgenti)
    mancanti = sorted(percorsi - set(contenuto))
    if mancanti:
        raise Fallimento("the package lacks:\n" + "\n".join(mancanti))
    if not contenuto["/usr/bin/brenvalo"].startswith("-rwx"):
        raise Fallimento("/usr/bin/brenvalo is not executable: " + contenuto["/usr/bin/brenvalo"])
    web = [p for p in contenuto if p.startswith(ausiliari) and os.path.basename(p) == "brenvalo-web"]
    if not web or not contenuto[web[0]].startswith("-rwx"):
        raise Fallimento("the package holds no executable web page helper in " + ausiliari)
    fuori = sorted(p for p in contenuto if (p not in ("/", "/usr") and not p.startswith("/usr/"))
                   or p.startswith("/usr/local"))
    if fuori:
        raise Fallimento("the package installs outside /usr:\n" + "\n".join(fuori))
    print("the package holds %d paths, the web page helper %s"
          % (len(contenuto), ", ".join(web)))


def controlla_versioni(pacchetto, versione):
    """The package, its changelog, its metainfo and its manual pages tell the
    project's version."""
    with tempfile.TemporaryDirectory() as cartella:
        esegui("dpkg-deb", "-x", pacchetto, cartella)
        doc = os.path.join(cartella, "usr", "share", "doc", "brenvalo")
        versioni = {
            "the package": esegui("dpkg-deb", "-f", pacchetto, "Version").strip(),
            "the changelog": esegui("sh", "-c", 'zcat "$0" | dpkg-parsechangelog -l - -S Version',
                                    os.path.join(doc, "changelog.gz")).strip(),
        }
        metainfo = os.path.join(cartella, "usr", "share", "metainfo", ID + ".metainfo.xml")
        with open(metainfo, encoding="utf-8") as file:
            rilascio = re.search(r'<release version="([^"]+)"', file.read())
        versioni["the metainfo"] = rilascio.group(1) if rilascio else None
        for pagina in ("man1", os.path.join("it", "man1")):
            file = os.path.join(cartella, "usr", "share", "man", pagina, "brenvalo.1.gz")
            titolo = [riga for riga in esegui("zcat", file).splitlines()
                      if riga.startswith(".TH")]
            trovata = re.search(r'"Brenvalo biblioteca ([^"]+)"', titolo[0]) if titolo else None
            versioni["man/" + pagina] = trovata.group(1) if trovata else None
    diverse = {chi: v for chi, v in versioni.items() if v != versione}
    if diverse:
        raise Fallimento("the project is at %s, but %s" % (versione, ", ".join(
            "%s says %s" % (chi, v) for chi, v in diverse.items())))
    print("the package, its changelog, its metainfo and its manual pages are at version "
          + versione)


def costruisci(sorgenti, versione, cartella):
    inizio = time.monotonic()
    esegui(os.path.join(sorgenti, "scripts", "package"), cartella)
    pacchetto = percorso_pacchetto(cartella, versione)
    print("built %s (%d bytes) in %.0f s" % (os.path.basename(pacchetto),
                                             os.path.getsize(pacchetto),
                                             time.monotonic() - inizio))
    controlla_flag(cartella)
    controlla_lintian(pacchetto)
    controlla_contenuto(pacchetto, sorgenti)
    controlla_versioni(pacchetto, versione)


def controlla_flag(cartella):
    """Every compile of the package optimises as dpkg-buildflags says, and
    with nothing after it that says otherwise."""
    attese = esegui("dpkg-buildflags", "--get", "CXXFLAGS").split()
    livello = [f for f in attese if f.startswith("-O")][-1]
    comandi = [riga for riga in esegui("ninja", "-C", cartella, "-t", "commands").splitlines()
               if " -c " in riga]
    diversi = [riga for riga in comandi
               if [f for f in riga.split() if f.startswith("-O")][-1:] != [livello]]
    if not comandi or diversi:
        raise Fallimento("%d of %d compiles of the package do not end at dpkg-buildflags' %s:\n%s"
                         % (len(diversi), len(comandi), livello, "\n".join(diversi[:3])))
    print("the package's %d compiles optimise at dpkg-buildflags' %s" % (len(comandi), livello))


def stato_del_pacchetto():
    esito = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", "brenvalo"],
                           capture_output=True, text=True)
    return esito.stdout if esito.returncode == 0 else "not-installed"


def proprietari(percorsi):
    """The packages that own each path, by dpkg -S; a path no package owns
    is left out. Debian 12 records the libraries under /lib, which the
    kernel names /usr/lib."""
    alias = {}
    for percorso in percorsi:
        alias[percorso] = percorso
        for prima in ("/usr/lib/", "/usr/bin/", "/usr/sbin/"):
            if percorso.startswith(prima):
                alias[percorso[4:]] = percorso
    esito = subprocess.run(["dpkg-query", "-S", *alias], capture_output=True, text=True)
    trovati = {}
    for riga in esito.stdout.splitlines():
        if riga.startswith("diversion by") or ": " not in riga:
            continue
        pacchetti, percorso = riga.split(": ", 1)
        if percorso in alias:
            trovati.setdefault(alias[percorso], set()).update(
                p.strip().split(":")[0] for p in pacchetti.split(","))
    return trovati


def dipendenze(pacchetto):
    """The installed packages that `pacchetto` needs, itself and the
    essential ones (on every Debian system) among them: Depends and
    Pre-Depends followed through, of each set of alternatives the first one
    that is installed, as apt would choose on a fresh machine, and of a
    virtual package those that provide it."""
    formato = "${db:Status-Abbrev}\t${Essential}\t${Package}\t${Pre-Depends}, ${Depends}\t" \
        "${Provides}\n"
    bisogni, forniti, da_vedere = {}, {}, [pacchetto]
    for riga in esegui("dpkg-query", "-W", "-f=" + formato).splitlines():
        stato, essenziale, nome, dipende, fornisce = riga.split("\t")
        if not stato.startswith("ii"):
            continue
        bisogni[nome] = dipende
        if essenziale == "yes":
            da_vedere.append(nome)
        for virtuale in fornisce.split(","):
            if virtuale.strip():
                forniti.setdefault(re.split(r"[\s(:]", virtuale.strip())[0], []).append(nome)

    def installati(nome):
        return [nome] if nome in bisogni else forniti.get(nome, [])

    chiusura = set()
    while da_vedere:
        nome = da_vedere.pop()
        if nome in chiusura:
            continue
        chiusura.add(nome)
        for gruppo in bisogni[nome].split(","):
            for alternativa in gruppo.split("|"):
                scelti = installati(re.split(r"[\s(:]", alternativa.strip())[0])
                if scelti:
                    da_vedere.extend(scelti)
                    break
    return chiusura


def caricati(pid):
    """The files mapped by a process and all its descendants (the web
    engine's processes among them)."""
    figli = {}
    for voce in os.listdir("/proc"):
        if voce.isdigit():
            try:
                with open("/proc/%s/stat" % voce) as f:
                    genitore = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            figli.setdefault(genitore, []).append(int(voce))
    file, processi = set(), [pid]
    while processi:
        processo = processi.pop()
        processi.extend(figli.get(processo, []))
        try:
            with open("/proc/%d/maps" % processo) as f:
                for riga in f:
                    campi = riga.split(None, 5)
                    if len(campi) == 6 and campi[5].startswith("/"):
                        file.add(campi[5].strip())
        except OSError:
            continue
    return {f for f in file if not f.endswith("(deleted)") and not f.startswith("/dev/")}


def controlla_dipendenze(pid):
    """Everything the running program loads that a package owns comes
    from the package or from its dependencies: also what no library names,
    as Qt's catalogue and the fonts."""
    chiusura = dipendenze("brenvalo") | FACOLTATIVI
    file = caricati(pid)
    fuori = sorted("%s (%s)" % (percorso, ", ".join(sorted(pacchetti)))
                   for percorso, pacchetti in proprietari(file).items()
                   if not pacchetti & chiusura)
    if fuori:
        raise Fallimento("the program loads files of packages that brenvalo's Depends do not "
                         "bring:\n" + "\n".join(fuori))
    print("the program's %d mapped files come from brenvalo, the packages it depends on and "
          "the essential ones" % len(file))


def istantanea(*cartelle):
    """Every path under the folders, with a file's bytes or a link's target."""
    foto = {}
    for cartella in cartelle:
        for radice, sottocartelle, file in os.walk(cartella):
            for nome in sottocartelle + file:
                percorso = os.path.join(radice, nome)
                if os.path.islink(percorso):
                    foto[percorso] = "-> " + os.readlink(percorso)
                elif os.path.isfile(percorso):
                    with open(percorso, "rb") as f:
                        foto[percorso] = f.read()
                else:
                    foto[percorso] = "folder" if os.path.isdir(percorso) else "other"
    return foto


def usa(p):
    """The installed program as a user has it: its window by the entry's
    class, a book added and saved, the About box and the web page window,
    then File › Esci."""
    classe = voce_desktop(VOCE).get("StartupWMClass")
    trovate = xdotool("search", "--all", "--onlyvisible", "--class", "^%s$" % classe)
    if p.principale not in trovate:
        raise Fallimento("no window of class %s is the main window %s (found %s)"
                         % (classe, p.principale, trovate))

    inserisci(p, ["A1", "Rossi", "Un libro"] + [""] * 8)
    p.tasti("ctrl+s")
    attendi(lambda: b"Rossi" in (p.contenuto() or b""), 10,
            lambda: "the program did not save Brenvalo.Dat in its user's home")

    informazioni, _, _ = p.apri_pagina_web()
    print("the web page window opened")
    controlla_dipendenze(p.processo.pid)
    p.tasti("Escape", finestra=informazioni)
    p.sparita(informazioni)
    p.tasti("ctrl+v", "ctrl+e")
    p.rispondi("Esci")
    p.attendi_fine()


def rimuovi(file):
    """dpkg -r, then no file of the package is left, and none of its
    folders but those another package owns."""
    esegui("dpkg", "-r", "brenvalo")
    if stato_del_pacchetto() != "not-installed":
        raise Fallimento("after dpkg -r brenvalo is " + stato_del_pacchetto())
    rimasti = [f for f in file if os.path.lexists(f)]
    altrui = proprietari(rimasti)
    lasciati = [f for f in rimasti if not (os.path.isdir(f) and f in altrui)]
    if lasciati:
        raise Fallimento("dpkg -r left behind:\n" + "\n".join(lasciati))
    print("dpkg -r removed the package's %d paths" % len(file))


def in_radice_usa_e_getta():
    """Whether / is the overlay of scripts/debian-root overlay."""
    with open("/proc/self/mounts") as f:
        return any(riga.split()[:3] == ["debian-root", "/", "overlay"] for riga in f)


def prova(pacchetto):
    """The install, the use and the removal, in the throwaway copy."""
    if not in_radice_usa_e_getta():
        raise Fallimento("prova installs and removes a package: it runs only in the throwaway "
                         "copy of this machine that scripts/debian-root overlay makes")
    # Nothing from the network: what the package needs, scripts/deps installed.
    piano = esegui("apt-get", "install", "-s", "--no-install-recommends", pacchetto)
    altri = [riga.split()[1] for riga in piano.splitlines()
             if riga.startswith("Inst ") and riga.split()[1] != "brenvalo"]
    if altri:
        raise Fallimento("apt would download %s to install the package: the test installs "
                         "from this machine alone, where scripts/deps put what the package "
                         "needs" % " ".join(altri))
    esegui("apt-get", "install", "-y", "-q", "--no-install-recommends", pacchetto,
           env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    file = esegui("dpkg-query", "-L", "brenvalo").splitlines()
    print("installed %s" % os.path.basename(pacchetto))

    # The menu entry's command, as a desktop finds it on the PATH.
    programma = shutil.which(voce_desktop(VOCE)["Exec"], path="/usr/bin:/bin")
    if programma != "/usr/bin/brenvalo":
        raise Fallimento("the menu entry's Exec= runs %s, not /usr/bin/brenvalo" % programma)

    # The page itself is never fetched.
    ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
    with Programma(programma, None, ambiente=ambiente, utente=NESSUNO) as p:
        usa(p)
        pagina, immagini = apri_guida(VOCE, p.cartella, NESSUNO)
        estranei = [f for f in [pagina] + immagini if f not in file]
        if estranei:
            raise Fallimento("the guide's files are not the package's: %s" % estranei)
        dati = istantanea(p.cartella, p.stato)
        rimuovi(file)
        if istantanea(p.cartella, p.stato) != dati:
            raise Fallimento("dpkg -r changed the user's files in %s or %s"
                             % (p.cartella, p.stato))
        print("the user's %d files and folders are as the program left them" % len(dati))


STATO_DPKG = "/var/lib/dpkg/status"


def impronta(pacchetto):
    """What an install of the package on this machine would change: its
    dpkg database, the package's files, and the folders that would gain
    them (a folder's times move whenever an entry is added, removed or
    renamed in it, as dpkg does with every file it unpacks)."""
    contenuto = contenuto_di(pacchetto)
    percorsi = set(contenuto) - {"/"}
    cartelle = {p for p in percorsi if contenuto[p].startswith("d")}
    cartelle |= {os.path.dirname(p) for p in percorsi} - {"/"}
    with open(STATO_DPKG, "rb") as f:
        stato = hashlib.sha256(f.read()).hexdigest()
    tempi = {}
    for cartella in cartelle:
        if os.path.isdir(cartella):
            informazioni = os.stat(cartella)
            tempi[cartella] = (informazioni.st_mtime_ns, informazioni.st_ctime_ns)
    return {"brenvalo": stato_del_pacchetto(), STATO_DPKG: stato, "cartelle": tempi,
            "file": {p for p in percorsi - cartelle if os.path.lexists(p)},
            "percorsi": len(percorsi)}


def confronta_macchina(prima, dopo):
    diverse = [chiave for chiave in ("brenvalo", STATO_DPKG, "file")
               if prima[chiave] != dopo[chiave]]
    diverse += sorted(c for c in prima["cartelle"].keys() | dopo["cartelle"].keys()
                      if prima["cartelle"].get(c) != dopo["cartelle"].get(c))
    if diverse:
        raise Fallimento("the test changed this machine: " + ", ".join(diverse))
    print("this machine is as before: brenvalo %s, %s unchanged (sha256 %s), %s, the %d folders "
          "the package's %d paths would go in untouched"
          % (dopo["brenvalo"], STATO_DPKG, dopo[STATO_DPKG],
             "the same %d of the package's files here" % len(dopo["file"]) if dopo["file"]
             else "none of the package's files here", len(dopo["cartelle"]), dopo["percorsi"]))


def installa(sorgenti, versione, cartella):
    if os.geteuid() != 0:
        salta("installing a package needs root")
    controlla_ambiente("setpriv", "apt-get", "xdotool", "unshare")
    if stato_del_pacchetto() != "not-installed":
        raise Fallimento("brenvalo is on this machine already (%s): this test installs "
                         "its own; dpkg -r brenvalo first" % stato_del_pacchetto())
    pacchetto = percorso_pacchetto(cartella, versione)
    if not os.path.exists(pacchetto):
        raise Fallimento("no %s: the test pacchetto builds it" % pacchetto)
    prima = impronta(pacchetto)
    # The copy's environment is a root login's; BRENVALO_NO_SKIP=1 still turns a skip there
    # into a failure.
    ambiente = ["BRENVALO_VOCE_DESKTOP=" + ID] + (
        ["BRENVALO_NO_SKIP=" + os.environ["BRENVALO_NO_SKIP"]]
        if "BRENVALO_NO_SKIP" in os.environ else [])
    inizio = time.monotonic()
    esito = subprocess.run([os.path.join(sorgenti, "scripts", "debian-root"), "overlay", "env",
                            *ambiente, "python3", os.path.abspath(__file__), "prova", pacchetto])
    print("the throwaway copy ended with status %d after %.1f s"
          % (esito.returncode, time.monotonic() - inizio))
    confronta_macchina(prima, impronta(pacchetto))
    return esito.returncode


def main():
    passi = {"costruisci": costruisci, "installa": installa}
    try:
        if len(sys.argv) == 3 and sys.argv[1] == "prova":
            prova(sys.argv[2])
        elif len(sys.argv) == 5 and sys.argv[1] in passi:
            return passi[sys.argv[1]](os.path.realpath(sys.argv[2]), sys.argv[3],
                                      os.path.realpath(sys.argv[4])) or 0
        else:
            print(__doc__.splitlines()[-1])
            return 2
    except Fallimento as errore:
        print(errore)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
