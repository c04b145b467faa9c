// The browser build's figures on a phone-class browser, each the game's beside a bare SDL2
// program's, the two taken in turn, medians of RUNS:
//   first and second visit, navigation to the first frame, over a slow link, CPU as it is;
//   the deal's longest frame callback and its 95th percentile, CPU slowed 4 times;
//   the tricks' frame callback 95th percentile, CPU slowed 4 times;
//   the main thread's busy share while the table waits 10 s, CPU slowed 4 times;
//   the bytes a first visit fetches, gzipped;
//   with "Computer players: Strong", over whole hands played by touch at CPU x4: the longest
//   frame callback, and the longest of those in which a computer seat's answer (or the hint)
//   was being worked out, with how many frames did; the same seed's hands with the computer
//   seats' rules ("Classic") for the table's own frames; the bare program's figure beside them
//   is its tricks' longest frame callback.
// The slow link is this script's own server: every response waits 150 ms, then all bytes of
// every response go through one shared pipe of 200,000 bytes a second, gzipped as a server
// would send them. (DevTools' throttling does not reach a service worker's fetches.)
//
// usage: node bench/web_figures.mjs SITE_DIR BARE_DIR RUNS [strong]   (bench/web_figures.sh runs
//        it; "strong" takes the Strong seats' figures alone)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium } from '../tests/web/chromium.mjs';

const [siteDir, bareDir, runsArg, only] = process.argv.slice(2);
if (!siteDir || !bareDir || !(Number(runsArg) > 0) || (only !== undefined && only !== 'strong')) {
  console.error('usage: node bench/web_figures.mjs SITE_DIR BARE_DIR RUNS [strong]');
  process.exit(2);
}
const STRONG_ONLY = only === 'strong';
const RUNS = Number(runsArg);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const LATENCY_MS = 150;
const BYTES_PER_SECOND = 200000;
const SLOWDOWN = 4;
const WAIT_SECONDS = 10;
const STRONG_HANDS = 3;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json' };

// --- the slow link ---------------------------------------------------------------------------
let slow = false;
let pipeFreeAt = 0;

function gzipped(dir) {
  const files = new Map();
  for (const name of fs.readdirSync(dir)) {
    const file = path.join(dir, name);
    if (fs.statSync(file).isFile()) {
      files.set(name, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
    }
  }
  return files;
}

function serve(files) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname.slice(1)) ||
      'index.html';
    const body = files.get(name);
    if (!body) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream',
      'Content-Encoding': 'gzip', 'Content-Length': body.length, 'Cache-Control': 'max-age=3600' };
    if (!slow) {
      response.writeHead(200, headers).end(body);
      return;
    }
    setTimeout(() => {
      response.writeHead(200, headers);
      const chunk = 16384;
      let at = 0;
      const next = () => {
        if (at >= body.length) {
          response.end();
          return;
        }
        const part = body.subarray(at, at + chunk);
        at += part.length;
        // The shared pipe: this chunk leaves once everything queued before it has.
        const now = performance.now();
        pipeFreeAt = Math.max(pipeFreeAt, now) + part.length / BYTES_PER_SECOND * 1000;
        setTimeout(() => {
          response.write(part);
          next();
        }, pipeFreeAt - now);
      };
      next();
    }, LATENCY_MS);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- helpers ---------------------------------------------------------------------------------
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Every frame callback's duration, from the page's first script on.
function timeFrameCallbacks() {
  window.frameCosts = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    const start = performance.now();
    callback(t);
    window.frameCosts.push([start, performance.now() - start]);
  });
}

async function newPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(timeFrameCallbacks);
  const cdp = await page.createCDPSession();
  return { context, page, cdp };
}

async function firstFrameMs(page, url, markName) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0,
    { timeout: 120000 }, markName);
  return page.evaluate((m) => performance.getEntriesByName(m)[0].startTime, markName);
}

async function framesBetween(page, from, to) {
  return page.evaluate((a, b) => window.frameCosts.filter(([t]) => t >= a && t <= b)
    .map(([, d]) => d), from, to);
}

async function busyShare(cdp) {
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  const started = Date.now();
  await sleep(WAIT_SECONDS * 1000);
  return (await busy() - before) / ((Date.now() - started) / 1000);
}

