// The browser build's figures, in headless chromium against the page served at loopback:
//   the whole download gzipped (every file the service worker caches),
//   the time from navigation to the first frame, on a first visit (median of RUNS), and
//   the main thread's busy time while the table waits 10 s for the user (DevTools' TaskDuration).
//
// usage: node bench/web_figures.mjs URL SITE_DIR      (bench/web_figures.sh serves and runs it)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium } from '../tests/web/chromium.mjs';

const [url, site] = process.argv.slice(2);
if (!url || !site) {
  console.error('usage: node bench/web_figures.mjs URL SITE_DIR');
  process.exit(2);
}
const RUNS = 11;
const WAIT_SECONDS = 10;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function downloadGzipped() {
  let total = 0;
  for (const name of fs.readdirSync(site)) {
    total += zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
  }
  return total;
}

async function openPage(browser, query = '') {
  // A context of its own is a first visit: no HTTP cache, no service worker yet.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.goto(url + query, { waitUntil: 'load' });
  await page.waitForFunction(
    () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });
  return { context, page };
}

async function firstFrameMs(browser) {
  const { context, page } = await openPage(browser);
  // Marks count from the navigation's start.
  const ms = await page.evaluate(
    () => performance.getEntriesByName('partners-first-frame')[0].startTime);
  await context.close();
  return ms;
}

async function waitFor(page, test, what) {
  const until = Date.now() + 30000;
  for (;;) {
    const s = await page.evaluate(() => window.partnersState());
    if (s && test(s)) {
      return s;
    }
    if (Date.now() > until) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function tap(page, r) {
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

// Play, decline the offer, and let the deal end: the table then waits for your call (the seed
// is fixed, so it is the same moment of the same deal every time).
async function waitingTableBusyShare(browser) {
  const { context, page } = await openPage(browser, '?seed=3');
  const menu = await waitFor(page, (s) => s.tappable.some((t) => t.tag === 'playBtn'), 'Play');
  await tap(page, menu.tappable.find((t) => t.tag === 'playBtn'));
  const offer = await waitFor(page, (s) => s.tappable.some((t) => t.text === 'No thanks'), 'offer');
  await tap(page, offer.tappable.find((t) => t.text === 'No thanks'));
  await waitFor(page, (s) => s.next && s.next.tag !== 'adPanel' && s.idle,
    'the table waiting for you with nothing due');
  // The last sounds play out.
  await new Promise((r) => setTimeout(r, 2000));
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  const started = Date.now();
  await new Promise((r) => setTimeout(r, WAIT_SECONDS * 1000));
  const share = (await busy() - before) / ((Date.now() - started) / 1000);
  await context.close();
  return share;
}

const browser = await launchChromium();
try {
  const bytes = downloadGzipped();
  const firstFrames = [];
  for (let i = 0; i < RUNS; ++i) {
    firstFrames.push(await firstFrameMs(browser));
  }
  const share = await waitingTableBusyShare(browser);
  console.log(`download, every file gzipped: ${(bytes / 1e6).toFixed(3)} MB (goal <= 1.0 MB)`);
  console.log(`navigation to first frame, first visit, median of ${RUNS}: ` +
    `${(median(firstFrames) / 1000).toFixed(3)} s (goal <= 0.5 s; ` +
    `range ${(Math.min(...firstFrames) / 1000).toFixed(3)}-${(Math.max(...firstFrames) / 1000).toFixed(3)} s)`);
  console.log(`main thread busy while the table waits ${WAIT_SECONDS} s: ` +
    `${(share * 100).toFixed(2)} % (goal <= 1 %)`);
} finally {
  await browser.close();
}
