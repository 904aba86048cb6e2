// The page's speed on a network of 1,000 sections in headless chromium: the time from a
// keystroke in a flow cell to the updated table, and the module's recalculation alone.
// Prints the median and the slowest of each; run: node bench/edit.mjs [SECTIONS]
import { openPage } from "../tests/browser.mjs";

const sections = Number(process.argv[2] ?? 1000);
const repeats = 25;

// A binary tree of sections: section i flows into section ⌊i/2⌋, the root into the fan.
function treeTsv(count) {
  const rows = [];
  for (let i = 1; i <= count; ++i) {
    const next = i === 1 ? "" : String(Math.floor(i / 2));
    rows.push([String(i), next, i > count / 2 ? "200" : "", "5", "", "", "", "1,2"].join("\t"));
  }
  return rows.join("\n") + "\n";
}

const { page, close } = await openPage();
try {
  const timings = await page.evaluate(
    async (tsv, count, repeats) => {
      const { network } = globalThis.flowsizer;
      network.run("net:add");
      const failure = network.window.paste(0, 0, tsv);
      if (failure) throw new Error(failure);
      network.render();
      const input = document.querySelector(`input[data-row="${count}"][data-column="2"]`);
      const frame = () => new Promise((done) => requestAnimationFrame(() => done()));
      const edits = [];
      const calculations = [];
      for (let i = 0; i < repeats; ++i) {
        input.focus();
        input.value = String(200 + (i % 2));
        const start = performance.now();
        input.dispatchEvent(new InputEvent("input", { bubbles: true, data: "1" }));
        await frame();
        edits.push(performance.now() - start);
        const calculation = performance.now();
        network.window.run(`net:[${count}][3]=${201 - (i % 2)}`);
        calculations.push(performance.now() - calculation);
      }
      return { edits, calculations, rows: document.querySelectorAll("#net-table tbody tr").length };
    },
    treeTsv(sections),
    sections,
    repeats,
  );
  const report = (name, list) => {
    const sorted = [...list].sort((a, b) => a - b);
    console.log(`${name}: median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, slowest ${sorted[sorted.length - 1].toFixed(1)} ms`);
  };
  console.log(`${timings.rows} sections`);
  report("keystroke to updated table", timings.edits);
  report("module's edit and recalculation", timings.calculations);
} finally {
  await close();
}