const slowDown = (cdp, rate) => cdp.send('Emulation.setCPUThrottlingRate', { rate });

// --- the game --------------------------------------------------------------------------------
async function gameState(page, test, what, timeout = 120000) {
  const until = Date.now() + timeout;
  for (;;) {
    const s = await page.evaluate(() => window.partnersState());
    if (s && test(s)) {
      return s;
    }
    if (Date.now() > until) {
      throw new Error(`the game: timed out waiting for ${what}`);
    }
    await sleep(50);
  }
}

const tapAt = (page, x, y) => page.touchscreen.tap(x, y);
const tapBox = (page, r) => tapAt(page, r.x + r.width / 2, r.y + r.height / 2);
const now = (page) => page.evaluate(() => performance.now());

// Taps where the built-in player would in the page's state `s`, if anywhere (the offer's panel
// is left alone), and waits for the tap to be taken.
async function tapWhereThePlayerWould(page, s) {
  if (!s.next || s.next.tag === 'adPanel') {
    return;
  }
  await tapAt(page, s.next.x, s.next.y);
  await gameState(page, (t) => !t.next || t.next.x !== s.next.x || t.next.y !== s.next.y ||
    t.next.tag !== s.next.tag, 'the tap taken');
}

async function gameRun(browser, url) {
  const { context, page, cdp } = await newPage(browser);
  slow = true;
  const first = await firstFrameMs(page, url + '?seed=3', 'partners-first-frame');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 120000 });
  const second = await firstFrameMs(page, url + '?seed=3', 'partners-first-frame');
  slow = false;
  const menu = await gameState(page, (s) => s.tappable.some((t) => t.tag === 'playBtn'), 'Play');
  await tapBox(page, menu.tappable.find((t) => t.tag === 'playBtn'));
  const offer = await gameState(page, (s) => s.tappable.some((t) => t.text === 'No thanks'),
    'the offer');
  // The offer waits while the deck is drawn ahead, as it would for a player reading it: until
  // the page's frames stop, which they do once it is drawn, and a second more.
  await gameState(page, (s) => s.idle, 'the offer with nothing due');
  await page.waitForFunction(() => Module.partnersAsleep === true, { timeout: 120000 });
  await sleep(1000);
  await slowDown(cdp, SLOWDOWN);
  const dealFrom = await now(page);
  await tapBox(page, offer.tappable.find((t) => t.text === 'No thanks'));
  await gameState(page, (s) => s.next && s.next.tag !== 'adPanel', 'the deal dealt');
  const dealTo = await now(page);
  const deal = await framesBetween(page, dealFrom, dealTo);
  // The hand played by touch where the built-in player would tap: its frames are the tricks'.
  const trickFrom = await now(page);
  for (;;) {
    const s = await page.evaluate(() => window.partnersState());
    if (s.next && (s.next.tag === 'loPanel' || s.next.tag === 'goPanel')) {
      break;
    }
    await tapWhereThePlayerWould(page, s);
    await sleep(50);
  }
  const trickTo = await now(page);
  const tricks = await framesBetween(page, trickFrom, trickTo);
  await gameState(page, (s) => s.idle, 'the score sheet with nothing due');
  await sleep(2000);
  const waiting = await busyShare(cdp);
  await context.close();
  return { first, second, dealLongest: Math.max(...deal), dealP95: percentile(deal, 0.95),
    trickP95: percentile(tricks, 0.95), waiting };
}

