// The web build's tests in headless Chromium (SwiftShader's WebGL2) against a loopback
// server of the page. The game's state is read from the page (Module.state(), JSON), not
// from pixels, wherever it can be:
//   - HttpClient's cases over the browser's fetch (web/tests/http_probe.cpp's page), and
//     that page asks the server for nothing it did not mean to;
//   - stored data in one browser profile: a run stores, a second tab is refused, the store
//     reaches IndexedDB, and coins and best score set in it survive a reload;
//   - a fresh profile without --offline: consent and the menu are touched through, the ad
//     documents come from the page's own origin, PLAY starts a run, and a touch swipe
//     changes lane once (not twice, as the touch's mouse copy would make it);
//   - per page size: the start screen draws (more than one colour) and how soon, and a run
//     the autoplay bot plays for 30 s of game time, with its frame rate.
// Each step ends with one line; a failure names the step and why, and the browser is
// closed on every way out (a step that hangs fails at its time-out, the whole at DEADLINE).
//   node web/tests/smoke.mjs PAGE_FOLDER OUT_FOLDER [WIDTHxHEIGHT ...]
// playwright-core comes from NODE_PATH (scripts/web installs it).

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
const deadlineSeconds = Number(process.env.DEADLINE || 900);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

class StepFailure extends Error {}
const fail = (why) => { throw new StepFailure(why); };

