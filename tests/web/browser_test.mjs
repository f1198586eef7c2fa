// Plays the web build in Debian's chromium at a phone's size, with touch: signs in by a tap,
// reaches the lobby, starts zone C, lets the autoplay player win it, reloads the page and finds
// the coins kept in the browser's storage. Screenshots go to build-web/screenshots/.
// Every step waits for the state it needs (an element a tap can reach, a battle second, a saved
// file), never for a fixed time, so a slow or busy machine only makes it take longer.
// Run by scripts/test-web: node --test tests/web/browser_test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdirSync, readFileSync } from "node:fs";
import { extname, join, normalize, resolve } from "node:path";
import { chromium } from "playwright-core";

const root = resolve(new URL("../..", import.meta.url).pathname);
const site = join(root, "build-web", "app");
const shots = join(root, "build-web", "screenshots");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// Serves the page's folder on the loopback address; only files inside it.
function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(site, path === "/" ? "index.html" : path);
    if (!file.startsWith(site)) return response.writeHead(403).end();
    try {
      const body = readFileSync(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

const browserPath = process.env.ZD_CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();

// Where a finger taps the named element, once the game shows it (polling the game).
async function pointOf(page, name, seconds) {
  const handle = await page.waitForFunction(
    (n) => (window.Module?.zdRunning && Module.ccall("zd_ui_point", "string", ["string"], [n])) || null, name,
    { timeout: seconds * 1000, polling: 250 });
  const [x, y] = (await handle.jsonValue()).split(",").map(Number);
  return { x, y };
}
async function tap(page, name, seconds = 60) {
  const { x, y } = await pointOf(page, name, seconds);
  await page.touchscreen.tap(x, y);
}
// Waits until no tap can reach the named element (a dialog closed).
const gone = (page, name) =>
  page.waitForFunction((n) => !Module.ccall("zd_ui_point", "string", ["string"], [n]), name, { polling: 250 });
const coinsSaved = (page) =>
  page.evaluate(() => {
    try {
      return JSON.parse(FS.readFile("/data/zone-defence\\信息.json", { encoding: "utf8" }))["存储币"];
    } catch {
      return null;
    }
  });
// Waits until the saves asked for so far are in IndexedDB.
const savesStored = (page) => page.waitForFunction(() => !Module.zdSync || !Module.zdSync.busy, null, { polling: 100 });
const battleReport = async (page) => JSON.parse(await page.evaluate(() => Module.ccall("zd_battle_report", "string", [], [])));
// Waits until the battle clock has reached the second.
const battleSecond = (page, second, seconds) =>
  page.waitForFunction((s) => JSON.parse(Module.ccall("zd_battle_report", "string", [], [])).clockSeconds >= s, second,
                       { timeout: seconds * 1000, polling: 250 });
const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state ?? null);

test("a phone plays zone C to a victory in the browser and keeps its coins across a reload", { timeout: 2_400_000 }, async () => {
  mkdirSync(shots, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: browserPath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 1,
                                               hasTouch: true, isMobile: true });
    // Generous limits for every wait: under a parallel build the page runs many times slower.
    context.setDefaultTimeout(180_000);
    context.setDefaultNavigationTimeout(180_000);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    page.on("console", (m) => { if (process.env.ZD_WEB_LOG) console.log("page:", m.text()); });

    await page.goto(url + "?autoplay");
    await pointOf(page, "登录对话框/面板/登录", 180);
    await page.screenshot({ path: join(shots, "sign-in-412x915.png") });
    // The game opens its sound at the start; a phone's browser holds it until the first tap.
    // Headless chromium lets it play at once, so the test holds it as a phone would.
    await page.waitForFunction(() => Module.SDL2?.audioContext, null, { polling: 100 });
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await audioState(page), "suspended", "no sound before the first tap");
    await tap(page, "登录对话框/面板/登录");
    await pointOf(page, "/Canvas/开始游戏", 120);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { polling: 100 });
    assert.equal(await audioState(page), "running", "the sound plays from the first tap on");
    await page.screenshot({ path: join(shots, "lobby-412x915.png") });

    // The three starting items go on the battle bar, as a new player chooses them.
    for (const item of ["手榴弹", "地雷", "鞭炮"]) {
      await tap(page, `道具格/${item}`);
      await tap(page, "购买/选择");
      await tap(page, "购买/关闭");
      await gone(page, "购买/关闭");
    }
    await page.screenshot({ path: join(shots, "lobby-items-chosen-412x915.png") });
    // The browser's back button closes a dialog, as a phone's back key does.
    await tap(page, "道具格/手榴弹");
    await pointOf(page, "购买/关闭");
    await page.goBack();
    await gone(page, "购买/关闭");
    await tap(page, "/Canvas/开始游戏");
    await tap(page, "关卡/C区");
    await pointOf(page, "投放", 180);
    await tap(page, "顶栏/快进"); // twice the speed: the six minutes play in three
    await battleSecond(page, 40, 300);
    await page.screenshot({ path: join(shots, "zone-C-battle-412x915.png") });

    await pointOf(page, "胜利/面板/返回大厅", 1200);
    await page.screenshot({ path: join(shots, "zone-C-results-412x915.png") });
    const report = await battleReport(page);
    assert.equal(report.zone, "C区");
    assert.ok(report.victorySecond > 0, "the battle ended in a victory");
    assert.ok(report.kills > 0, "the autoplay player killed monsters");
    await tap(page, "胜利/面板/返回大厅");
    await pointOf(page, "/Canvas/开始游戏", 120);
    await savesStored(page);
    const coins = await coinsSaved(page);
    assert.ok(coins > 0, `the battle paid coins (saved: ${coins})`);

    await page.reload();
    await pointOf(page, "/Canvas/开始游戏", 180); // signed in before: straight to the lobby
    assert.equal(await coinsSaved(page), coins, "the coins are kept across a reload");
    await page.screenshot({ path: join(shots, "lobby-after-reload-412x915.png") });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
});
