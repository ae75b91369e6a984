#!/usr/bin/env node

// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Drives headless Chromium over its DevTools protocol (on a pipe: plain node, no packages) to
// test the browser build served on 127.0.0.1.
//
//   node tests/web/browser.js exit URL            the page's game run must exit with 0
//   node tests/web/browser.js drag BASE OUTDIR    real input: five garments dragged into the cart, by finger and mouse
//   node tests/web/browser.js settings BASE       the browser's language is kept, across a reload
//   node tests/web/browser.js first URL [N]       the first frame of N fresh loads of the page (default 3)
//   node tests/web/browser.js cpu BASE SECONDS    the page's CPU (renderer and GPU processes): an empty
//                                                 canvas, the rack waiting, garments dragged into the cart
//
// Every mode fails on a console error, an uncaught exception or a failed request, and prints the
// time from navigation to the first drawn frame when there is one.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const WIDTH = 1200, HEIGHT = 675;  // 16:9, and not the game's default window (see probe)
// The query words that start a page on the main screen, chosen once in tests/web/run.
const MAIN_ARGS = process.env.TOYSHOP_WEB_MAIN_ARGS;
if (!MAIN_ARGS) {
  console.error('web: run browser.js through tests/web/run, which sets TOYSHOP_WEB_MAIN_ARGS');
  process.exit(2);
}
const TIMEOUT_MS = Number(process.env.TOYSHOP_WEB_TIMEOUT || 240) * 1000;

function chromiumPath() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (p && fs.existsSync(p)) return p;
  }
  throw new Error('chromium is not installed (scripts/web installs it)');
}

class Browser {
  constructor(extraArgs = []) {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'toyshop-chromium-'));
    const args = [
      '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--remote-debugging-pipe', `--user-data-dir=${this.profile}`, `--window-size=${WIDTH},${HEIGHT}`,
      '--no-first-run', '--no-default-browser-check', '--mute-audio', '--autoplay-policy=user-gesture-required',
      // No traffic but to the page's own server.
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-pings', '--disable-domain-reliability',
      '--disable-breakpad', '--metrics-recording-only', '--disable-features=Translate,OptimizationHints,MediaRouter',
      ...extraArgs, 'about:blank',
    ];
    // The sandbox cannot start as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    this.proc = spawn(chromiumPath(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.stderr = '';
    this.proc.stderr.on('data', (d) => { this.stderr += d; });
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = '';
    this.proc.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const msg = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (msg.id && this.pending.has(msg.id)) {
          const { resolve, reject } = this.pending.get(msg.id);
          this.pending.delete(msg.id);
          if (msg.error) reject(new Error(JSON.stringify(msg.error)));
          else resolve(msg.result);
        } else if (msg.method) {
          for (const l of this.listeners) l(msg);
        }
      }
    });
    this.exited = new Promise((resolve) => this.proc.on('exit', resolve));
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = { id, method, params };
    if (sessionId) msg.sessionId = sessionId;
    this.proc.stdio[3].write(JSON.stringify(msg) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  async close() {
    try { await Promise.race([this.send('Browser.close'), sleep(3000)]); } catch (e) { /* already gone */ }
    await Promise.race([this.exited, sleep(3000)]);
    if (this.proc.exitCode === null) this.proc.kill('SIGKILL');
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// One page: its console, its errors and a few helpers.
class Page {
  constructor(browser, sessionId) {
    this.b = browser;
    this.session = sessionId;
    this.console = [];  // game output lines
    this.errors = [];
    browser.listeners.push((msg) => {
      if (msg.sessionId !== sessionId) return;
      const p = msg.params;
      if (msg.method === 'Runtime.consoleAPICalled') {
        const text = p.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.console.push(text);
        if (p.type === 'error' || p.type === 'assert') this.errors.push(`console.${p.type}: ${text}`);
        if (process.env.TOYSHOP_WEB_VERBOSE) console.log(`  [page ${p.type}] ${text}`);
      } else if (msg.method === 'Runtime.exceptionThrown') {
        const d = p.exceptionDetails;
        this.errors.push(`exception: ${d.exception ? d.exception.description : d.text}`);
      } else if (msg.method === 'Log.entryAdded' && p.entry.level === 'error') {
        this.errors.push(`browser: ${p.entry.text} ${p.entry.url || ''}`);
      }
    });
  }

  static async open(browser, language = undefined) {
    const { targetInfos } = await browser.send('Target.getTargets');
    let target = targetInfos.find((t) => t.type === 'page');
    if (!target) target = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    const page = new Page(browser, sessionId);
    for (const domain of ['Runtime', 'Log', 'Page']) await page.send(`${domain}.enable`);
    if (language) {
      // What the page reads as the browser's languages (navigator.languages).
      const { userAgent } = await browser.send('Browser.getVersion');
      await page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: language });
    }
    await page.send('Emulation.setDeviceMetricsOverride', { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, mobile: false });
    return page;
  }

  send(method, params) { return this.b.send(method, params, this.session); }

  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    return r.result.value;
  }

  async navigate(url) {
    this.started = Date.now();
    await this.send('Page.navigate', { url });
  }

  // Waits until expression is neither undefined nor null; its value.
  async waitFor(expression, what, timeoutMs = TIMEOUT_MS) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await this.eval(`(function(){ var v = ${expression}; return v === undefined ? null : v; })()`);
      if (v !== null) return v;
      if (this.errors.some((e) => e.startsWith('exception'))) throw new Error(`${what}: the page threw`);
      if (Date.now() > end) throw new Error(`${what}: nothing after ${timeoutMs / 1000} s`);
      await sleep(100);
    }
  }

  async firstFrame() {
    const ms = await this.waitFor('window.toyshopFirstFrame', 'the first frame');
    return ms;
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    if (file) fs.writeFileSync(file, png);
    return decodePng(png);
  }

  touch(type, point) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
  }

  mouse(type, x, y) {
    return this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
  }
}

