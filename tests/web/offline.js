#!/usr/bin/env node

// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The web app as a parent installs it: the manifest's fields, the service worker in control of
// the page, the rack played to the checkout with the network off (DevTools' offline mode) after
// one visit, the "turn me sideways" picture when the screen is upright, and a second build
// served replacing the cached one.
//
//   node tests/web/offline.js SITE OUTDIR   (SITE: the built page's folder)
//
// It serves SITE itself, on a port of its own, so that "offline" is a server that is gone (as
// well as DevTools' offline mode) and the second build comes from the same address.
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { Browser, Page, sleep, check, MAIN_ARGS, TIMEOUT_MS } = require('./browser.js');

const [site, outDir] = process.argv.slice(2);
const worker = path.join(__dirname, '..', '..', 'packaging', 'web', 'worker.cmake');

function expect(ok, what) { if (!ok) throw new Error(what); }

async function played(page, url, what) {
  await page.navigate(url);
  const code = await page.waitFor('window.toyshopExit', what);
  if (code !== 0) throw new Error(`${what}: the game exited with ${code}:\n  ${page.console.slice(-12).join('\n  ')}`);
}

// A promise's value in the page.
async function awaited(page, expression) {
  const r = await page.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  return r.result.value;
}

// The page's cache names once they are `want` (the worker has filled its cache, taken the page
// and dropped the other caches); what they are after the time is up otherwise.
async function cachesBecome(page, want, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const names = await awaited(page, `caches.keys().then((k) => k.join(' '))`);
    const controlled = await page.eval(`!!(navigator.serviceWorker.controller &&
        navigator.serviceWorker.controller.state === 'activated')`);
    if ((names === want && controlled) || Date.now() > end) return names;
    await sleep(200);
  }
}

// python3's file server on SITE; resolves to a handle to stop it.
function serve(port) {
  return new Promise((resolve, reject) => {
    const proc = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    const seen = (d) => {
      out += d;
      const m = out.match(/port (\d+)/);
      if (m) resolve({ port: Number(m[1]), stop: () => new Promise((r) => { proc.on('exit', r); proc.kill(); }) });
    };
    proc.stdout.on('data', seen);
    proc.stderr.on('data', (d) => { out += d; });
    proc.on('exit', (code) => reject(new Error(`the file server stopped (${code}): ${out}`)));
  });
}

function cacheOfBuild() {
  return fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const CACHE = '([^']+)'/)[1];
}

async function main() {
  let server = await serve(0);
  const port = server.port;
  const base = `http://127.0.0.1:${port}/index.html`;
  const browser = new Browser();
  const page = await Page.open(browser);
  const rack = `${base}?script=rack&${MAIN_ARGS}`;
  const extra = path.join(site, 'e2e', 'second-build.txt');
  try {
    // The first visit plays online and leaves the worker in control with this build's cache.
    await played(page, rack, 'the first visit');
    const first = cacheOfBuild();
    const caches1 = await cachesBecome(page, first, 60000);
    expect(caches1 === first, `the caches are "${caches1}", not this build's ${first}`);
    const script = await page.eval('navigator.serviceWorker.controller.scriptURL');
    expect(script.endsWith('/sw.js'), `the page is controlled by ${script}`);

    // The manifest, as the browser reads it.
    const m = await page.send('Page.getAppManifest');
    expect(!m.errors.length, `the manifest: ${JSON.stringify(m.errors)}`);
    const manifest = JSON.parse(m.data);
    for (const [k, v] of Object.entries({ name: 'Toy Shop', short_name: 'Toy Shop', display: 'fullscreen',
      orientation: 'landscape', theme_color: '#FFD43B', background_color: '#FDF3E1' }))
      expect(manifest[k] === v, `the manifest's ${k} is ${manifest[k]}, not ${v}`);
    for (const size of ['192x192', '512x512']) {
      const icon = manifest.icons.find((i) => i.sizes === size);
      expect(icon && fs.existsSync(path.join(site, icon.src)), `no ${size} icon`);
    }

    // Offline: the page reloads from the worker's cache and the rack plays to the checkout.
    await server.stop();
    server = null;
    await page.send('Network.enable');
    // Nothing from the browser's own HTTP cache either: only what the worker kept.
    await page.send('Network.clearBrowserCache');
    await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    page.console = [];
    await played(page, rack, 'the offline visit');
    console.log('web: offline: the rack played to the checkout from the worker\'s cache');

    // Upright, still offline: the friendly picture instead of a thin band of game.
    await page.send('Emulation.setDeviceMetricsOverride', { width: 600, height: 1000, deviceScaleFactor: 1, mobile: true });
    const turn = await page.waitFor(`(function () {
        const img = document.querySelector('#turn img');
        return getComputedStyle(document.getElementById('turn')).display === 'flex' && img.complete &&
               img.naturalWidth > 0 ? img.naturalWidth : null; })()`, 'the turn-me-sideways picture', 20000);
    expect(turn > 0, 'the picture did not load');
    if (outDir) await page.screenshot(path.join(outDir, 'upright.png'));
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1200, height: 675, deviceScaleFactor: 1, mobile: false });
    const hidden = await page.eval(`getComputedStyle(document.getElementById('turn')).display`);
    expect(hidden === 'none', `held sideways the picture is still shown (${hidden})`);
    check(page, 'the offline visit');

    // A second build served (one more file, so another cache): the next visit takes it and the
    // first build's cache goes.
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    server = await serve(port);
    fs.writeFileSync(extra, '# a second build\n');
    execFileSync('cmake', [`-DSITE=${site}`, '-P', worker]);
    const second = cacheOfBuild();
    expect(second !== first, 'the second build has the first one\'s cache name');
    await page.navigate(`${base}?args=--scene%20Main`);
    const names = await cachesBecome(page, second, 60000);
    expect(names === second, `after a second build the caches are "${names}", not ${second}`);
    const kept = await awaited(page, `caches.open('${second}').then((c) => c.match('e2e/second-build.txt')).then((r) => !!r)`);
    expect(kept === true, 'the second build\'s new file is not in its cache');
    console.log(`web: a second build replaced the cached one (${first} -> ${second})`);
  } finally {
    // The site as it was built.
    fs.rmSync(extra, { force: true });
    execFileSync('cmake', [`-DSITE=${site}`, '-P', worker]);
    await browser.close();
    if (server) await server.stop();
  }
}

const timer = setTimeout(() => { console.error('web: offline: no result in time'); process.exit(1); }, TIMEOUT_MS * 3);
main().then(() => clearTimeout(timer), (e) => {
  clearTimeout(timer);
  console.error(`web: offline: FAILED: ${e.message}`);
  process.exitCode = 1;
});
