// Calm motion in the browser. In a browser that asks for less motion (prefers-reduced-motion,
// emulated through the DevTools protocol) a fresh data folder starts with "Reduce motion" on,
// and a whole game played by touch glides no card for longer than 0.1 s (the longer ones fade
// out and in) and ends with a still garland where confetti would fall. Without the wish the
// setting starts off and the first hand's cards glide their usual half second, so that the
// check cannot pass for want of glides. The lengths are the ones the game planned, which the
// page's test description gives (window.partnersState().motion), never the machine's timing.
//
// usage: node calm_motion_test.mjs URL OUTPUT_DIR      (screenshots go to OUTPUT_DIR)
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';
import { state, waitForState } from './game_state.mjs';

const [url, outputDir] = process.argv.slice(2);
if (!url || !outputDir) {
  console.error('usage: node calm_motion_test.mjs URL OUTPUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outputDir, { recursive: true });

// A seed whose game the user's team wins to 5 points in three hands, so that its end is
// celebrated; at ×4 that is some tens of seconds.
const SEED = 4;
const CALM_LIMIT_MS = 100;
// A computer seat's card to the trick, at the game's own pace.
const USUAL_GLIDE_MS = 500;
const GAME_TIMEOUT_MS = 120000;

function fail(run, message) {
  throw new Error(`${run}: ${message}`);
}

async function tapTag(page, run, tag) {
  const s = await waitForState(page, run, `"${tag}"`, (t) => t.tappable.some((o) => o.tag === tag));
  const r = s.tappable.find((o) => o.tag === tag);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  return r;
}

// A page of its own storage (a fresh data folder), with or without the wish for less motion;
// the Settings screen read and set, then Play.
async function openTable(browser, run, calm, settingsToTap) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 1400 });
  if (calm) {
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  }
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?seed=${SEED}`, { waitUntil: 'load' });
  await page.waitForFunction(
    () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });
  await tapTag(page, run, 'settingsBtn');
  const settings = await waitForState(page, run, 'the settings',
    (s) => s.screen === 'Settings' && s.tappable.some((o) => o.tag === 'motionSwitch'));
  const motion = settings.tappable.find((o) => o.tag === 'motionSwitch').text;
  if (motion !== (calm ? 'On' : 'Off')) {
    fail(run, `"Reduce motion" starts ${motion} in a fresh data folder`);
  }
  for (const tag of settingsToTap) {
    await tapTag(page, run, tag);
  }
  await tapTag(page, run, 'backBtn');
  await tapTag(page, run, 'playBtn');
  await waitForState(page, run, 'the table', (s) => s.screen === 'Game');
  return { context, page, errors };
}

// Taps where the built-in player would, as a finger does, until `done` holds for the state.
async function playUntil(page, run, what, done) {
  const until = Date.now() + GAME_TIMEOUT_MS;
  for (;;) {
    const s = await state(page);
    if (done(s)) {
      return s;
    }
    if (s.screen !== 'Game') {
      fail(run, `left the table for ${s.screen} before ${what}`);
    }
    const skip = s.tappable.find((o) => o.tag === 'adSkip');
    if (skip) {
      await page.touchscreen.tap(skip.x + skip.width / 2, skip.y + skip.height / 2);
    } else if (s.next && s.next.tag !== 'adPanel') {
      await page.touchscreen.tap(s.next.x, s.next.y);
      // Taken at the next frame: asking again before then would tap twice.
      await waitForState(page, run, 'the tap taken', (t) => !t.next || t.next.x !== s.next.x ||
        t.next.y !== s.next.y || t.next.tag !== s.next.tag, 10000);
    }
    if (Date.now() > until) {
      fail(run, `not ${what} within ${GAME_TIMEOUT_MS / 1000} s; glides ` +
        JSON.stringify(s.motion));
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

const longest = (glides) => Math.max(0, ...Object.keys(glides).map(Number));

const browser = await launchChromium();
try {
  // Asked for less motion: a whole game, at ×4 to 5 points.
  {
    const run = 'reduced motion';
    const { context, page, errors } = await openTable(browser, run, true, ['speed4', 'points5']);
    await playUntil(page, run, 'the game over', (s) => s.next && s.next.tag === 'goPanel');
    // The celebration comes with the panel; a moment later confetti would be falling.
    await new Promise((r) => setTimeout(r, 1000));
    const end = (await state(page)).motion;
    await page.screenshot({ path: path.join(outputDir, 'web_calm_game_over.png') });
    const moved = Object.entries(end.glides).filter(([ms]) => Number(ms) > CALM_LIMIT_MS);
    if (moved.length > 0) {
      fail(run, `cards glided for longer than ${CALM_LIMIT_MS} ms: ${JSON.stringify(end.glides)}`);
    }
    if (end.faded === 0) {
      fail(run, `no long glide was set out to fade: ${JSON.stringify(end)}`);
    }
    if (end.confettiFalling !== 0 || !end.stillBanner) {
      fail(run, `at the game's end ${end.confettiFalling} confetti strips fall, and the still ` +
        `garland is ${end.stillBanner ? '' : 'not '}there`);
    }
    if (errors.length) {
      fail(run, `the page threw: ${errors.join('; ')}`);
    }
    await context.close();
    console.log(`calm_motion_test: ${run}: a game to its end: glides by ms ` +
      `${JSON.stringify(end.glides)}, ${end.faded} faded, the still garland and no confetti`);
  }
  // Not asked: the first trick's cards at their usual length, none faded.
  {
    const run = 'usual motion';
    const { context, page, errors } = await openTable(browser, run, false, []);
    const s = await playUntil(page, run, `a glide of ${USUAL_GLIDE_MS} ms`,
      (t) => longest(t.motion.glides) >= USUAL_GLIDE_MS);
    if (s.motion.faded !== 0) {
      fail(run, `${s.motion.faded} glides faded: ${JSON.stringify(s.motion)}`);
    }
    if (errors.length) {
      fail(run, `the page threw: ${errors.join('; ')}`);
    }
    await context.close();
    console.log(`calm_motion_test: ${run}: glides by ms ${JSON.stringify(s.motion.glides)}, none faded`);
  }
} finally {
  await browser.close();
}