function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// Enough of PNG for Chromium's screenshots: 8-bit RGB or RGBA, not interlaced.
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('ascii', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG form');
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, px };
}

// The share of pixels inside rect ({x, y, w, h}, top-left origin) that differ clearly.
function changed(a, b, rect) {
  let n = 0, diff = 0;
  for (let y = Math.max(0, Math.floor(rect.y)); y < Math.min(a.height, rect.y + rect.h); y++) {
    for (let x = Math.max(0, Math.floor(rect.x)); x < Math.min(a.width, rect.x + rect.w); x++) {
      const i = (y * a.width + x) * a.channels;
      let d = 0;
      for (let c = 0; c < 3; c++) d += Math.abs(a.px[i + c] - b.px[i + c]);
      n++;
      if (d > 60) diff++;
    }
  }
  return n ? diff / n : 0;
}

// Objects as the game's "dump" scenario command prints them, by path.
function dumped(lines) {
  const objects = {};
  for (const line of lines) {
    if (!line.startsWith('{"components"')) continue;
    try {
      const o = JSON.parse(line);
      objects[o.path] = o;
    } catch (e) { /* another line */ }
  }
  return objects;
}

// A dumped object's screen rectangle (bottom-left origin) as its centre with a top-left origin.
function centre(o) {
  if (!o || !o.screen) throw new Error(`no screen rectangle for ${o ? o.path : 'a missing object'}`);
  const [x, y, w, h] = o.screen;
  return { x: x + w / 2, y: HEIGHT - (y + h / 2), rect: { x, y: HEIGHT - (y + h), w, h } };
}

function check(page, what) {
  if (page.errors.length) throw new Error(`${what}: ${page.errors.length} error(s) in the page:\n  ${page.errors.join('\n  ')}`);
}

