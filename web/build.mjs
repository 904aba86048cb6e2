// Bundles the page into one file: styles, the WebAssembly module's script (the module inside
// it as base64) and the page's script, all inline, so that it opens from disk.
import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";

const [moduleScript, output] = process.argv.slice(2);
if (!moduleScript || !output) {
  console.error("usage: node build.mjs MODULE.js OUTPUT.html");
  process.exit(2);
}
const bundle = await build({
  entryPoints: ["src/main.ts"],
  bundle: true,
  minify: true,
  format: "iife",
  target: "es2020",
  write: false,
});
// A "</script" inside a script would end it early.
const inline = (text) => text.replaceAll("</script", "<\\/script");
const page = readFileSync("src/page.html", "utf8")
  .replace("/*STYLE*/", () => readFileSync("src/page.css", "utf8"))
  .replace("/*MODULE*/", () => inline(readFileSync(moduleScript, "utf8")))
  .replace("/*SCRIPT*/", () => inline(bundle.outputFiles[0].text));
writeFileSync(output, page);
