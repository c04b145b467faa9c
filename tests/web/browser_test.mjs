// The browser test of the web build: in Debian's chromium, on phone viewports with touch, the
// page served from the loopback address shows its first frame; the help's "Full guide" opens
// the help page in a new tab within the touch; Play, the declined offer and a whole hand are
// played by touch taps; the dealt table's first frame comes within a frame of the tap, and the
// deal's frames draw no card's picture and ask the page's layout nothing; the picture is the
// table; the page's audio rests while the table waits and wakes for the next sound; the
// browser's Back leaves the help and the table; with the network cut the page reloads from its
// cache and the game starts again; and turning the phone lays the game out again for the
// turned screen. Every rectangle a finger may
// tap, at every moment of the hand, is at least 44 CSS pixels each way. A setting changed is still
// there after a reload. Two tabs keep one writer,
// and a storage quota that refuses every write is said in the game.
//
// usage: node browser_test.mjs URL OUTPUT_DIR      (screenshots are written to OUTPUT_DIR)
import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import { launchChromium } from './chromium.mjs';
import { state, waitForState as waitForStateOf } from './game_state.mjs';

const [url, outputDir] = process.argv.slice(2);
if (!url || !outputDir) {
  console.error('usage: node browser_test.mjs URL OUTPUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outputDir, { recursive: true });

// A seed whose first hand has you play cards (nobody on your team plays alone without you).
const SEED = 3;
const PHONES = [
  { name: 'portrait', width: 390, height: 844 },
  { name: 'landscape', width: 844, height: 390 },
];
// Game time runs in real time here: a hand with its deal, trump making and five tricks.
const HAND_TIMEOUT_MS = 120000;

function fail(phone, message) {
  throw new Error(`${phone.name}: ${message}`);
}

async function waitForFirstFrame(page, phone) {
  try {
    await page.waitForFunction(
      () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });
  } catch {
    const line = await page.evaluate(() => document.getElementById('status').textContent);
    fail(phone, `no first frame within 30 s (the page says: ${line})`);
  }
}

// Waits until `test` holds for the game's state; returns that state.
function waitForState(page, phone, what, test, timeout) {
  return waitForStateOf(page, phone.name, what, test, timeout);
}

// Every rectangle a finger may tap is at least 44 CSS pixels (a phone's points) each way.
const LEAST_TARGET = 44;
function checkFingerSized(phone, s, where) {
  for (const t of s.tappable) {
    // The stage's pixels come back in CSS pixels a third their size: allow their rounding.
    if (t.width < LEAST_TARGET - 0.01 || t.height < LEAST_TARGET - 0.01) {
      fail(phone, `${where}: ${t.tag || `"${t.text}"`} is ${t.width.toFixed(1)}x` +
        `${t.height.toFixed(1)} CSS px, under ${LEAST_TARGET} for a finger`);
    }
  }
}

async function tapCentre(page, r) {
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

async function shoot(page, phone, name) {
  const file = path.join(outputDir, `web_${phone.name}_${name}.png`);
  await page.screenshot({ path: file });
  return PNG.sync.read(fs.readFileSync(file));
}

// A picture of the game: many colours (not one blank fill), and unlike the menu's.
function checkTable(phone, table, menu) {
  const colours = new Set();
  let differing = 0;
  for (let i = 0; i < table.data.length; i += 4) {
    const [r, g, b] = [table.data[i], table.data[i + 1], table.data[i + 2]];
    colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    const d = Math.abs(r - menu.data[i]) + Math.abs(g - menu.data[i + 1]) +
      Math.abs(b - menu.data[i + 2]);
    differing += d > 48 ? 1 : 0;
  }
  const share = differing / (table.data.length / 4);
  if (colours.size < 40) {
    fail(phone, `the table's picture has only ${colours.size} colours: blank?`);
  }
  if (share < 0.05) {
    fail(phone, `the table's picture is ${(share * 100).toFixed(1)} % unlike the menu's`);
  }
}

// "Full guide" opens the help page served beside the game in a new tab, from within the touch
// that asked for it (a browser may allow a new tab nowhere else); Back leaves the help.
async function helpOpensInANewTab(page, phone) {
  const menu = await waitForState(page, phone, 'the menu',
    (s) => s.tappable.some((t) => t.tag === 'helpBtn'));
  await tapCentre(page, menu.tappable.find((t) => t.tag === 'helpBtn'));
  const help = await waitForState(page, phone, 'the help screen',
    (s) => s.screen === 'Help' && s.tappable.some((t) => t.text === 'Full guide'));
  // Which event the page was handling when it opened the tab.
  await page.evaluate(() => {
    const open = window.open;
    window.open = function (...args) {
      window.partnersOpenedIn = window.event ? window.event.type : 'no event';
      return open.apply(this, args);
    };
  });
  const opened = page.browserContext().waitForTarget((t) => t.url().endsWith('/help.html'),
    { timeout: 10000 }).catch(() => fail(phone, '"Full guide" opened no tab with help.html'));
  // The tab opens inside the touch's end, and the browser answers that touch only once the page
  // is in front again: the tap is awaited after the new tab has been looked at and closed.
  const tapped = tapCentre(page, help.tappable.find((t) => t.text === 'Full guide'));
  const guide = await (await opened).page();
  await guide.waitForFunction(() => document.readyState === 'complete');
  const title = await guide.title();
  await guide.close();
  await page.bringToFront();
  await tapped;
  const openedIn = await page.evaluate(() => window.partnersOpenedIn);
  // The events of a touch's end, in which a browser lets a page open a tab.
  if (openedIn !== 'pointerup' && openedIn !== 'touchend') {
    fail(phone, `the guide's tab was opened in "${openedIn}", not within the touch's end`);
  }
  if (!title) {
    fail(phone, 'the guide\'s tab has no title: not the help page?');
  }
  await page.evaluate(() => history.back());
  await waitForState(page, phone, 'the menu after Back from the help', (s) => s.screen === 'Menu');
}

// The deck is drawn while the offer waits, so the tap that declines it is answered at once: the
// dealt table's first frame comes before the page's second animation frame after the touch's
// end (within the touch's own handlers, or the frame after it), and neither it nor the deal's frames
// that follow draw a card's picture, which is what a stall at the deal was. Counted in frames
// and pictures, not milliseconds, which a loaded machine stretches. Nor do the deal's frames ask
// the page's layout for the canvas's size, a layout query in every frame: the game looks it up
// when it changes and at an input.
const DEAL_FRAMES_COUNTED = 30;
async function tableComesWithinAFrameOfTheTap(page, phone, button) {
  // A player reads the offer before declining it: that time draws the deck ahead, and once it
  // is drawn the page's frames stop.
  await waitForState(page, phone, 'the offer with nothing due', (s) => s.idle);
  await page.waitForFunction(() => Module.partnersAsleep === true, { timeout: 60000 })
    .catch(() => fail(phone, 'the page\'s frames never stopped while the offer waited'));
  await page.evaluate((counted) => {
    const seen = { touchAt: null, frames: [], layoutQueries: 0, from: null, to: null };
    window.partnersTap = seen;
    // When the page takes the touch up: a busy machine may hold it in the browser before that.
    window.addEventListener('touchstart', () => {
      seen.touchAt = performance.now();
    }, { capture: true, once: true });
    // The page's frames are counted from the touch's end: a loaded machine may let frames pass
    // between the touch's start and its end, which the test's tool sends one after the other.
    window.addEventListener('touchend', () => {
      const frame = () => {
        seen.frames.push(performance.now());
        if (seen.frames.length < 2) {
          requestAnimationFrame(frame);
        }
      };
      requestAnimationFrame(frame);
    }, { capture: true, once: true });
    // Once the touch's end has been handled, the page's handlers having looked at the layout
    // for it, the test asks the page nothing until the frames are counted.
    window.addEventListener('touchend', () => setTimeout(() => {
      const query = Element.prototype.getBoundingClientRect;
      Element.prototype.getBoundingClientRect = function () {
        seen.layoutQueries += 1;
        return query.call(this);
      };
      seen.from = performance.now();
      let frames = 0;
      const frame = () => {
        if (++frames < counted) {
          requestAnimationFrame(frame);
          return;
        }
        Element.prototype.getBoundingClientRect = query;
        seen.to = performance.now();
      };
      requestAnimationFrame(frame);
    }, 0), { capture: true, once: true });
  }, DEAL_FRAMES_COUNTED);
  const drawnBefore = (await state(page)).cardsDrawnInFrames;
  await tapCentre(page, button);
  await page.waitForFunction(() => window.partnersTap.to !== null, { timeout: 60000 })
    .catch(() => fail(phone, 'the page\'s animation frames stopped after the tap'));
  const seen = await page.evaluate(() => window.partnersTap);
  const after = await waitForState(page, phone, 'a frame after the offer was declined',
    (s) => s.presented.some((t) => t >= seen.touchAt));
  const first = after.presented.findIndex((t) => t >= seen.touchAt);
  if (after.presented[first] >= seen.frames[1]) {
    fail(phone, `the table's first frame after the tap came after the page's second animation ` +
      `frame since the touch's end (${(after.presented[first] - seen.touchAt).toFixed(0)} ms after it)`);
  }
  if (after.cardsDrawnInFrames !== drawnBefore) {
    fail(phone, `the deal's frames drew ${after.cardsDrawnInFrames - drawnBefore} card pictures ` +
      'themselves: they were to be drawn ahead while the offer waited');
  }
  // A slow machine's long frames take the deal in fewer of the game's frames (a frame moves
  // the game on by at most a quarter of a second), but a deal is more than a few.
  const dealFrames = after.presented.filter((t) => t >= seen.from && t <= seen.to).length;
  if (dealFrames < 5) {
    fail(phone, `only ${dealFrames} of the game's frames came in ${DEAL_FRAMES_COUNTED} of the ` +
      'page\'s after the tap: no deal?');
  }
  if (seen.layoutQueries > 0) {
    fail(phone, `the page's layout was asked ${seen.layoutQueries} times in ${dealFrames} ` +
      'frames of the deal with no input');
  }
}

async function audioState(page) {
  return page.evaluate(() => [Boolean(Module.SDL2?.audio), Module.SDL2?.audioContext?.state]);
}

async function playHandByTouch(page, phone) {
  const menu = await waitForState(page, phone, 'the menu',
    (s) => s.screen === 'Menu' && s.tappable.some((t) => t.tag === 'playBtn'));
  const menuPicture = await shoot(page, phone, 'menu');
  checkFingerSized(phone, menu, 'the menu');
  await tapCentre(page, menu.tappable.find((t) => t.tag === 'playBtn'));
  const offer = await waitForState(page, phone, 'the offer at the table',
    (s) => s.screen === 'Game' && s.tappable.some((t) => t.text === 'No thanks'));
  checkFingerSized(phone, offer, 'the offer');
  await tableComesWithinAFrameOfTheTap(page, phone,
    offer.tappable.find((t) => t.text === 'No thanks'));

  // The built-in player says where it would tap; the tap itself is a touch, like a finger's.
  const until = Date.now() + HAND_TIMEOUT_MS;
  let cardsPlayed = 0;
  let taps = 0;
  for (;;) {
    const s = await state(page);
    if (s.screen !== 'Game') {
      fail(phone, `left the table mid-hand, for ${s.screen}`);
    }
    // At every moment of the hand: the cards, the questions, the badges, the sheet.
    checkFingerSized(phone, s, 'the hand');
    if (s.next && (s.next.tag === 'loPanel' || s.next.tag === 'goPanel')) {
      break;
    }
    if (s.next && s.next.tag !== 'adPanel') {
      if (s.next.tag.startsWith('card') && cardsPlayed++ === 0) {
        // The hand in play, for whoever looks at the test's output.
        await shoot(page, phone, 'playing');
      }
      taps += 1;
      await page.touchscreen.tap(s.next.x, s.next.y);
      // The tap is taken at the next frame; asking again before then would tap twice.
      await waitForState(page, phone, 'the tap taken',
        (t) => !t.next || t.next.x !== s.next.x || t.next.y !== s.next.y || t.next.tag !== s.next.tag,
        10000);
    }
    if (Date.now() > until) {
      fail(phone, `the hand did not end within ${HAND_TIMEOUT_MS / 1000} s (${taps} taps)`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  if (cardsPlayed === 0) {
    fail(phone, 'the hand ended without a card of yours played by touch');
  }
  checkTable(phone, await shoot(page, phone, 'hand_over'), menuPicture);
  // The sound: SDL's device is open on the page's audio, which the first touch set going, and
  // which rests while the table waits in silence.
  await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'suspended',
    { timeout: 5000 }).catch(async () => {
    const audio = await audioState(page);
    fail(phone, `the page's audio does not rest while the table waits (device open: ` +
      `${audio[0]}, audio: ${audio[1]})`);
  });
  return { taps, cardsPlayed };
}

// The score sheet is tapped away, as the next hand's deal begins, and the table's Menu button
// takes the browser's Back: it asks "Leave this game?", and Leave is tapped.
async function backLeavesTheTable(page, phone) {
  const sheet = await state(page);
  await page.touchscreen.tap(sheet.next.x, sheet.next.y);
  await waitForState(page, phone, 'the Menu button after the score sheet',
    (s) => s.tappable.some((t) => t.tag === 'backBtn'));
  // The next deal's first sound after the silence wakes the page's audio and is heard.
  await waitForState(page, phone, 'a sound of the next deal heard',
    (s) => s.clipsHeard > sheet.clipsHeard, 10000);
  const audio = await audioState(page);
  if (!audio[0] || audio[1] !== 'running') {
    fail(phone, `the page's audio did not wake for the deal (device open: ${audio[0]}, ` +
      `audio: ${audio[1]})`);
  }
  await page.evaluate(() => history.back());
  const asked = await waitForState(page, phone, 'the question after Back',
    (s) => s.tappable.some((t) => t.text === 'Leave'));
  const leave = asked.tappable.find((t) => t.text === 'Leave');
  await page.touchscreen.tap(leave.x + leave.width / 2, leave.y + leave.height / 2);
  await waitForState(page, phone, 'the menu after Leave', (s) => s.screen === 'Menu');
}

async function startsOffline(page, phone) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 })
    .catch(() => fail(phone, 'the service worker never took the page over'));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.reload({ waitUntil: 'load' }).catch((e) => fail(phone, `offline reload: ${e.message}`));
  await waitForFirstFrame(page, phone);
  await waitForState(page, phone, 'the menu offline', (s) => s.screen === 'Menu');
  await shoot(page, phone, 'offline');
}

// Turning the phone: the canvas takes the new screen's pixels and the game lays itself out
// for them, still on the same screen.
async function turnsWithThePhone(page, phone) {
  const before = await state(page);
  const turned = { width: phone.height, height: phone.width };
  await page.setViewport({ ...turned, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    isLandscape: turned.width > turned.height });
  const after = await waitForState(page, phone, 'the layout for the turned screen',
    (s) => s.width === turned.width * 3 && s.height === turned.height * 3);
  if (after.screen !== before.screen) {
    fail(phone, `turning the phone went from ${before.screen} to ${after.screen}`);
  }
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width,
    document.getElementById('canvas').height]);
  if (canvas[0] !== turned.width * 3 || canvas[1] !== turned.height * 3) {
    fail(phone, `the turned canvas is ${canvas.join('x')} pixels`);
  }
  await shoot(page, phone, 'turned');
}

