// The page in a real browser, used as a person uses it, against the command line's form
// steps on the same input: every number shown must be the same text.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { catalogues, cli, cliPath, openPage } from "./browser.mjs";

// A supply network of three sections: the trunk 1 and its two branches, with an expression
// in a flow and a local-resistance sum with the comma.
const kNetwork = [
  ["1", "", "1000+400", "12", "", "", "", "1,5"],
  ["2", "1", "1000", "6", "", "250", "", "2"],
  ["3", "1", "400", "9,5", "", "", "", "0,8"],
];

const cell = (row, column) => `input[data-row="${row}"][data-column="${column}"]`;

async function typeNetwork(page) {
  for (const [r, values] of kNetwork.entries()) {
    await page.click('[data-act="add"]');
    for (const [c, value] of values.entries()) {
      if (value !== "") {
        await page.click(cell(r + 1, c));
        await page.keyboard.type(value);
      }
    }
  }
}

function networkSteps() {
  const steps = [];
  for (const [r, values] of kNetwork.entries()) {
    steps.push("net:add");
    values.forEach((value, c) => {
      if (value !== "") steps.push(`net:[${r + 1}][${c + 1}]=${value}`);
    });
  }
  return steps;
}

function cliRows(lines) {
  return lines
    .filter((line) => /^net\.(row|main)\[/.test(line))
    .map((line) => line.slice(line.indexOf("=") + 1));
}

async function pageRows(page) {
  return page.$$eval("#net-table tbody tr", (rows) =>
    rows.map((tr) =>
      [...tr.cells]
        .slice(1)
        .map((td) => {
          const input = td.querySelector("input");
          return (input ? input.value : td.textContent) + (td.classList.contains("alert") ? "!" : "");
        })
        .join(" | "),
    ),
  );
}

test("a network typed into the table shows the command line's results", async () => {
  const { page, errors, close } = await openPage();
  try {
    await typeNetwork(page);
    const expected = cliRows(cli(networkSteps()));
    assert.equal(expected.length, 3);
    assert.deepEqual(await pageRows(page), expected);
    assert.match(expected[0], /\| \d/, "the trunk has results");
    // Undo takes back the whole text typed into the last cell, as the window's undo takes
    // back what its cell editor committed.
    await page.click('[data-act="undo"]');
    assert.deepEqual(await pageRows(page), cliRows(cli([...networkSteps(), "net:undo"])));
    await page.click('[data-act="sizes"]');
    assert.deepEqual(await pageRows(page), cliRows(cli([...networkSteps(), "net:undo", "net:sizes"])));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// The page's downloads go into `folder`.
async function downloadInto(page, folder) {
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  return folder;
}

// The bytes of a download once it has arrived.
async function downloaded(file) {
  for (let i = 0; i < 200; ++i) {
    try {
      const bytes = readFileSync(file);
      if (bytes.length > 0) return bytes;
    } catch {
      // not there yet
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`no download ${file}`);
}

test("a project opened and saved again keeps its bytes", async () => {
  const folder = mkdtempSync(join(tmpdir(), "flowsizer-web-"));
  const project = join(folder, "Приток.fsnet");
  cli([...networkSteps(), `net:saveas=${project}`]);
  const original = readFileSync(project);
  const { page, close } = await openPage();
  try {
    const downloads = await downloadInto(page, join(folder, "downloads"));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('[data-act="open"]')]);
    await chooser.accept([project]);
    await page.waitForFunction(() => document.querySelectorAll("#net-table tbody tr").length === 3);
    assert.deepEqual(await pageRows(page), cliRows(cli(networkSteps())));
    await page.click('[data-act="save"]');
    const saved = await downloaded(join(downloads, "Приток.fsnet"));
    assert.deepEqual(saved, original);
    // The CSV export of the opened project is the command line's of the same file, byte for
    // byte (its title names the file).
    await page.click('[data-act="csv"]');
    const csv = join(folder, "Приток.csv");
    cli([`net:open=${project}`, `net:export:csv=${csv}`]);
    assert.deepEqual(await downloaded(join(downloads, "Приток.csv")), readFileSync(csv));
  } finally {
    await close();
  }
});

test("the duct calculation with expressions in its fields shows the command line's grid", async () => {
  const fields = [
    ["Qedit", "1000+2*100"],
    ["LLe", "15"],
    ["KMSLe", "1,2"],
  ];
  const { page, errors, close } = await openPage();
  try {
    await page.click('[data-page="duct"]');
    for (const [name, text] of fields) {
      await page.click(`#duct-${name}`, { clickCount: 3 });
      await page.keyboard.type(text);
    }
    const expected = cli(fields.map(([name, text]) => `${name}=${text}`)).filter((line) =>
      line.startsWith("DuctSG["),
    );
    const shown = await page.$$eval("#duct-grid tr", (rows) =>
      rows.flatMap((tr, r) => [...tr.cells].map((td, c) => `DuctSG[${r}][${c}]=${td.textContent}`)),
    );
    assert.ok(expected.length > 20);
    assert.deepEqual(shown, expected);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// What a spreadsheet puts on the clipboard, given to the page as the browser gives a paste.
async function pasteInto(page, selector, { shown, typed }) {
  await page.click(selector);
  await page.$eval(
    selector,
    (input, shown, typed) => {
      const data = new DataTransfer();
      data.setData("text/plain", shown);
      if (typed) data.setData("application/x-flowsizer-rows", typed);
      input.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
    },
    shown,
    typed,
  );
}

test("rows copied from the table and pasted back as TSV give the same network", async () => {
  const folder = mkdtempSync(join(tmpdir(), "flowsizer-web-"));
  const { page, errors, close } = await openPage();
  try {
    await typeNetwork(page);
    // Rows 1 to 3 chosen by their numbers, then copied.
    await page.click("#net-table tbody tr:nth-child(1) td:first-child");
    await page.keyboard.down("Shift");
    await page.click("#net-table tbody tr:nth-child(3) td:first-child");
    await page.keyboard.up("Shift");
    const copied = await page.evaluate(() => {
      const data = new DataTransfer();
      document.dispatchEvent(new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true }));
      return { shown: data.getData("text/plain"), typed: data.getData("application/x-flowsizer-rows") };
    });
    // A header row of the captions, then the three rows.
    assert.equal(copied.shown.split("\n").filter((line) => line !== "").length, 4);
    assert.equal(copied.typed.split("\n").filter((line) => line !== "").length, 4);
    await page.click('[data-act="new"]');
    await page.click('[data-act="add"]');
    await pasteInto(page, cell(1, 0), copied);
    const back = ["net:copy=1-3", "net:answer=Нет", "net:new", "net:add", "net:paste[1][1]"];
    assert.deepEqual(await pageRows(page), cliRows(cli([...networkSteps(), ...back])));
    // A spreadsheet's TSV, the rows as shown, pasted as the command line pastes a file.
    const tsv = join(folder, "rows.tsv");
    writeFileSync(tsv, copied.shown);
    await page.click('[data-act="new"]');
    await page.click('[data-act="add"]');
    await pasteInto(page, cell(1, 0), { shown: copied.shown, typed: "" });
    assert.deepEqual(await pageRows(page), cliRows(cli(["net:add", `net:paste[1][1]=${tsv}`])));
    await page.click('[data-act="undo"]');
    assert.deepEqual(await pageRows(page), cliRows(cli(["net:add", `net:paste[1][1]=${tsv}`, "net:undo"])));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test("the picker on a ΣКМС cell puts the window's sum of its fittings into the cell", async () => {
  const { page, errors, close } = await openPage();
  try {
    await typeNetwork(page);
    await page.click(cell(2, 7), { clickCount: 2 });
    await page.waitForSelector("dialog.picker[open]");
    await page.select("#picker-kind", "elbow.round");
    await page.click("#picker-add");
    await page.click("#picker-add");
    await page.click("#picker-ok");
    const steps = [...networkSteps(), "net:picker:open=2", "net:picker:kind=elbow.round", "net:picker:add",
      "net:picker:add", "net:picker:ok"];
    const expected = cliRows(cli(steps));
    assert.notEqual(expected[1], cliRows(cli(networkSteps()))[1], "the picker changed the section");
    assert.deepEqual(await pageRows(page), expected);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test("the friction chart is drawn from the command line's curves, point for point", async () => {
  const { page, errors, close } = await openPage();
  try {
    await page.click('[data-page="duct"]');
    // 300 m³/h keeps both ducts of the grid inside the chart's box (R below 30 Pa/m).
    await page.click("#duct-Qedit", { clickCount: 3 });
    await page.keyboard.type("300");
    const drawn = await page.$$eval("svg.friction-chart .diameter-label", (labels) =>
      labels.map((label) => label.textContent),
    );
    const model = JSON.parse(
      await page.evaluate(() => globalThis.flowsizer.duct.window.frictionChart()),
    );
    const tsv = execFileSync(cliPath, ["chart", "--dir", catalogues, "--tsv"], { encoding: "utf8" })
      .trim()
      .split("\n")
      .map((line) => line.split("\t"));
    const curves = new Map();
    for (const [kind, size, flow, loss] of tsv) {
      const key = `${kind}${size}`;
      curves.set(key, [...(curves.get(key) ?? []), [Number(flow), Number(loss)]]);
    }
    const diameters = [...curves.keys()].filter((key) => key.startsWith("D"));
    assert.equal(model.diameters.length, diameters.length);
    model.diameters.forEach((curve, i) => assert.deepEqual(curve.points, curves.get(diameters[i]), curve.label));
    assert.deepEqual(drawn, model.diameters.map((curve) => curve.label));
    assert.ok(model.marks.length > 0, "the ducts of the grid are marked");
    assert.equal(await page.$$eval("svg.friction-chart .mark", (marks) => marks.length), model.marks.length);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// The words of a PDF's text as pdftotext reads it.
function pdfWords(file) {
  return execFileSync("pdftotext", ["-enc", "UTF-8", file, "-"], { encoding: "utf8" }).split(/\s+/).filter(Boolean);
}

test("the note printed to PDF has the desktop note's sections and numbers", async () => {
  const folder = mkdtempSync(join(tmpdir(), "flowsizer-web-"));
  const desktop = join(folder, "desktop.pdf");
  cli([...networkSteps(), `net:export:pdf=${desktop}`]);
  const { page, errors, close } = await openPage();
  try {
    await typeNetwork(page);
    await page.click('[data-act="note"]');
    await page.waitForSelector("#note h1");
    const printed = join(folder, "page.pdf");
    await page.pdf({ path: printed, format: "A4", landscape: true });
    const words = pdfWords(printed);
    const desktopWords = pdfWords(desktop);
    const headings = await page.$$eval("#note h2", (list) => list.map((h) => h.textContent));
    assert.ok(headings.length > 0);
    const text = words.join(" ");
    const desktopText = desktopWords.join(" ");
    for (const heading of headings) {
      const spaced = heading.split(/\s+/).join(" ");
      assert.ok(text.includes(spaced), `the page's PDF has «${heading}»`);
      assert.ok(desktopText.includes(spaced), `the desktop note has «${heading}»`);
    }
    // The desktop note draws the schematic, labels and all; the page names it only. Its
    // section is left out of the desktop's words, up to the heading after it.
    const schematic = headings.findIndex((heading) => heading.includes("Схема сети"));
    assert.ok(schematic >= 0);
    const spacedHeading = (index) => headings[index].split(/\s+/).join(" ");
    const after = schematic + 1 < headings.length ? desktopText.indexOf(spacedHeading(schematic + 1)) : -1;
    const desktopNoted = (
      desktopText.slice(0, desktopText.indexOf(spacedHeading(schematic))) +
      (after >= 0 ? " " + desktopText.slice(after) : "")
    ).split(" ");
    // Every number with decimals of the desktop note, written with the user's comma (its page
    // numbers and the program's version aside), is printed by the page as often.
    const count = (list) => {
      const counts = new Map();
      for (const word of list.filter((w) => /^[-−]?\d+,\d+$/.test(w))) counts.set(word, (counts.get(word) ?? 0) + 1);
      return counts;
    };
    const pageNumbers = count(words);
    for (const [number, times] of count(desktopNoted)) {
      assert.ok((pageNumbers.get(number) ?? 0) >= times, `${number} ×${times} in the page's note`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
