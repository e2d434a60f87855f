// Smoke check of the web build: serves build/web/web on the loopback address, opens the
// page in headless Chromium (SwiftShader's WebGL2) at a phone's size, waits until the
// canvas shows more than one colour, saves a screenshot and measures the frame rate; then
// the same for a run that the autoplay bot plays (the game scene started alone). First
// it runs web/tests/http_probe.cpp's cases of HttpClient over the browser's fetch; last,
// that the stored data survives a reload and that a second tab is refused.
//   node web/tests/smoke.mjs PAGE_FOLDER OUT_FOLDER [WIDTHxHEIGHT ...]
// playwright-core comes from NODE_PATH (scripts/web smoke installs it).

import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { readFile, writeFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { inflateSync } from "node:zlib";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");

const [pageFolder, outFolder, ...sizes] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM || "/usr/lib/chromium/chromium-headless-shell";
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// The answers web/tests/http_probe.cpp asks for, and its page.
const probeAnswers = {
  "/probe/hello": (res) => res.end("hello"),
  "/probe/big": (res) => res.end(Buffer.alloc(64 * 1024, 120)),
  "/probe/slow": (res) => setTimeout(() => res.end("late"), 1500),
  "/probe/": (res) => res.end('<!doctype html><meta charset="utf-8"><script src="http_probe.js"></script>'),
};

function serve(folder, probeFolder) {
  const server = createServer(async (req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    if (probeAnswers[path]) return probeAnswers[path](res);
    let base = folder;
    if (path.startsWith("/probe/")) [base, path] = [probeFolder, path.slice("/probe".length)];
    if (path.endsWith("/")) path += "index.html";
    try {
      const body = await readFile(join(base, path));
      res.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The distinct colours of a PNG screenshot (8-bit RGB or RGBA, not interlaced), up to a few.
function colours(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), type = png[25];
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), name = png.toString("ascii", at + 4, at + 8);
    if (name === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const previous = Buffer.alloc(stride), row = Buffer.alloc(stride);
  const seen = new Set();
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width && seen.size < 16; x += 7) seen.add(row.readUIntBE(x * channels, 3));
    row.copy(previous);
  }
  return seen.size;
}

function framesPerSecond(page, seconds) {
  return page.evaluate((ms) => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - start < ms) requestAnimationFrame(tick);
      else done(frames / ((performance.now() - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), seconds * 1000);
}

async function visit(browser, url, width, height, name, settleSeconds) {
  const page = await browser.newPage({ viewport: { width, height } });
  const problems = [];
  page.on("console", (m) => {
    if (process.env.SMOKE_LOG) console.log(`page: ${m.text()}`);
    if (m.type() === "error" || m.text().startsWith("[.WebGL-")) problems.push(m.text());
  });
  page.on("pageerror", (e) => problems.push(String(e)));
  const started = Date.now();
  await page.goto(url);
  let firstFrame = null, shot = null;
  while (Date.now() - started < 30000) {
    shot = await page.screenshot();
    if (colours(shot) > 1) { firstFrame = (Date.now() - started) / 1000; break; }
    await page.waitForTimeout(50);
  }
  if (firstFrame === null) {
    console.log(`smoke: ${name} ${width}x${height}: the canvas stayed one colour for 30 s`);
    for (const p of problems) console.log(`smoke:   ${p}`);
    return false;
  }
  await page.waitForTimeout(settleSeconds * 1000);
  const file = join(outFolder, `smoke-${name}-${width}x${height}.png`);
  await writeFile(file, await page.screenshot());
  const fps = await framesPerSecond(page, 5);
  const webgl = await page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl2");
    return gl ? gl.getParameter(gl.VERSION) : "none";
  });
  console.log(`smoke: ${name} ${width}x${height}: first frame ${firstFrame.toFixed(2)} s after the request, ` +
              `${fps.toFixed(1)} frames per second, ${webgl}; ${file}`);
  for (const p of problems) console.log(`smoke:   page error: ${p}`);
  await page.close();
  return problems.length === 0;
}

// HttpClient's cases in a page of their own; true when every one passed.
async function probeHttp(browser, url) {
  const page = await browser.newPage();
  const lines = [];
  const finished = new Promise((done) => page.on("console", (m) => {
    if (!m.text().startsWith("http: ")) return;
    lines.push(m.text());
    if (m.text() === "http: done") done();
  }));
  await page.goto(`${url}probe/`);
  await Promise.race([finished, page.waitForTimeout(30000)]);
  await page.close();
  const failed = lines.filter((l) => l.includes("FAILED"));
  for (const l of failed) console.log(`smoke: ${l}`);
  const passed = lines.length > 1 && lines.at(-1) === "http: done" && failed.length === 0;
  console.log(`smoke: http in the page: ${passed ? `${lines.length - 1} cases passed` : "FAILED"}`);
  return passed;
}

// The page's settings.db as the game left it, read with Python's sqlite3: key -> value.
async function storedSettings(page, name) {
  const bytes = await page.evaluate(() => Array.from(Module.FS.readFile("/data/settings.db")));
  const file = join(outFolder, `smoke-${name}-settings.db`);
  await writeFile(file, Buffer.from(bytes));
  const read = "import json, sqlite3, sys; print(json.dumps(dict(sqlite3.connect(sys.argv[1]).execute('SELECT key, value FROM settings'))))";
  return { file, entries: JSON.parse(execFileSync("python3", ["-c", read, file], { encoding: "utf8" })) };
}

// Sets int keys in a copy of the page's store and puts it back, as if the game had saved them.
async function storeInts(page, file, values) {
  const set = "import json, sqlite3, sys; db = sqlite3.connect(sys.argv[1]); " +
              "db.executemany(\"UPDATE settings SET value = ? WHERE key = ? AND type = 'int'\", " +
              "[(v, k) for k, v in json.loads(sys.argv[2]).items()]); db.commit()";
  execFileSync("python3", ["-c", set, file, JSON.stringify(values)]);
  const bytes = Array.from(await readFile(file));
  await page.evaluate((b) => {
    Module.FS.writeFile("/data/settings.db", new Uint8Array(b));
    Module.storedFilesChanged();
  }, bytes);
}

const waitForStore = (page) => page.waitForFunction(() => window.Module && Module.storedAtStart && Module.calledRun,
                                                      null, { timeout: 30000 });

// In one browser profile: a run is played, and a second tab is refused; after a reload
// IndexedDB holds the game's store; coins and best score are set in it, written through,
// and after another reload (the menu) the store the game opened holds them. True when so.
async function storedAcrossReload(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const problems = [];
  const fail = (what) => { console.log(`smoke: stored data: ${what}`); return false; };
  try {
    const page = await context.newPage();
    page.on("pageerror", (e) => problems.push(String(e)));
    page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
    await page.goto(`${url}?arg=--offline&arg=--bench&arg=600&arg=--scene&arg=mainlv`);
    await waitForStore(page);
    if ((await page.evaluate(() => Module.storedAtStart)).length > 0) return fail("a fresh profile already held files");
    await page.waitForTimeout(5000);

    const second = await context.newPage();
    await second.goto(url);
    const refusal = await second.waitForFunction(() => {
      const m = document.getElementById("message");
      return !m.hidden && m.textContent;
    }, null, { timeout: 10000 }).then((h) => h.jsonValue(), () => null);
    const secondStarted = await second.evaluate(() => Boolean(window.Module && Module.calledRun));
    await second.close();
    if (!refusal || secondStarted) return fail("a second tab was not refused");
    console.log(`smoke: a second tab says: ${refusal}`);

    // The game's own commits reach IndexedDB.
    await page.waitForFunction(() => Module.storedFilesWritten(), null, { timeout: 10000 });
    await page.goto(`${url}?arg=--offline`);
    await waitForStore(page);
    const keptByGame = await page.evaluate(() => Module.storedAtStart);
    if (!keptByGame.includes("settings.db")) return fail(`after a run IndexedDB held ${JSON.stringify(keptByGame)}`);

    // The best score is "coinmuving".
    const wanted = { coin: 1234, coinmuving: 4321 };
    const played = await storedSettings(page, "played");
    await storeInts(page, played.file, wanted);
    await page.waitForFunction(() => Module.storedFilesWritten(), null, { timeout: 10000 });
    await page.goto(`${url}?arg=--offline`);
    await waitForStore(page);
    const atStart = await page.evaluate(() => Module.storedAtStart);
    if (!atStart.includes("settings.db")) return fail(`the reload found ${JSON.stringify(atStart)} in IndexedDB`);
    await page.waitForTimeout(1000);
    const after = (await storedSettings(page, "reloaded")).entries;
    const kept = Object.entries(wanted).map(([key, value]) => [key, value, after[key]]);
    console.log(`smoke: stored data: ${kept.map(([k, v, a]) => `${k} ${v} -> ${a}`).join(", ")} across a reload; ` +
                `in IndexedDB at the start: ${atStart.join(" ")}`);
    if (kept.some(([, v, a]) => v !== a)) return fail("a value did not survive the reload");
    for (const p of problems) console.log(`smoke:   page error: ${p}`);
    return problems.length === 0;
  } finally {
    await context.close();
  }
}

const server = await serve(pageFolder, join(outFolder, "probe"));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: browserPath,
  args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
         "--disable-component-update", "--no-first-run", "--disable-sync"],
});
let ok = true;
try {
  ok = await probeHttp(browser, url);
  ok = (await storedAcrossReload(browser, url)) && ok;
  for (const size of sizes.length ? sizes : ["390x844"]) {
    const [width, height] = size.split("x").map(Number);
    // Offline: nothing is downloaded, so no failed request reads as a page error.
    ok = (await visit(browser, `${url}?arg=--offline`, width, height, "start", 3)) && ok;
    // The bench's bot plays; its report needs a program that ends, which a page never is.
    ok = (await visit(browser, `${url}?arg=--offline&arg=--bench&arg=600&arg=--scene&arg=mainlv`, width, height, "run",
                      12)) && ok;
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(ok ? 0 : 1);
