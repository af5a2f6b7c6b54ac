#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the cells of the first sheet of an .xlsx file, one row a line,
the cells separated by U+001F, each as its type ("s" text, "n" number, ...),
a colon and its text as the spreadsheet holds it."""

import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"x": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def testo(elemento):
    return "".join(t.text or "" for t in elemento.iter("{%s}t" % NS["x"]))


def colonna(riferimento):
    numero = 0
    for c in riferimento:
        if c.isalpha():
            numero = numero * 26 + ord(c) - ord("A") + 1
    return numero - 1


def main():
    with zipfile.ZipFile(sys.argv[1]) as foglio:
        condivisi = []
        if "xl/sharedStrings.xml" in foglio.namelist():
            radice = ET.fromstring(foglio.read("xl/sharedStrings.xml"))
            condivisi = [testo(si) for si in radice.findall("x:si", NS)]
        radice = ET.fromstring(foglio.read("xl/worksheets/sheet1.xml"))
    uscita = sys.stdout.buffer
    for riga in radice.iter("{%s}row" % NS["x"]):
        celle = []
        for cella in riga.findall("x:c", NS):
            tipo = cella.get("t", "n")
            valore = cella.find("x:v", NS)
            if tipo == "s":
                contenuto = condivisi[int(valore.text)]
            elif tipo == "inlineStr":
                contenuto = testo(cella)
            else:
                contenuto = valore.text if valore is not None else ""
            while len(celle) < colonna(cella.get("r")):
                celle.append("")
            celle.append(("s" if tipo in ("s", "inlineStr", "str") else tipo) + ":" + contenuto)
        uscita.write("\x1f".join(celle).encode("utf-8") + b"\n")


main()