async function runExit(browser, url) {
  const page = await Page.open(browser);
  await page.navigate(url);
  const code = await page.waitFor('window.toyshopExit', 'the game run');
  const tail = page.console.slice(-15).join('\n  ');
  if (code !== 0) throw new Error(`the game exited with ${code}; its last lines:\n  ${tail}`);
  check(page, url);
  if (process.env.TOYSHOP_WEB_VERBOSE) console.log(page.console.join("\n"));
  console.log(`web: ${url}: exit 0 in ${((Date.now() - page.started) / 1000).toFixed(1)} s`);
}

// Where the first garment, the cart and the rack's places are at this window size: a headless
// run of the same page prints the scene after the rack has filled.
async function probePlaces(browser, base) {
  const probe = await Page.open(browser);
  await probe.navigate(`${base}?script=probe&${MAIN_ARGS}%20--window%20${WIDTH}x${HEIGHT}`);
  const code = await probe.waitFor('window.toyshopExit', 'the probe run');
  if (code !== 0) throw new Error(`the probe run exited with ${code}`);
  check(probe, 'the probe run');
  const objects = dumped(probe.console);
  const garment = centre(objects['Game/Rack/Items/Clothe1']);
  const cart = centre(objects['Game/Rack/Cart/Front']);
  const places = [1, 2, 3, 4].map((n) => centre(objects[`Game/Rack/Items/Clothe${n}`]).rect);
  const rack = {
    x: Math.min(...places.map((r) => r.x)), y: Math.min(...places.map((r) => r.y)),
    w: Math.max(...places.map((r) => r.x + r.w)) - Math.min(...places.map((r) => r.x)),
    h: Math.max(...places.map((r) => r.y + r.h)) - Math.min(...places.map((r) => r.y)),
  };
  return { garment, cart, rack };
}

// A garment dragged with the mouse from its place into the cart, in 20 steps of 20 ms.
async function mouseDrag(page, garment, cart) {
  const steps = 20;
  const at = (i) => ({ x: garment.x + ((cart.x - garment.x) * i) / steps, y: garment.y + ((cart.y - garment.y) * i) / steps });
  await page.mouse('mouseMoved', garment.x, garment.y);
  await page.mouse('mousePressed', garment.x, garment.y);
  for (let i = 1; i <= steps; i++) {
    await page.mouse('mouseMoved', at(i).x, at(i).y);
    await sleep(20);
  }
  await page.mouse('mouseReleased', cart.x, cart.y);
}

