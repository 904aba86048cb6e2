#!/usr/bin/env python3
"""Writes calculation notes as OpenDocument texts through flowsizer-cli (the network's
`--odt`, the network window's `net:export:odt=`, the main window's `export:odt=`) and reads
each back with Python's own ZIP and XML readers: a stored `mimetype` first, well-formed
content and styles, the note's headings and tables with their header rows, every fitting of
the network with its ζ and source, and the page number in the footer."""
import os
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

cli, data_dir, network_dir = sys.argv[1], sys.argv[2], sys.argv[3]
NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
}


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def read_odt(path):
    with zipfile.ZipFile(path) as archive:
        if archive.testzip() is not None:
            fail(path + ": a damaged member")
        first = archive.infolist()[0]
        if first.filename != "mimetype" or first.compress_type != zipfile.ZIP_STORED:
            fail(path + ": mimetype is not the first, stored member")
        if archive.read("mimetype") != b"application/vnd.oasis.opendocument.text":
            fail(path + ": wrong mimetype")
        content = ET.fromstring(archive.read("content.xml"))
        styles = ET.fromstring(archive.read("styles.xml"))
        ET.fromstring(archive.read("META-INF/manifest.xml"))
    footer = styles.find(".//style:footer", NS)
    if footer is None or footer.find(".//text:page-number", NS) is None:
        fail(path + ": no page number in the footer")
    tables = content.findall(".//table:table", NS)
    if not tables or any(t.find("table:table-header-rows", NS) is None for t in tables):
        fail(path + ": tables without header rows")
    return "\n".join("".join(e.itertext()) for e in content.iter()
                     if e.tag in ("{%s}p" % NS["text"], "{%s}h" % NS["text"]))


def expect(path, text, parts):
    at = 0
    for part in parts:
        found = text.find(part, at)
        if found < 0:
            fail("%s: «%s» missing (or out of order)" % (path, part))
        at = found + len(part)


with tempfile.TemporaryDirectory() as folder:
    project = os.path.join(folder, "fittings.fsnet")
    with open(project, "w", encoding="utf-8") as out:
        out.write('{"format": "flowsizer-network", "version": 1, "decimalSeparator": ".",'
                  ' "air": {"t": 20, "p": 990}, "balance": {"tolerance": 0.1},'
                  ' "autosize": {"maxVelocity": 5, "maxR": null, "round": "RoundDuct.txt",'
                  ' "rect": "Duct.txt"}, "gravity": null, "sections": ['
                  '{"id": 1, "next": null, "flow": "", "length": "5", "shape": "round",'
                  ' "size": "315", "material": 0, "kms": "0", "pdop": "0", "fittings": [],'
                  ' "note": "шахта <вытяжная> & др."},'
                  '{"id": 2, "next": 1, "flow": "1000", "length": "10", "shape": "round",'
                  ' "size": "250", "material": 0, "kms": "0", "pdop": "0", "note": "",'
                  ' "fittings": [{"code": "elbow.round", "parameters": {"angle": 90, "rd": 1},'
                  ' "count": 2}]}]}')
    note = os.path.join(folder, "network.odt")
    subprocess.run([cli, "network", project, "--odt", note], check=True)
    expect(note, read_odt(note),
           ["Расчётная записка", "Аэродинамический расчёт сети «fittings»", "Таблица участков",
            "№", "ΣΔP, Па", "Материалы и примечания участков", "шахта <вытяжная> & др.",
            "Местные сопротивления участков", "Отвод круглый плавный", "0.21",
            "скорость участка", "0.21", "Идельчик", "местная часть", "Итого ΣКМС", "0.42"])

    window = os.path.join(folder, "window.odt")
    subprocess.run([cli, "form", "--dir", data_dir, "net:open=" + project,
                    "net:export:odt=" + window], check=True, stdout=subprocess.DEVNULL)
    expect(window, read_odt(window), ["Таблица участков", "Отвод круглый плавный"])

    duct = os.path.join(folder, "duct.odt")
    subprocess.run([cli, "form", "--dir", data_dir, "Qedit=1000", "LLe=10",
                    "export:odt=" + duct], check=True, stdout=subprocess.DEVNULL)
    expect(duct, read_odt(duct), ["Расчётная записка"])
print("notes read back")
