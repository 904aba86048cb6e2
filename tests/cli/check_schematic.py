#!/usr/bin/env python3
"""Runs `flowsizer-cli network FILE --schematic OUT` on the fork and on a generated tree of
300 sections and reads the drawings back with Python's XML reader and pdftotext: every
section's number and size once, the fork's flows (1000 + 600 = 1600 m³/h on its root), and
the big tree's PDF on several sheets."""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

cli, fork, catalogues = sys.argv[1], sys.argv[2], sys.argv[3]


def draw(project, output):
    done = subprocess.run([cli, "network", project, "--dir", catalogues, "--schematic", output],
                          capture_output=True, text=True)
    assert done.returncode == 0, (project, output, done.returncode, done.stderr)
    assert done.stdout == "", done.stdout


def svg_texts(path):
    """Each <text> element's words, its pieces joined, blanks collapsed."""
    texts = []
    for element in ElementTree.parse(path).iter():
        if element.tag.endswith("}text") or element.tag == "text":
            texts.append(" ".join("".join(element.itertext()).split()))
    return texts


def tree(count):
    """Three sections upstream of each one, flows at the far ends, sizes chosen."""
    sections = []
    for i in range(count):
        sections.append({"id": i + 1, "next": None if i == 0 else (i - 1) // 3 + 1,
                         "flow": str(100 + (i % 7) * 50) if 3 * i + 1 >= count else "",
                         "length": "3", "shape": "round", "size": "auto", "material": 0,
                         "kms": "0.5", "pdop": "0"})
    return {"format": "flowsizer-network", "version": 1, "decimalSeparator": ".",
            "air": {"t": 20, "p": 990},
            "autosize": {"maxVelocity": 5, "round": "RoundDuct.txt", "rect": "Duct.txt"},
            "sections": sections}


with tempfile.TemporaryDirectory() as folder:
    svg = os.path.join(folder, "fork.svg")
    draw(fork, svg)
    texts = svg_texts(svg)
    for label in ["2 Ø250", "3 Ø200", "1600 м³/ч", "1000 м³/ч", "к вентилятору"]:
        assert texts.count(label) == 1 or any(t.startswith(label) for t in texts), (label, texts)
    assert len([t for t in texts if re.match(r"^1 Ø\d+$", t)]) == 1, texts

    pdf = os.path.join(folder, "fork.PDF")
    draw(fork, pdf)
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
    assert "Схема сети fork" in text and "1600 м³/ч" in text and "лист" not in text, text

    big = os.path.join(folder, "tree.fsnet")
    with open(big, "w", encoding="utf-8") as file:
        json.dump(tree(300), file)
    svg = os.path.join(folder, "tree.svg")
    draw(big, svg)
    numbers = [int(t.split()[0]) for t in svg_texts(svg) if re.match(r"^\d+ Ø\d+$", t)]
    assert sorted(numbers) == list(range(1, 301)), numbers
    pdf = os.path.join(folder, "tree.pdf")
    draw(big, pdf)
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
    sheets = re.findall(r"лист (\d+) из (\d+)", text)
    assert len(sheets) > 1 and all(total == str(len(sheets)) for _, total in sheets), sheets
    found = sorted(int(m) for m in re.findall(r"(\d+)\s+Ø\d+", text))
    assert found == list(range(1, 301)), found

print("schematic read back")