async function runDrag(browser, base, outDir) {
  fs.mkdirSync(outDir, { recursive: true });
  const { garment, cart, rack } = await probePlaces(browser, base);

  // The game itself, played with the mouse.
  const page = await Page.open(browser);
  await page.navigate(`${base}?fresh=${Date.now()}&${MAIN_ARGS}`);
  const firstFrame = await page.firstFrame();
  const started = await page.eval('window.toyshopStarted');
  const downloads = await page.eval("performance.getEntriesByType('resource').filter(e => /toyshop\\.(wasm|data)$/.test(e.name)).map(e => e.name.split('/').pop() + ' ' + Math.round(e.responseEnd)).join(', ')");
  console.log(`web: first frame drawn ${Math.round(firstFrame)} ms after the page began to load ` +
              `(downloads done: ${downloads} ms; the game started at ${Math.round(started)} ms)`);
  await sleep(4000);  // the rack fills its places
  const idleA = await page.screenshot();
  await sleep(1000);
  const before = await page.screenshot(path.join(outDir, 'web-rack-before.png'));
  const idle = changed(idleA, before, cart.rect);

  const audio = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'";
  const audioBefore = await page.eval(audio);

  // Five garments, one after the other from the first place (refilled each time), into the
  // cart: the first with a finger, the others with the mouse. Then the rack celebrates and the
  // checkout takes over the screen.
  for (let n = 0; n < 5; n++) {
    const steps = 20;
    const at = (i) => ({ x: garment.x + ((cart.x - garment.x) * i) / steps, y: garment.y + ((cart.y - garment.y) * i) / steps });
    if (n === 0) {
      await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      await page.touch('touchStart', garment);
      for (let i = 1; i <= steps; i++) {
        await page.touch('touchMove', at(i));
        await sleep(20);
      }
      await page.touch('touchEnd', null);
      await page.send('Emulation.setTouchEmulationEnabled', { enabled: false });
      await sleep(150);  // the garment on its way into the cart, which bounces
      const dropped = await page.screenshot(path.join(outDir, 'web-rack-drop.png'));
      const moved = changed(before, dropped, cart.rect);
      console.log(`web: right after the first garment dropped with a finger the cart changed on ${(100 * moved).toFixed(1)}% ` +
                  `of its pixels (idle: ${(100 * idle).toFixed(1)}%)`);
      if (moved < 0.01 || moved < 4 * idle) throw new Error('the garment dragged with a finger did not land in the cart');
    } else {
      await mouseDrag(page, garment, cart);
    }
    await sleep(1500);  // a new garment comes to the place
  }
  let shown = 0, after = null;
  for (let t = 0; t < 30 && shown < 0.5; t++) {
    await sleep(1000);
    after = await page.screenshot();
    shown = changed(before, after, rack);
  }
  fs.writeFileSync(path.join(outDir, 'web-after-rack.png'), Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
  console.log(`web: after five garments dragged the rack's part of the screen changed on ${(100 * shown).toFixed(1)}%`);
  if (shown < 0.5) throw new Error('five garments dragged into the cart did not lead on to the checkout');
  const audioAfter = await page.eval(audio);
  console.log(`web: sound ${audioBefore} before the first touch, ${audioAfter} after it`);
  if (audioAfter !== 'running') throw new Error(`the sound did not start with the first touch (${audioAfter})`);

  // The canvas follows the page: a 4:3 window.
  await page.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 750, deviceScaleFactor: 1, mobile: false });
  await sleep(1500);
  const size = await page.eval("[Module.canvas.width, Module.canvas.height].join('x')");
  await page.screenshot(path.join(outDir, 'web-checkout-4x3.png'));
  console.log(`web: the page turned 1000x750, the canvas ${size}`);
  if (size !== '1000x750') throw new Error(`the canvas did not follow the page (${size})`);
  check(page, 'the game played with finger and mouse');
  return firstFrame;
}

async function runSettings(browser, base) {
  // The browser speaks Spanish and the game hears it; the first visit writes the settings file
  // (the language), and after a reload the game finds it as it was written, not written again.
  const page = await Page.open(browser, 'es-ES,es');
  await page.navigate(`${base}?${MAIN_ARGS}`);
  await page.firstFrame();
  if (!page.console.some((l) => l.includes('browser: language es')))
    throw new Error(`the game did not hear the browser's language (${await page.eval('navigator.languages.join()')})`);
  await sleep(1500);  // the copy to the page's storage finishes
  const file = "Module.FS.analyzePath('/settings/settings.txt').exists ? " +
    "[Module.FS.readFile('/settings/settings.txt', {encoding: 'utf8'}), Module.FS.stat('/settings/settings.txt').mtime.getTime()] : false";
  const first = await page.eval(file);
  if (!first) throw new Error('the first visit wrote no settings file');
  if (!/^LENGUAGE=\d$/m.test(first[0])) throw new Error(`no language in the settings file:\n${first[0]}`);
  await page.navigate(`${base}?again=1&${MAIN_ARGS}`);
  await page.firstFrame();
  const second = await page.eval(file);
  if (!second) throw new Error('after a reload the settings file is gone');
  if (second[0] !== first[0] || second[1] !== first[1])
    throw new Error(`after a reload the settings were not the kept ones:\n${second[0]}`);
  check(page, 'the settings visits');
  console.log("web: the game hears the browser's language, and its settings survive a reload");
}

// The CPU time of the page's renderer and GPU processes so far, in seconds.
async function pageCpu(browser) {
  const { processInfo } = await browser.send('SystemInfo.getProcessInfo');
  const of = (type) => processInfo.filter((p) => p.type.toLowerCase() === type).reduce((sum, p) => sum + p.cpuTime, 0);
  return { renderer: of('renderer'), gpu: of('gpu') };
}

