#!/usr/bin/env python3
"""Runs `flowsizer-cli network` on the fan fork and reads its outputs back with Python's own
JSON, CSV, XML and ZIP readers and pdftotext, the calculation notes included. The fork's fan
passes through its design point (1800 m³/h, 65.5147 Pa); the flows without diaphragms come
from a separate script (python3-fluids' Altshul factor and scipy's fsolve), not from the
program."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

cli, project = sys.argv[1], sys.argv[2]


def run(*args):
    done = subprocess.run([cli, "network", project, *args], capture_output=True, text=True)
    assert done.returncode == 0, (args, done.returncode, done.stderr)
    return done.stdout


def close(actual, expected, tolerance, what):
    assert abs(actual - expected) <= abs(expected) * tolerance, (what, actual, expected)


# With the fitted diaphragm the fan at its design point carries the design flows.
result = json.loads(run("--actual", "--format", "json"))
for section in result["sections"]:
    close(section["Qactual"], section["Q"], 1e-6, "section %d" % section["id"])
close(result["operatingPoint"]["Q"], 1800, 1e-6, "operating flow")
close(result["operatingPoint"]["P"], 65.51469023972027, 1e-6, "operating pressure")
close(result["fan"]["required"]["Q"], 1800 * 1.05, 1e-12, "required flow")
close(result["fan"]["required"]["P"], 65.51469023972027 * 1.1, 1e-9, "required pressure")
assert result["actual"]["solved"] and result["actual"]["diaphragms"]

# Without it the lighter branch takes more.
result = json.loads(run("--actual", "--no-diaphragms", "--format", "json"))
flows = {section["id"]: section["Qactual"] for section in result["sections"]}
for number, expected in {1: 2375.52952455, 2: 794.392186873, 3: 1581.13733767}.items():
    close(flows[number], expected, 1e-8, "section %d" % number)

# The CSV has the same flows in its last two columns.
rows = list(csv.reader(io.StringIO(run("--actual", "--no-diaphragms", "--format", "csv"))))
assert rows[0][-2:] == ["Lфакт, м³/ч", "Откл., %"], rows[0]
table = {row[0]: row for row in rows[1:] if row and not row[0].startswith("#")}
close(float(table["3"][-2]), 1581.137, 1e-6, "CSV flow")
close(float(table["3"][-1]), (1581.13733767 - 800) / 8, 1e-3, "CSV deviation")
assert any(row and row[0].startswith("# Рабочая точка") for row in rows), rows

# Without --actual the operating point is that of the system curve.
result = json.loads(run("--format", "json"))
close(result["operatingPoint"]["Q"], 1800, 1e-9, "system curve's point")
assert "Qactual" not in result["sections"][0]

with tempfile.TemporaryDirectory() as folder:
    svg = os.path.join(folder, "fan.svg")
    assert run("--fan-chart", svg) == ""
    root = ElementTree.parse(svg).getroot()
    texts = " ".join("".join(node.itertext()) for node in root.iter()
                     if node.tag.endswith("text") or node.tag.endswith("title"))
    assert "Через расчётную точку" in texts, texts
    assert "рабочая" in texts and "требуемая" in texts, texts
    polylines = [node for node in root.iter() if node.tag.endswith("polyline")]
    assert len(polylines) >= 2, len(polylines)
    # The note: the fan's section with its chart, and the actual flows asked with --actual.
    pdf, odt = os.path.join(folder, "note.pdf"), os.path.join(folder, "note.odt")
    assert run("--actual", "--no-diaphragms", "--pdf", pdf, "--odt", odt) == ""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                          text=True, check=True).stdout
    for part in ["8. Вентилятор", "Требуемая точка", "Вентилятор «Через расчётную точку» и",
                 "9. Фактические расходы", "1581.137"]:
        assert part in text, (part, text)
    with zipfile.ZipFile(odt) as archive:
        assert archive.read("Pictures/chart1.png").startswith(b"\x89PNG\r\n\x1a\n")
        manifest = archive.read("META-INF/manifest.xml").decode()
        assert 'manifest:full-path="Pictures/chart1.png"' in manifest, manifest
        content = ElementTree.fromstring(archive.read("content.xml"))
    links = [node.get("{http://www.w3.org/1999/xlink}href") for node in content.iter()
             if node.tag.endswith("}image")]
    assert links == ["Pictures/chart1.png"], links
    cells = ["".join(node.itertext()) for node in content.iter() if node.tag.endswith("}table-cell")]
    assert "Фактические расходы" in "".join(content.itertext())
    assert "1581.137" in cells and "97.6" in cells, cells
print("fan outputs read back")
