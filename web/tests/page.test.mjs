// The page in a real browser, used as a person uses it, against the command line's form
// steps on the same input: every number shown must be the same text.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { cli, openPage } from "./browser.mjs";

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
    // Undo takes the last typed character back, as the window's undo does.
    await page.click('[data-act="undo"]');
    assert.deepEqual(await pageRows(page), cliRows(cli([...networkSteps(), "net:undo"])));
    await page.click('[data-act="sizes"]');
    assert.deepEqual(await pageRows(page), cliRows(cli([...networkSteps(), "net:undo", "net:sizes"])));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test("a project opened and saved again keeps its bytes", async () => {
  const folder = mkdtempSync(join(tmpdir(), "flowsizer-web-"));
  const project = join(folder, "Приток.fsnet");
  cli([...networkSteps(), `net:saveas=${project}`]);
  const original = readFileSync(project);
  const { page, close } = await openPage();
  try {
    const downloads = join(folder, "downloads");
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('[data-act="open"]')]);
    await chooser.accept([project]);
    await page.waitForFunction(() => document.querySelectorAll("#net-table tbody tr").length === 3);
    assert.deepEqual(await pageRows(page), cliRows(cli(networkSteps())));
    await page.click('[data-act="save"]');
    const saved = join(downloads, "Приток.fsnet");
    for (let i = 0; i < 100 && !readdirSync(folder).includes("downloads"); ++i) {
      await new Promise((done) => setTimeout(done, 50));
    }
    for (let i = 0; i < 100; ++i) {
      try {
        if (readFileSync(saved).length > 0) break;
      } catch {
        // not there yet
      }
      await new Promise((done) => setTimeout(done, 50));
    }
    assert.deepEqual(readFileSync(saved), original);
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