// Percent of one core the page's processes take while `during` runs: "all (renderer + GPU)".
async function cpuWhile(browser, during) {
  const cpu0 = await pageCpu(browser), t0 = Date.now();
  await during();
  const cpu1 = await pageCpu(browser), s = (Date.now() - t0) / 1000;
  const r = (100 * (cpu1.renderer - cpu0.renderer)) / s, g = (100 * (cpu1.gpu - cpu0.gpu)) / s;
  return `${(r + g).toFixed(1)} (${r.toFixed(1)} + ${g.toFixed(1)})`;
}

async function runFirst(browser, url, times) {
  const page = await Page.open(browser);
  const ms = [];
  for (let i = 0; i < times; i++) {
    await page.navigate(`${url}${url.includes('?') ? '&' : '?'}fresh=${Date.now()}`);
    ms.push(Math.round(await page.firstFrame()));
  }
  check(page, url);
  ms.sort((x, y) => x - y);
  console.log(`web: ${url}: first frame ${ms[Math.floor(ms.length / 2)]} ms after the page began to load ` +
              `(median of ${times} loads: ${ms.join(', ')} ms)`);
}

async function runCpu(browser, base, seconds) {
  const { garment, cart } = await probePlaces(browser, base);
  const page = await Page.open(browser);
  // The empty page: a canvas of the same size, cleared once through WebGL, as an empty window.
  await page.navigate('data:text/html,<body style="margin:0"><canvas id="c"></canvas><script>' +
    'c.width=innerWidth;c.height=innerHeight;var g=c.getContext("webgl");g.clearColor(0,0,0,1);' +
    'g.clear(g.COLOR_BUFFER_BIT);window.toyshopFirstFrame=performance.now()</script></body>');
  await page.firstFrame();
  await sleep(3000);
  const empty = await cpuWhile(browser, () => sleep(seconds * 1000));
  await page.navigate(`${base}?fresh=${Date.now()}&${MAIN_ARGS}`);
  await page.firstFrame();
  await sleep(3000);  // the rack fills its places
  const waiting = await cpuWhile(browser, () => sleep(seconds * 1000));
  const play = await cpuWhile(browser, async () => {
    for (let n = 0; n < 5; n++) {
      await mouseDrag(page, garment, cart);
      await sleep(1500);  // a new garment comes to the place
    }
    await sleep(3000);  // the rack celebrates, the checkout comes in
  });
  check(page, 'the CPU measure');
  console.log(`web: page CPU, % of a core (renderer + GPU process): empty canvas ${empty}, ` +
              `the rack waiting ${waiting}, five garments dragged into the cart ${play}`);
}

async function main() {
  const [mode, a, b] = process.argv.slice(2);
  const browser = new Browser();
  const timer = setTimeout(() => {
    console.error(`web: ${mode}: no result after ${TIMEOUT_MS / 1000 + 60} s`);
    browser.proc.kill('SIGKILL');
    process.exit(1);
  }, TIMEOUT_MS + 60000);
  try {
    if (mode === 'exit') await runExit(browser, a);
    else if (mode === 'drag') await runDrag(browser, a, b || '.');
    else if (mode === 'settings') await runSettings(browser, a);
    else if (mode === 'cpu') await runCpu(browser, a, Number(b) || 10);
    else if (mode === 'first') await runFirst(browser, a, Number(b) || 3);
    else throw new Error(`unknown mode ${mode}`);
  } catch (e) {
    console.error(`web: ${mode}: FAILED: ${e.message}`);
    if (browser.stderr && process.env.TOYSHOP_WEB_VERBOSE) console.error(browser.stderr);
    process.exitCode = 1;
  } finally {
    clearTimeout(timer);
    await browser.close();
  }
}

// tests/web/offline.js drives the same browser.
module.exports = { Browser, Page, sleep, check, MAIN_ARGS, TIMEOUT_MS };
if (require.main === module) main();
