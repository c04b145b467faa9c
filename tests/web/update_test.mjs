// The browser test of a new build replacing the one a player has: a build is served and loaded,
// then another (its program and its script carry another marker) and the page is loaded again:
// it offers the new version, a touch on the offer runs it, and it runs with the network cut too.
// A third build whose program arrives cut short is never installed nor cached: the page keeps
// the build it has, online and offline, and a first visit to the cut build says in plain words
// that the game could not be loaded, and caches nothing.
//
// The server here answers every file with a day's max-age, as a CDN would, so that the browser's
// HTTP cache holds the old build's files when the new one is fetched.
//
// usage: node update_test.mjs SOURCE_DIR SITE_DIR OUTPUT_DIR
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

const [sourceDir, siteDir, outputDir] = process.argv.slice(2);
if (!sourceDir || !siteDir || !outputDir) {
  console.error('usage: node update_test.mjs SOURCE_DIR SITE_DIR OUTPUT_DIR');
  process.exit(2);
}

function fail(message) {
  throw new Error(message);
}

// A build of its own, made from the built site: `marker` in a custom section of the program
// (which the program never reads) and in its script, the worker written again by make_page.py.
function buildMarked(marker) {
  const dir = path.join(outputDir, marker);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.cpSync(siteDir, dir, { recursive: true });
  const name = Buffer.from('partners-marker');
  const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(marker)]);
  if (payload.length > 127) {
    throw new Error('a marker too long for a one-byte section size');
  }
  fs.appendFileSync(path.join(dir, 'partners.wasm'),
    Buffer.concat([Buffer.from([0, payload.length]), payload]));
  fs.appendFileSync(path.join(dir, 'partners.js'), `\nModule.partnersMarker = '${marker}';\n`);
  execFileSync('/usr/bin/python3', [path.join(sourceDir, 'web/make_page.py'), sourceDir, dir],
    { stdio: 'inherit' });
  return dir;
}

const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
// The folder served; null for a network that is down, where every connection is dropped.
let served = null;
const server = http.createServer((request, response) => {
  if (served === null) {
    request.socket.destroy();
    return;
  }
  const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
  const file = path.join(served, path.normalize(name));
  if (!file.startsWith(served) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'max-age=86400',
  });
  response.end(fs.readFileSync(file));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

// What runs: the script's marker, and the custom section of the program the page instantiated.
const NOTE_PROGRAM = () => {
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const real = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
      const result = await real.apply(this, args);
      if (result.module) {
        const sections = WebAssembly.Module.customSections(result.module, 'partners-marker');
        window.partnersProgramMarker =
          sections.length ? new TextDecoder().decode(sections[0]) : 'none';
      }
      return result;
    };
  }
};

async function firstFrame(page, what) {
  await page.waitForFunction(
    () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 60000 })
    .catch(async () => fail(`${what}: no first frame within 60 s (the page says: ` +
      `${await page.evaluate(() => document.getElementById('status').textContent)})`));
}

async function runs(page, marker, what) {
  await firstFrame(page, what);
  const [script, program] = await page.evaluate(
    () => [Module.partnersMarker, window.partnersProgramMarker]);
  if (script !== marker || program !== marker) {
    fail(`${what}: the page runs the script of "${script}" and the program of "${program}", ` +
      `not "${marker}"`);
  }
}

// Every cache of the origin: its name, and the length and SHA-256 of its program.
async function caches(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer))
      .map((b) => b.toString(16).padStart(2, '0')).join('');
    const found = [];
    for (const name of await window.caches.keys()) {
      const hit = await (await window.caches.open(name)).match('partners.wasm');
      const bytes = hit ? await hit.arrayBuffer() : null;
      found.push({ name, length: bytes?.byteLength,
        sha256: bytes ? hex(await crypto.subtle.digest('SHA-256', bytes)) : null });
    }
    return found;
  });
}

async function onlyCacheHolds(page, dir, what) {
  const found = await caches(page);
  const wasm = path.join(dir, 'partners.wasm');
  if (found.length !== 1 || found[0].sha256 !== sha256(wasm)) {
    fail(`${what}: the caches are ${JSON.stringify(found)}, not one holding the program of ` +
      `${path.basename(dir)} (${fs.statSync(wasm).size} bytes)`);
  }
}