// A first visit asks for each of the game's files once, the WebAssembly and the fonts with the
// page rather than once the game's JavaScript has arrived and run (the page's early requests
// being the ones the game then takes), and for nothing the first frame does not need until it
// is up: on a slow link every byte before it delays it.
const GAME_FILES = ['partners.js', 'partners.wasm', 'partners.data'];
const AFTER_FIRST_FRAME = ['icon-192.png', 'icon-512.png', 'help.html', 'favicon.ico'];
function recordRequests(page) {
  const asked = [];
  page.on('request', (r) => asked.push({ name: new URL(r.url()).pathname.split('/').pop(),
    at: Date.now() }));
  return asked;
}

async function checkFirstVisitRequests(page, phone, asked) {
  const firstFrame = await page.evaluate(() => performance.timeOrigin +
    performance.getEntriesByName('partners-first-frame')[0].startTime);
  const before = asked.filter((a) => a.at <= firstFrame).map((a) => a.name);
  for (const name of GAME_FILES) {
    const times = before.filter((n) => n === name).length;
    if (times !== 1) {
      fail(phone, `before its first frame the page asked for ${name} ${times} times, not once`);
    }
  }
  for (const name of ['partners.wasm', 'partners.data']) {
    if (before.indexOf(name) > before.indexOf('partners.js')) {
      fail(phone, `the page asked for ${name} only after partners.js`);
    }
  }
  const early = before.filter((n) => AFTER_FIRST_FRAME.includes(n));
  if (early.length > 0) {
    fail(phone, `before its first frame the page asked for ${early.join(', ')}`);
  }
}

