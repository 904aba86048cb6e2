#!/usr/bin/env python3
"""Runs `flowsizer-cli form ... export:csv=FILE` and reads the file back with Python's own
CSV reader: every cell of the results grid and every heater and supply-air field that the
headless window reports must stand in its place, with the locale's decimal separator."""
import csv
import os
import subprocess
import sys
import tempfile

cli, data_dir, separator = sys.argv[1], sys.argv[2], sys.argv[3]

HEATER_CAPTIONS = {
    "RashodteplotiLe": "Расход теплоты,[Вт]",
    "TVodiVhodLe": "Температура воды, гор.,[°C]",
    "TVodiVihodLe": "Температура воды, обр.,[°C]",
    "RashodVodiLe": "Расход воды,[л/с]",
    "VOgrVodiLe": "Макс. скорость воды,[м/с]",
    "DtrubiCb": "Ду,[мм]",
    "VVodiLe": "Скорость воды,[м/с]",
    "RashPritVozdEdit": "Расход приточного воздуха,[м3/ч]",
}

with tempfile.TemporaryDirectory() as folder:
    target = os.path.join(folder, "results.csv")
    # An old file at the target is replaced as a whole.
    with open(target, "w") as old:
        old.write("old content that is longer than nothing\n" * 100)
    steps = ["LLe=10", "KMSLe=1", "DuctCb=200x300", "DEdit=250", "Qedit=1000+500",
             "export:csv=" + target]
    run = subprocess.run([cli, "form", "--dir", data_dir, "--settings",
                          os.path.join(folder, "none.ini")] + steps,
                         capture_output=True, text=True, check=True)
    state = dict(line.split("=", 1) for line in run.stdout.splitlines() if "=" in line)

    with open(target, "rb") as raw:
        content = raw.read()
    assert content.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
    assert b"\r\n" in content and b"\n\n" not in content, "lines not ended by CR LF"
    with open(target, newline="", encoding="utf-8-sig") as file:
        rows = list(csv.reader(file, delimiter=";"))

assert rows[0] == ["Результаты расчета"], rows[0]
for r in range(11):
    expected = [state[f"DuctSG[{r}][{c}]"] for c in range(3)]
    assert rows[r + 1] == expected, (r, rows[r + 1], expected)
velocity = rows[2][1]
assert velocity == "6" + separator + "94", velocity  # 1500 m³/h through 0.2 x 0.3 m

by_caption = {row[0]: row[1:] for row in rows if row}
for name, caption in HEATER_CAPTIONS.items():
    assert by_caption[caption] == [state[name]], (caption, by_caption.get(caption), state[name])
print("every cell found")
