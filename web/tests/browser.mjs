// Debian's chromium, headless and with a fresh profile, opening the built page from disk.
import puppeteer from "puppeteer-core";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const root = resolve(import.meta.dirname, "../..");
export const pagePath = process.env.FLOWSIZER_PAGE ?? join(root, "build/web/flowsizer.html");
export const cliPath = process.env.FLOWSIZER_CLI ?? join(root, "build/test/src/cli/flowsizer-cli");
export const catalogues = join(root, "data");

export async function openPage({ scale = 1, width = 1400, height = 700 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "flowsizer-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      `--user-data-dir=${profile}`,
    ],
  });
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  await page.goto(`file://${pagePath}`);
  await page.waitForSelector("body[data-ready='1']", { timeout: 60000 });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, page, errors, close };
}

// The command line's form steps, with the comma as the decimal separator as in a Russian
// desktop; its printed state as lines.
export function cli(steps) {
  const output = execFileSync(cliPath, ["form", "--dir", catalogues, "--settings",
    join(mkdtempSync(join(tmpdir(), "flowsizer-cli-")), "settings.ini"), ...steps], {
    encoding: "utf8",
    env: { ...process.env, LANG: "ru_RU.UTF-8", LC_ALL: "ru_RU.UTF-8" },
  });
  return output.split("\n");
}