async function testPhone(browser, phone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true, isLandscape: phone.width > phone.height });
  const asked = recordRequests(page);
  await page.goto(`${url}?seed=${SEED}`, { waitUntil: 'load' });
  await waitForFirstFrame(page, phone);
  await checkFirstVisitRequests(page, phone, asked);
  const canvas = await page.evaluate(() => [document.getElementById('canvas').width,
    document.getElementById('canvas').height]);
  if (canvas[0] !== phone.width * 3 || canvas[1] !== phone.height * 3) {
    fail(phone, `the canvas is ${canvas.join('x')} pixels, not the screen's at 3 pixels a point`);
  }
  const played = await playHandByTouch(page, phone);
  await backLeavesTheTable(page, phone);
  await startsOffline(page, phone);
  await turnsWithThePhone(page, phone);
  if (errors.length > 0) {
    fail(phone, `the page threw: ${errors.join('; ')}`);
  }
  await context.close();
  console.log(`${phone.name}: first visit's requests, first frame, Play, offer declined, ` +
    `a hand of ${played.taps} taps (${played.cardsPlayed} cards) by touch, Back, offline start, ` +
    'turned: passed');
}

// The sound switch is a kept setting: switched off at the table, it is still off after the page
// is loaded again, read back from the page's persistent folder.
async function settingsOutliveAReload(page, phone) {
  const toTable = async () => {
    const menu = await waitForState(page, phone, 'the menu',
      (s) => s.tappable.some((t) => t.tag === 'playBtn'));
    await tapCentre(page, menu.tappable.find((t) => t.tag === 'playBtn'));
    // The table visited before the reload kept its game, so Play asks before a new one.
    const asked = await waitForState(page, phone, 'the question or the offer',
      (s) => s.tappable.some((t) => t.text === 'New game' || t.text === 'No thanks'));
    const newGame = asked.tappable.find((t) => t.text === 'New game');
    if (newGame) {
      await tapCentre(page, newGame);
    }
    const offer = await waitForState(page, phone, 'the offer',
      (s) => s.tappable.some((t) => t.text === 'No thanks'));
    await tapCentre(page, offer.tappable.find((t) => t.text === 'No thanks'));
    return waitForState(page, phone, 'the sound switch', (s) => soundSwitch(s) !== undefined);
  };
  // Two buttons take turns at the switch's spot, each a speaker picture without words: the tag
  // of the one on the screen says what a tap does.
  const soundSwitch = (s) => s.tappable.find((t) => t.tag === 'soundOff' || t.tag === 'soundON');
  const switchShows = (s) => soundSwitch(s).tag;
  const table = await toTable();
  const was = switchShows(table);
  await tapCentre(page, soundSwitch(table));
  const switched = switchShows(await waitForState(page, phone, 'the sound switched',
    (s) => switchShows(s) !== was));
  // The copy to IndexedDB runs in the background after the write.
  await new Promise((r) => setTimeout(r, 1000));
  await page.reload({ waitUntil: 'load' });
  await waitForFirstFrame(page, phone);
  const kept = switchShows(await toTable());
  if (kept !== switched) {
    fail(phone, `the sound switch showed "${switched}" before the reload and "${kept}" after`);
  }
}