async function tapUpdateOffer(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('update').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  const reloaded = page.waitForNavigation({ waitUntil: 'load', timeout: 60000 });
  await page.touchscreen.tap(box.x, box.y);
  await reloaded.catch(() => fail('the tap on the new version\'s offer loaded no page'));
}

const first = buildMarked('first');
const second = buildMarked('second');
const cut = buildMarked('cut');
const cutWasm = path.join(cut, 'partners.wasm');
fs.truncateSync(cutWasm, Math.floor(fs.statSync(cutWasm).size / 2));

const browser = await launchChromium();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true });
  await page.evaluateOnNewDocument(NOTE_PROGRAM);
  page.on('pageerror', (e) => console.warn(`the page threw: ${e.message}`));

  served = first;
  await page.goto(url, { waitUntil: 'load' });
  await runs(page, 'first', 'the first visit');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
    .catch(() => fail('the service worker never took the first build\'s page over'));
  await onlyCacheHolds(page, first, 'the first build cached');

  // The second build served: the page loads from the first build's cache and offers the new one
  // once it has arrived whole.
  served = second;
  await page.reload({ waitUntil: 'load' });
  await runs(page, 'first', 'the reload while the second build arrives');
  await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 60000 })
    .catch(() => fail('the page never offered the second build'));
  await tapUpdateOffer(page);
  await runs(page, 'second', 'the page after the offer was tapped');
  await onlyCacheHolds(page, second, 'the second build cached');
  const offerShown = await page.evaluate(() => !document.getElementById('update').hidden);
  if (offerShown) {
    fail('the new build offers itself again');
  }
  served = null;
  await page.reload({ waitUntil: 'load' });
  await runs(page, 'second', 'the second build offline');

  // A build whose program arrives cut short: the worker that would install it fails, and the
  // page keeps the second build, online and offline.
  served = cut;
  await page.reload({ waitUntil: 'load' });
  await runs(page, 'second', 'the reload while the cut build is served');
  // The reload itself looks for a new worker; one more look is asked for here, to be told
  // how the worker it finds ends.
  const outcome = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const settled = new Promise((resolve) => {
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        const ended = () => {
          if (worker.state !== 'installing') {
            resolve(worker.state);
          }
        };
        worker.addEventListener('statechange', ended);
        ended();
      });
    });
    registration.update().catch(() => {});
    return Promise.race([settled,
      new Promise((resolve) => setTimeout(() => resolve('no new worker within 30 s'), 30000))]);
  });
  if (outcome !== 'redundant') {
    fail(`the worker of the cut build came to "${outcome}", not to nothing`);
  }
  await onlyCacheHolds(page, second, 'after the cut build');
  if (await page.evaluate(() => !document.getElementById('update').hidden)) {
    fail('the page offers the cut build');
  }
  served = null;
  await page.reload({ waitUntil: 'load' });
  await runs(page, 'second', 'offline after the cut build was served');
  served = cut;
  await context.close();
  console.log('update: the second build offered, taken by a touch and run, offline too; ' +
    'the cut build never installed: passed');

  // A first visit to the cut build: the page says so plainly and caches nothing.
  const fresh = await browser.createBrowserContext();
  const visit = await fresh.newPage();
  await visit.goto(url, { waitUntil: 'load' });
  const said = 'The game could not be loaded. Check the connection and reload.';
  await visit.waitForFunction((line) => document.getElementById('status').textContent === line,
    { timeout: 60000 }, said).catch(async () => fail('the first visit to the cut build says "' +
    `${await visit.evaluate(() => document.getElementById('status').textContent)}"`));
  // Longer than the worker would take to install, were it registered.
  await new Promise((r) => setTimeout(r, 2000));
  const cached = await caches(visit);
  const registered = await visit.evaluate(
    async () => (await navigator.serviceWorker.getRegistrations()).length);
  if (cached.length !== 0 || registered !== 0) {
    fail(`the first visit to the cut build left ${cached.length} caches and ${registered} ` +
      'service workers');
  }
  await fresh.close();
  console.log(`update: a first visit to the cut build says "${said}", caches nothing: passed`);
} catch (e) {
  console.error(`update test: ${e.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