// The table with Strong computer seats, chosen on the Settings screen as a player would, and
// STRONG_HANDS hands played by touch where the built-in player would tap. The frames in which
// the table worked out a computer seat's answer are those the page names (`thought`, the page's
// time at the end of each such frame's step, the latest 32), or none on a build before them.
// With `strong` false, the same hands' seed with the computer seats' rules: the table's own
// frames, with no answer to work out.
async function strongRun(browser, url, strong = true) {
  const { context, page, cdp } = await newPage(browser);
  await page.goto(url + '?seed=3', { waitUntil: 'load' });
  if (strong) {
    const menu = await gameState(page, (s) => s.tappable.some((t) => t.tag === 'settingsBtn'),
      'the menu');
    await tapBox(page, menu.tappable.find((t) => t.tag === 'settingsBtn'));
    const settings = await gameState(page,
      (s) => s.tappable.some((t) => t.tag === 'computersstrong'),
      'the Strong choice on the Settings screen');
    await tapBox(page, settings.tappable.find((t) => t.tag === 'computersstrong'));
    await sleep(500);
    await page.evaluate(() => history.back());
  }
  const again = await gameState(page, (s) => s.tappable.some((t) => t.tag === 'playBtn'), 'Play');
  await tapBox(page, again.tappable.find((t) => t.tag === 'playBtn'));
  const offer = await gameState(page, (s) => s.tappable.some((t) => t.text === 'No thanks'),
    'the offer');
  await gameState(page, (s) => s.idle, 'the offer with nothing due');
  await page.waitForFunction(() => Module.partnersAsleep === true, { timeout: 120000 });
  await slowDown(cdp, SLOWDOWN);
  await tapBox(page, offer.tappable.find((t) => t.text === 'No thanks'));
  await gameState(page, (s) => s.next && s.next.tag !== 'adPanel', 'the deal dealt');
  const from = await now(page);
  const thought = new Set();
  let hands = 0;
  for (;;) {
    const s = await page.evaluate(() => window.partnersState());
    for (const t of s.thought || []) {
      thought.add(t);
    }
    if (s.next && (s.next.tag === 'loPanel' || s.next.tag === 'goPanel')) {
      if (++hands === STRONG_HANDS || s.next.tag === 'goPanel') {
        break;
      }
    }
    await tapWhereThePlayerWould(page, s);
    await sleep(20);
  }
  const to = await now(page);
  const last = await page.evaluate(() => window.partnersState());
  const frames = await page.evaluate((a, b) => window.frameCosts.filter(([t]) => t >= a && t <= b),
    from, to);
  const times = [...thought];
  const thinking = frames.filter(([t, d]) => times.some((at) => at >= t && at <= t + d + 0.5))
    .map(([, d]) => d);
  await context.close();
  // The five longest, each marked when it worked out an answer: where the time goes.
  const longest = frames.map(([t, d]) => [d, times.some((at) => at >= t && at <= t + d + 0.5)])
    .sort((a, b) => b[0] - a[0]).slice(0, 5)
    .map(([d, working]) => `${d.toFixed(1)}${working ? ' (working)' : ''}`);
  console.error(`${strong ? 'Strong' : 'Classic'} seats' longest frame callbacks: ` +
    `${longest.join(', ')} ms`);
  return { handsLongest: Math.max(...frames.map(([, d]) => d)),
    thinkingLongest: thinking.length > 0 ? Math.max(...thinking) : NaN,
    thinkingFrames: thinking.length, frames: frames.length,
    thinkingMs: last.thinkingLongestMs ?? NaN, answersInOneGo: last.answersInOneGo ?? NaN };
}

// --- the bare program ------------------------------------------------------------------------
async function bareRun(browser, url) {
  const { context, page, cdp } = await newPage(browser);
  slow = true;
  const first = await firstFrameMs(page, url, 'bare-first-frame');
  const second = await firstFrameMs(page, url, 'bare-first-frame');
  slow = false;
  await sleep(1000);
  await slowDown(cdp, SLOWDOWN);
  await tapAt(page, PHONE.width / 2, PHONE.height / 2);
  await page.waitForFunction(() => performance.getEntriesByName('bare-done').length > 0,
    { timeout: 120000 });
  const marks = await page.evaluate(() => Object.fromEntries(['bare-deal', 'bare-tricks',
    'bare-done'].map((m) => [m, performance.getEntriesByName(m)[0].startTime])));
  const deal = await framesBetween(page, marks['bare-deal'], marks['bare-tricks']);
  const tricks = await framesBetween(page, marks['bare-tricks'], marks['bare-done']);
  await sleep(2000);
  const waiting = await busyShare(cdp);
  await context.close();
  return { first, second, dealLongest: Math.max(...deal), dealP95: percentile(deal, 0.95),
    trickP95: percentile(tricks, 0.95), trickLongest: Math.max(...tricks), waiting };
}