// Runs one named step within seconds; prints "web: NAME: WHAT" with what it returned.
async function step(name, seconds, work) {
  const started = Date.now();
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new StepFailure(`not done within ${seconds} s`)), seconds * 1000);
  });
  try {
    const what = await Promise.race([work(), late]);
    console.log(`web: ${name}: ${what} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    const why = String(error instanceof StepFailure ? error.message : error.stack || error).split("\n")[0];
    error.step = name;
    error.message = why;
    throw error;
  } finally {
    clearTimeout(timer);
  }
}

// The answers web/tests/http_probe.cpp asks for, and its page.
const probeAnswers = {
  "/probe/hello": (res) => res.end("hello"),
  "/probe/big": (res) => res.end(Buffer.alloc(64 * 1024, 120)),
  "/probe/slow": (res) => setTimeout(() => res.end("late"), 1500),
  "/probe/": (res) => res.end('<!doctype html><meta charset="utf-8"><script src="http_probe.js"></script>'),
};
const probeAsks = new Set([...Object.keys(probeAnswers), "/probe/missing", "/probe/http_probe.js", "/probe/http_probe.wasm"]);

// Every request's path and status, in order.
const served = [];

function serve(folder, probeFolder) {
  const server = createServer(async (req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    res.on("finish", () => served.push({ path, status: res.statusCode }));
    if (probeAnswers[path]) return probeAnswers[path](res);
    let base = folder, file = path;
    if (path.startsWith("/probe/")) [base, file] = [probeFolder, path.slice("/probe".length)];
    if (file.endsWith("/")) file += "index.html";
    try {
      const body = await readFile(join(base, file));
      res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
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

// A page whose errors are kept; console errors matching tolerated are not errors.
async function openPage(context, tolerated = []) {
  const page = await context.newPage();
  page.problems = [];
  page.on("console", (m) => {
    if (process.env.SMOKE_LOG) console.log(`page: ${m.text()}`);
    const error = m.type() === "error" || m.text().startsWith("[.WebGL-");
    if (error && !tolerated.some((t) => t.test(m.text()))) page.problems.push(m.text());
  });
  page.on("pageerror", (e) => page.problems.push(String(e)));
  page.on("crash", () => page.problems.push("the page crashed"));
  return page;
}

function noProblems(page) {
  if (page.problems.length > 0) fail(`the page reported: ${page.problems[0]}`);
}

const state = (page) => page.evaluate(() => (window.Module && Module.state ? Module.state() : null));

// Polls the game's state until test(state) holds; fails with what it last saw.
async function until(page, what, seconds, test) {
  const started = Date.now();
  let last = null;
  while (Date.now() - started < seconds * 1000) {
    noProblems(page);
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(100);
  }
  const seen = last ? `scene ${last.scene}, playing ${last.playing}, lane ${last.lane}, time ${last.time?.toFixed(1)}` : "no state";
  return fail(`${what} did not happen within ${seconds} s (${seen})`);
}

// Frames the game ran per second of wall time, over seconds.
async function gameFramesPerSecond(page, seconds) {
  const from = await state(page), started = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const to = await state(page);
  return (to.frame - from.frame) / ((Date.now() - started) / 1000);
}

// A finger over the DevTools protocol, which the page gets as touch events (SDL: fingers).
async function touch(page, cdp, points) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const at = ([x, y]) => ({ x: x / ratio, y: y / ratio });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(points[0])] });
  for (const p of points.slice(1)) {
    await page.waitForTimeout(16);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(p)] });
  }
  await page.waitForTimeout(16);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function tap(page, cdp, name) {
  const s = await until(page, `${name} showing`, 120, (s) => s.ui[name]);
  const r = s.ui[name];
  const centre = [r.x + r.width / 2, r.y + r.height / 2];
  await touch(page, cdp, [centre]);
}

// What stands over a first launch's menu (the welcome gift, the rating, the daily reward...)
// is touched away, as a player would; the names touched.
async function toTheMenu(page, cdp) {
  const onward = ["testadclose", "tabtabcontinued", "closebox", "GetReward", "ratelater", "closedaily", "closegift"];
  const taken = [];
  const started = Date.now();
  while (Date.now() - started < 180000) {
    const s = await until(page, "the menu", 120, (s) => s.ui.startbutton);
    const over = onward.find((name) => s.ui[name]);
    if (!over) {
      await page.waitForTimeout(1500);  // one more may still come up
      const again = await state(page);
      if (!onward.some((name) => again.ui[name])) return taken;
      continue;
    }
    await tap(page, cdp, over);
    taken.push(over);
    await page.waitForTimeout(800);
  }
  return fail(`the menu stayed covered (${taken.join(", ")} touched)`);
}

// A swipe from the canvas's centre, 220 drawable pixels sideways in four moves.
async function swipe(page, cdp, direction) {
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const [x, y] = [size[0] / 2, size[1] / 2];
  await touch(page, cdp, [[x, y], ...[1, 2, 3, 4].map((i) => [x + direction * 55 * i, y])]);
}

// The page's settings.db as the game left it, copied out: its path.
async function copyStore(page, name) {
  const bytes = await page.evaluate(() => Array.from(Module.FS.readFile("/data/settings.db")));
  const file = join(outFolder, `smoke-${name}-settings.db`);
  await writeFile(file, Buffer.from(bytes));
  return file;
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

const started = (page) => page.waitForFunction(() => window.Module && Module.storedAtStart && Module.calledRun && Module.state,
                                                 null, { timeout: 60000 });
const written = (page) => page.waitForFunction(() => Module.storedFilesWritten(), null, { timeout: 30000 });

async function httpInThePage(browser, url) {
  const page = await openPage(browser, [/Failed to load resource/]);
  const lines = [];
  const finished = new Promise((done) => page.on("console", (m) => {
    if (!m.text().startsWith("http: ")) return;
    lines.push(m.text());
    if (m.text() === "http: done") done();
  }));
  await page.goto(`${url}probe/`);
  await finished;
  await page.waitForTimeout(2000);  // the cancelled request's answer, after 1.5 s
  await page.close();
  const failed = lines.find((l) => l.includes("FAILED"));
  if (failed) fail(failed);
  const strange = served.find((s) => s.path.startsWith("/probe/") && !probeAsks.has(s.path));
  if (strange) fail(`the page asked for ${strange.path}, which no case names`);
  return `${lines.length - 1} cases passed`;
}

async function storedAcrossReload(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  try {
    const page = await openPage(context);
    await step("a run stores its data", 120, async () => {
      await page.goto(`${url}?arg=--offline&arg=--bench&arg=600&arg=--scene&arg=mainlv`);
      await started(page);
      const atStart = await page.evaluate(() => Module.storedAtStart);
      if (atStart.length > 0) fail(`a fresh profile already held ${atStart.join(" ")}`);
      await until(page, "a run of 5 s", 60, (s) => s.playing && s.time > 5);
      await written(page);
      return "the bot played 5 s";
    });
    await step("a second tab is refused", 60, async () => {
      const second = await openPage(context);
      await second.goto(url);
      const refusal = await second.waitForFunction(() => {
        const m = document.getElementById("message");
        return !m.hidden && m.textContent;
      }, null, { timeout: 30000 }).then((h) => h.jsonValue(), () => null);
      const secondStarted = await second.evaluate(() => Boolean(window.Module && Module.calledRun));
      await second.close();
      if (!refusal) fail("the second tab showed no message");
      if (secondStarted) fail("the second tab started the program");
      return refusal;
    });
    await step("the store reaches IndexedDB", 90, async () => {
      await page.goto(`${url}?arg=--offline`);
      await started(page);
      const kept = await page.evaluate(() => Module.storedAtStart);
      if (!kept.includes("settings.db")) fail(`after a run IndexedDB held ${JSON.stringify(kept)}`);
      return kept.join(" ");
    });
    await step("coins and best score survive a reload", 120, async () => {
      // The best score is "coinmuving".
      const wanted = { coin: 1234, coinmuving: 4321 };
      await storeInts(page, await copyStore(page, "played"), wanted);
      await written(page);
      await page.goto(`${url}?arg=--offline`);
      await started(page);
      const s = await state(page);
      if (s.coins !== wanted.coin || s.best !== wanted.coinmuving)
        fail(`after the reload the game has ${s.coins} coins and best ${s.best}, not ${wanted.coin} and ${wanted.coinmuving}`);
      noProblems(page);
      return `${s.coins} coins, best ${s.best}`;
    });
  } finally {
    await context.close();
  }
}

// A first launch as a player's: consent and the menu by touch, the documents from the
// page's origin, PLAY by touch, then a swipe each way.
async function firstLaunchByTouch(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  try {
    // The house ads' pictures are served nowhere.
    const page = await openPage(context, [/Failed to load resource: the server responded with a status of 404/]);
    const asked = [];
    page.on("request", (r) => asked.push(r.url()));
    const cdp = await context.newCDPSession(page);
    // Online, the boot's splash and home ad take about a minute.
    await step("consent, then the menu", 300, async () => {
      await page.goto(url);
      await started(page);
      await tap(page, cdp, "consentok");
      const taken = await toTheMenu(page, cdp);
      await writeFile(join(outFolder, "smoke-menu-390x844.png"), await page.screenshot());
      return `${taken.join(", ") || "nothing"} touched on the way, smoke-menu-390x844.png`;
    });
    await step("the ad documents come from the page's origin", 90, async () => {
      const got = () => served.filter((s) => s.path.startsWith("/adconfig/") && s.path.endsWith(".txt") && s.status === 200);
      while (got().length === 0) {
        noProblems(page);
        await page.waitForTimeout(200);
      }
      const elsewhere = asked.find((a) => !a.startsWith(url));
      if (elsewhere) fail(`the page asked ${elsewhere}`);
      if (!served.some((s) => s.path === "/adconfig/probe" && s.status === 200)) fail("the connectivity probe was not asked");
      return got().map((s) => s.path).join(" ") + ", /adconfig/probe";
    });
    await step("PLAY starts a run", 90, async () => {
      await tap(page, cdp, "startbutton");
      const s = await until(page, "a run past the start line", 60, (s) => s.playing && s.z > 3);
      return `the runner in lane ${s.lane}`;
    });
    await step("a touch swipe changes lane once", 60, async () => {
      const from = (await state(page)).lane;
      const moves = [];
      for (const direction of [1, -1]) {
        const wanted = from + (direction > 0 ? 1 : 0);
        await swipe(page, cdp, direction);
        await until(page, `lane ${wanted} after a swipe`, 10, (s) => s.lane === wanted);
        await page.waitForTimeout(700);  // a second count would have moved it on by now
        const s = await state(page);
        if (!s.playing) fail("the runner crashed during the swipes");
        if (s.lane !== wanted) fail(`one swipe moved the runner from lane ${from} to ${s.lane}`);
        moves.push(s.lane);
      }
      return `lane ${from} -> ${moves.join(" -> ")}`;
    });
  } finally {
    await context.close();
  }
}

// The start screen draws and how soon; then a run the bot plays for 30 s of game time.
async function drawsAtSize(browser, url, width, height) {
  const context = await browser.newContext({ viewport: { width, height } });
  try {
    await step(`the start screen draws at ${width}x${height}`, 90, async () => {
      const page = await openPage(context);
      const asked = Date.now();
      await page.goto(`${url}?arg=--offline`);
      let firstFrame = null;
      while (firstFrame === null) {
        noProblems(page);
        if (colours(await page.screenshot()) > 1) firstFrame = (Date.now() - asked) / 1000;
        else await page.waitForTimeout(50);
      }
      await page.waitForTimeout(3000);
      await writeFile(join(outFolder, `smoke-start-${width}x${height}.png`), await page.screenshot());
      const fps = await gameFramesPerSecond(page, 5);
      noProblems(page);
      await page.close();
      return `first frame ${firstFrame.toFixed(2)} s after the request, ${fps.toFixed(1)} frames per second`;
    });
    await step(`a run the bot plays for 30 s at ${width}x${height}`, 240, async () => {
      const page = await openPage(context);
      // The bench's bot plays; its report needs a program that ends, which a page never is.
      await page.goto(`${url}?arg=--offline&arg=--bench&arg=600&arg=--scene&arg=mainlv`);
      await started(page);
      await until(page, "a run under way", 60, (s) => s.playing);
      const fps = await gameFramesPerSecond(page, 5);
      const s = await until(page, "30 s of game time", 180, (s) => s.time >= 30);
      await writeFile(join(outFolder, `smoke-run-${width}x${height}.png`), await page.screenshot());
      const webgl = await page.evaluate(() => document.createElement("canvas").getContext("webgl2").getParameter(WebGL2RenderingContext.VERSION));
      noProblems(page);
      await page.close();
      return `${fps.toFixed(1)} frames per second in the run, ${s.time.toFixed(0)} s of game time, ${webgl}`;
    });
  } finally {
    await context.close();
  }
}

let browser = null, server = null, status = 0;
const deadline = setTimeout(() => {
  console.log(`web: the tests failed: not done within ${deadlineSeconds} s`);
  if (browser) browser.close().catch(() => {});
  process.exit(1);
}, deadlineSeconds * 1000);
try {
  server = await serve(pageFolder, join(outFolder, "probe"));
  const url = `http://127.0.0.1:${server.address().port}/`;
  await step("Chromium starts", 60, async () => {
    browser = await chromium.launch({
      executablePath: browserPath,
      args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
             "--disable-component-update", "--no-first-run", "--disable-sync"],
    });
    return browser.version();
  });
  await step("http in the page", 60, () => httpInThePage(browser, url));
  await storedAcrossReload(browser, url);
  await firstLaunchByTouch(browser, url);
  for (const size of sizes.length ? sizes : ["390x844"]) {
    const [width, height] = size.split("x").map(Number);
    await drawsAtSize(browser, url, width, height);
  }
} catch (error) {
  console.log(`web: ${error.step || "the tests"} failed: ${error.message}`);
  status = 1;
} finally {
  clearTimeout(deadline);
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
}
process.exit(status);
