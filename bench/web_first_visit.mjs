// Where a first visit's time goes, over the same slow link as bench/web_figures.mjs: for each
// response its request, first byte and last byte as the server sent them, and in the page the
// moments the WebAssembly was compiled, the runtime started and the first frame came.
//
// usage: node bench/web_first_visit.mjs SITE_DIR MARK [RUNS]
//   MARK: the performance mark of the first frame (partners-first-frame, bare-first-frame)
// For example, after bench/web_figures.sh (which builds the bare program into build-web/bench-bare
// and puts puppeteer-core in tests/web):
//   node bench/web_first_visit.mjs build-web/site partners-first-frame 3
//   node bench/web_first_visit.mjs build-web/bench-bare bare-first-frame 3
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium } from '../tests/web/chromium.mjs';

const [siteDir, markName, runsArg = '1'] = process.argv.slice(2);
if (!siteDir || !markName || !(Number(runsArg) > 0)) {
  console.error('usage: node bench/web_first_visit.mjs SITE_DIR MARK [RUNS]');
  process.exit(2);
}
if (!fs.existsSync(path.join(siteDir, 'index.html'))) {
  console.error(`web_first_visit.mjs: no page in ${siteDir}; build it first`);
  process.exit(1);
}
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const LATENCY_MS = 150;
const BYTES_PER_SECOND = 200000;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json' };

const files = new Map();
for (const name of fs.readdirSync(siteDir)) {
  const file = path.join(siteDir, name);
  if (fs.statSync(file).isFile()) {
    files.set(name, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  }
}

let log = [];
let origin = 0;
let pipeFreeAt = 0;
const at = () => performance.now() - origin;
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname.slice(1)) ||
    'index.html';
  const body = files.get(name);
  const entry = { name, bytes: body ? body.length : 0, asked: at() };
  log.push(entry);
  if (!body) {
    response.writeHead(404).end();
    return;
  }
  setTimeout(() => {
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] ||
      'application/octet-stream', 'Content-Encoding': 'gzip', 'Content-Length': body.length,
    'Cache-Control': 'max-age=3600' });
    let sent = 0;
    const next = () => {
      if (sent >= body.length) {
        entry.last = at();
        response.end();
        return;
      }
      const part = body.subarray(sent, sent + 16384);
      sent += part.length;
      const now = performance.now();
      pipeFreeAt = Math.max(pipeFreeAt, now) + part.length / BYTES_PER_SECOND * 1000;
      setTimeout(() => {
        entry.first ??= at();
        response.write(part);
        next();
      }, pipeFreeAt - now);
    };
    next();
  }, LATENCY_MS);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

// The runtime's steps, marked from the page's first script on.
function markSteps() {
  const mark = (name) => performance.mark(name);
  for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => {
      mark(`wasm ${name} called`);
      return original.apply(WebAssembly, args).then((result) => {
        mark(`wasm ${name} done`);
        return result;
      });
    };
  }
  const open = indexedDB.open.bind(indexedDB);
  indexedDB.open = (...args) => {
    mark('indexedDB opened');
    const request = open(...args);
    request.addEventListener('success', () => mark('indexedDB open'));
    return request;
  };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    mark(`canvas context ${args[0]} asked`);
    const context = getContext.apply(this, args);
    mark(`canvas context ${args[0]} made`);
    return context;
  };
  const frame = window.requestAnimationFrame.bind(window);
  let frames = 0;
  window.requestAnimationFrame = (callback) => frame((t) => {
    if (++frames <= 3) {
      mark(`animation frame ${frames}`);
    }
    callback(t);
    if (frames <= 3) {
      mark(`animation frame ${frames} done`);
    }
  });
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (module === value) {
        return;
      }
      module = value;
      const initialized = module.onRuntimeInitialized;
      module.onRuntimeInitialized = () => {
        mark('runtime ready, main next');
        initialized?.();
      };
    },
  });
}

const browser = await launchChromium();
try {
  for (let run = 0; run < Number(runsArg); ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    await page.evaluateOnNewDocument(markSteps);
    log = [];
    pipeFreeAt = 0;
    origin = performance.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0,
      { timeout: 120000 }, markName).catch(() => {
      throw new Error(`the page made no mark ${markName} within 120 s`);
    });
    // The page's clock starts at its navigation, a little after the server's origin.
    const marks = await page.evaluate(() => [performance.timeOrigin,
      performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])]);
    const shift = marks[0] - (performance.timeOrigin + origin);
    await new Promise((r) => setTimeout(r, 500));
    console.log(`run ${run + 1}: the page's clock starts ${shift.toFixed(0)} ms after the server's`);
    const rows = [...log.map((e) => [e.asked, `${e.name} asked (${e.bytes} B), first byte ` +
      `${e.first?.toFixed(0)}, last ${e.last?.toFixed(0)}`]),
    ...marks[1].map(([name, t]) => [t + shift, name])].sort((a, b) => a[0] - b[0]);
    for (const [t, what] of rows) {
      console.log(`${t.toFixed(0).padStart(6)} ms  ${what}`);
    }
    await context.close();
  }
} catch (error) {
  console.error(`web_first_visit.mjs: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