// --- the run ---------------------------------------------------------------------------------
const gameFiles = gzipped(siteDir);
const bareFiles = gzipped(bareDir);
const gameServer = await serve(gameFiles);
const bareServer = await serve(bareFiles);
const gameUrl = `http://127.0.0.1:${gameServer.address().port}/`;
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;
const browser = await launchChromium();
const results = { game: [], bare: [] };
try {
  for (let i = 0; i < RUNS; ++i) {
    results.game.push(STRONG_ONLY ? {} : await gameRun(browser, gameUrl));
    results.bare.push(await bareRun(browser, bareUrl));
    Object.assign(results.game[i], await strongRun(browser, gameUrl));
    results.game[i].classicLongest = (await strongRun(browser, gameUrl, false)).handsLongest;
    console.error(`run ${i + 1} of ${RUNS}: game ${JSON.stringify(results.game[i])}, ` +
      `bare ${JSON.stringify(results.bare[i])}`);
  }
} finally {
  await browser.close();
  gameServer.close();
  bareServer.close();
}

// Everything the first visit fetches: the game's service worker takes every file of the site.
const sum = (files) => [...files.values()].reduce((n, b) => n + b.length, 0);
const bytes = { game: sum(gameFiles), bare: sum(bareFiles) };
const figure = (name, unit, key, scale, digits) => {
  const g = median(results.game.map((r) => r[key])) * scale;
  const b = median(results.bare.map((r) => r[key])) * scale;
  console.log(`| ${name} | ${g.toFixed(digits)} ${unit} | ${b.toFixed(digits)} ${unit} | ` +
    `${(g / b).toFixed(b > 0 ? 1 : 0)} |`);
};
console.log(`Medians of ${RUNS}, game and bare program taken in turn; CPU x${SLOWDOWN} where said.`);
console.log('| Figure | Game | Bare | Ratio |');
console.log('|---|---|---|---|');
if (!STRONG_ONLY) {
figure('First visit, navigation to the first frame, slow link, CPU x1', 's', 'first', 1e-3, 2);
figure('Second visit, the same', 's', 'second', 1e-3, 2);
figure(`The deal's longest frame callback, CPU x${SLOWDOWN}`, 'ms', 'dealLongest', 1, 1);
figure(`The deal's frame callback p95, CPU x${SLOWDOWN}`, 'ms', 'dealP95', 1, 1);
figure(`The tricks' frame callback p95, CPU x${SLOWDOWN}`, 'ms', 'trickP95', 1, 1);
figure(`Waiting table, main thread busy, CPU x${SLOWDOWN}`, '%', 'waiting', 100, 3);
}
const strongFigure = (name, key) => {
  const g = median(results.game.map((r) => r[key]));
  const b = median(results.bare.map((r) => r.trickLongest));
  console.log(`| ${name} | ${g.toFixed(1)} ms | ${b.toFixed(1)} ms | ${(g / b).toFixed(1)} |`);
};
strongFigure(`Strong seats, ${STRONG_HANDS} hands: the longest frame callback, CPU x${SLOWDOWN}`,
  'handsLongest');
strongFigure(`Strong seats: the longest frame callback while an answer is worked out, ` +
  `CPU x${SLOWDOWN}`, 'thinkingLongest');
strongFigure(`The same seed's ${STRONG_HANDS} hands, Classic seats: the longest frame callback, ` +
  `CPU x${SLOWDOWN}`, 'classicLongest');
console.log(`The longest time a frame spent working out answers, per run: ` +
  `${results.game.map((r) => `${r.thinkingMs.toFixed(1)} ms`).join(', ')}; answers decided in ` +
  `one go when asked: ${results.game.map((r) => r.answersInOneGo).join(', ')}`);
console.log(`Frames in which an answer was worked out, per run: ` +
  `${results.game.map((r) => `${r.thinkingFrames} of ${r.frames}`).join(', ')}`);
if (!STRONG_ONLY) {
  console.log(`| Bytes a first visit fetches, gzip -9 | ${(bytes.game / 1e6).toFixed(3)} MB | ` +
    `${(bytes.bare / 1e6).toFixed(3)} MB | ${(bytes.game / bytes.bare).toFixed(1)} |`);
}