async function testHelp(browser, phone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page, phone);
  await helpOpensInANewTab(page, phone);
  await settingsOutliveAReload(page, phone);
  await context.close();
  console.log(`${phone.name}: "Full guide" opened help.html in a new tab, Back, ` +
    'a setting kept over a reload: passed');
}

// Two tabs on one origin: the first keeps the games, the second says on its menu that it will
// not, and writes nothing over the first's files.
async function oneTabWrites(browser) {
  const phone = PHONES[0];
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(first, phone);
  const second = await context.newPage();
  await second.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(second, phone);
  const said = 'Partners is open in another window: this one will not keep its games';
  const shown = await waitForState(second, phone, 'the second tab\'s note', (s) => s.note !== '');
  if (shown.note !== said) {
    fail(phone, `the second tab's menu says "${shown.note}"`);
  }
  const firstNote = (await state(first)).note;
  if (firstNote !== '') {
    fail(phone, `the first tab's menu says "${firstNote}"`);
  }
  await context.close();
  console.log('two tabs: the second said it keeps nothing: passed');
}

// With the origin's storage quota at one byte, what the game writes cannot reach IndexedDB:
// the failure reaches the game, which says so in the player's words.
async function fullStorageIsSaid(browser) {
  const phone = PHONES[0];
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page, phone);
  const menu = await waitForState(page, phone, 'the menu',
    (s) => s.tappable.some((t) => t.tag === 'playBtn'));
  await tapCentre(page, menu.tappable.find((t) => t.tag === 'playBtn'));
  const offer = await waitForState(page, phone, 'the offer',
    (s) => s.tappable.some((t) => t.text === 'No thanks'));
  await tapCentre(page, offer.tappable.find((t) => t.text === 'No thanks'));
  const told = await waitForState(page, phone, 'the storage failure to reach the game',
    (s) => s.keeping !== '', 30000);
  if (!told.keeping.startsWith('Your games are not kept: the browser refused to store them')) {
    fail(phone, `the game says "${told.keeping}"`);
  }
  await context.close();
  console.log(`full storage: the game says "${told.keeping}": passed`);
}

const browser = await launchChromium();
try {
  await oneTabWrites(browser);
  await fullStorageIsSaid(browser);
  // The two phones at once: the game waits on its own timings far more than it computes.
  await Promise.all(PHONES.map((phone) => testPhone(browser, phone)));
  // Alone, since the guide's tab takes the foreground from the page that opened it.
  await testHelp(browser, PHONES[0]);
} catch (e) {
  console.error(`browser test: ${e.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
}
