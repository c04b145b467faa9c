// The page as a screen reader plays it: before anything asks for it the page holds only its
// "Play with a screen reader" link and the canvas; once the link is followed, the accessibility
// tree at the menu lists the menu's buttons by name, the help's rules are there to read heading
// by heading, and a whole hand is played through the layer's buttons alone, found by their
// names in puppeteer's accessibility snapshot and clicked there (never a point of the canvas),
// while the live region says each trick's cards and who took it, and what the Hint button
// suggests. The settings, through the layer as well, darken the felt and the page around it.
//
// usage: node accessible_test.mjs URL OUTPUT_DIR      (a screenshot goes to OUTPUT_DIR)
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

const [url, outputDir] = process.argv.slice(2);
if (!url || !outputDir) {
  console.error('usage: node accessible_test.mjs URL OUTPUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outputDir, { recursive: true });

const SEED = 3;
// Game time runs in real time: the deal, trump making and five tricks.
const HAND_TIMEOUT_MS = 150000;
const MENU_BUTTONS = ['Play', 'How to play', 'Settings', 'Statistics'];

function fail(message) {
  throw new Error(message);
}

// The names of the buttons in the accessibility tree, in its order.
async function buttonNames(page) {
  const names = [];
  const walk = (node) => {
    if (node.role === 'button') {
      names.push(node.name);
    }
    for (const child of node.children || []) {
      walk(child);
    }
  };
  walk(await page.accessibility.snapshot());
  return names;
}

// The headings in the accessibility tree, and every text read out, in its order.
async function readable(page) {
  const found = { headings: [], texts: [] };
  const walk = (node) => {
    if (node.role === 'heading') {
      found.headings.push(node.name);
    } else if (node.role === 'StaticText' || node.role === 'text') {
      found.texts.push(node.name);
    }
    for (const child of node.children || []) {
      walk(child);
    }
  };
  walk(await page.accessibility.snapshot());
  return found;
}

async function spoken(page) {
  return page.evaluate(() => {
    const live = document.getElementById('reader-live');
    return live ? Array.from(live.children, (p) => p.textContent) : [];
  });
}

// The button of this name, clicked as a pointer clicks it.
async function press(page, name) {
  const button = await page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`,
    { timeout: 5000 });
  await button.click();
  await button.dispose();
}

// What a reader answers, by the buttons' names alone: declines the offer, goes on from the
// score, passes the first round, names a suit in the second, plays with partner, and plays or
// gives up the first card offered.
function choose(names) {
  for (const wanted of ['No thanks', 'Continue', 'Deal again', 'With partner']) {
    if (names.includes(wanted)) {
      return wanted;
    }
  }
  if (names.some((n) => n.startsWith('Order up the '))) {
    return 'Pass';
  }
  for (const prefix of ['Name ', 'Play the ', 'Give up the ']) {
    const found = names.find((n) => n.startsWith(prefix));
    if (found) {
      return found;
    }
  }
  return null;
}

const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${url}?seed=${SEED}`, { waitUntil: 'load' });
  await page.waitForFunction(
    () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });

  // Nothing is built until it is asked for: the canvas game is the page it was.
  const before = await page.evaluate(() => ({
    layer: document.getElementById('reader-layer') !== null,
    first: document.body.firstElementChild.textContent,
  }));
  if (before.layer) {
    fail('the accessible layer was built before anyone asked for it');
  }
  if (before.first !== 'Play with a screen reader') {
    fail(`the page's first element says "${before.first}", not "Play with a screen reader"`);
  }
  if ((await buttonNames(page)).length !== 0) {
    fail('buttons in the accessibility tree before the layer was asked for');
  }

  // The reader's way in: the first element, focused and followed.
  await page.focus('#reader-start');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    () => document.querySelectorAll('#reader-controls button').length > 0, { timeout: 5000 });
  const menu = await buttonNames(page);
  let at = -1;
  for (const name of MENU_BUTTONS) {
    const i = menu.indexOf(name);
    if (i <= at) {
      fail(`the menu's buttons are ${JSON.stringify(menu)}: "${name}" missing or out of order`);
    }
    at = i;
  }
  const focused = await page.evaluate(() => document.activeElement.textContent);
  if (!menu.includes(focused)) {
    fail(`following the link left the focus on "${focused}", not on one of the buttons`);
  }

  // The help's rules as the reader finds them: a heading for each part, its paragraph below.
  await press(page, 'How to play');
  await page.waitForFunction(() => document.querySelectorAll('#reader-text h2').length > 0,
    { timeout: 5000 });
  const help = await readable(page);
  if (help.headings[0] !== 'The table' || help.headings.at(-1) !== "This table's rules") {
    fail(`the help's headings in the tree are ${JSON.stringify(help.headings)}`);
  }
  if (!help.texts.some((t) => t.includes('The deck has 24 cards'))) {
    fail(`the help's first paragraph is not in the tree: ${JSON.stringify(help.texts.slice(0, 4))}`);
  }
  await press(page, 'Back');
  await page.waitForFunction(() => document.querySelectorAll('#reader-text *').length === 0,
    { timeout: 5000 }).catch(() => fail('the help\'s text stayed in the layer at the menu'));
  console.log(`accessible_test: the help read as ${help.headings.length} headings`);

  await press(page, 'Play');
  const until = Date.now() + HAND_TIMEOUT_MS;
  let pressed = [];
  let hinted = null;
  for (;;) {
    const lines = await spoken(page);
    if (lines.some((l) => l.startsWith('Tricks: your team '))) {
      break;
    }
    if (Date.now() > until) {
      fail(`no hand was scored within ${HAND_TIMEOUT_MS / 1000} s; pressed ${JSON.stringify(pressed)}; ` +
        `the layer said ${JSON.stringify(lines.slice(-8))}`);
    }
    const names = await buttonNames(page);
    const choice = choose(names);
    if (choice === null) {
      await new Promise((r) => setTimeout(r, 100));
      continue;
    }
    const answered = (await spoken(page)).length;
    if (hinted === null && choice.startsWith('Play the ')) {
      // Hint says which card it lights up: one of those the reader may play.
      await press(page, 'Hint');
      hinted = await page.waitForFunction(
        (from) => Array.from(document.getElementById('reader-live').children).slice(from)
          .map((p) => p.textContent).find((l) => l.startsWith('Hint: ')),
        { timeout: 20000 }, answered).then((h) => h.jsonValue());
      const card = hinted.slice('Hint: play the '.length);
      if (!hinted.startsWith('Hint: play the ') || !names.includes(`Play the ${card}`)) {
        fail(`the hint said "${hinted}" with the buttons ${JSON.stringify(names)}`);
      }
      continue;
    }
    await press(page, choice);
    pressed.push(choice);
    if (choice.startsWith('Play the ')) {
      // The card is played at once, and said.
      const said = `You play the ${choice.slice('Play the '.length)}`;
      await page.waitForFunction(
        (line, from) => Array.from(document.getElementById('reader-live').children)
          .slice(from).some((p) => p.textContent === line),
        { timeout: 5000 }, said, answered);
    } else {
      // What was pressed goes before the next look at the buttons.
      await new Promise((r) => setTimeout(r, 150));
    }
  }

  // A trick as the live region said it: its plays, then who took it.
  const lines = await spoken(page);
  const taken = lines.findIndex((l) => / takes? the trick$/.test(l));
  if (taken < 0) {
    fail(`no trick was said: ${JSON.stringify(lines)}`);
  }
  const plays = lines.slice(0, taken).filter((l) => / plays? the /.test(l));
  if (plays.length < 3) {
    fail(`the first trick said only ${JSON.stringify(plays)} before "${lines[taken]}"`);
  }
  if (!lines.some((l) => /^Trump is (hearts|diamonds|clubs|spades), made by (you|Left|Partner|Right)$/.test(l))) {
    fail(`the trump was not said: ${JSON.stringify(lines)}`);
  }
  if (!pressed.some((p) => p.startsWith('Play the '))) {
    fail(`no card was played through the layer: ${JSON.stringify(pressed)}`);
  }
  if (hinted === null) {
    fail('the hint was never asked for');
  }
  if (errors.length) {
    fail(`the page threw: ${errors.join('; ')}`);
  }
  await page.screenshot({ path: path.join(outputDir, 'web_accessible_hand.png') });
  console.log(`accessible_test: a hand played by ${pressed.length} presses; ` +
    `the first trick said: ${JSON.stringify(lines.slice(0, taken + 1).slice(-5))}; "${hinted}"`);

  // The settings through the layer too, each button saying its row: the felt that follows a
  // browser asking for dark colours darkens the page around the canvas as well.
  const dark = await (await browser.createBrowserContext()).newPage();
  await dark.setViewport({ width: 390, height: 844 });
  await dark.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await dark.goto(url, { waitUntil: 'load' });
  await dark.waitForFunction(
    () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });
  const pageColour = () => dark.evaluate(() => getComputedStyle(document.body).backgroundColor);
  const green = await pageColour();
  await dark.focus('#reader-start');
  await dark.keyboard.press('Enter');
  await press(dark, 'Settings');
  await press(dark, 'Felt: Auto');
  await dark.waitForFunction((was) => getComputedStyle(document.body).backgroundColor !== was,
    { timeout: 5000 }, green).catch(() => {});
  const darkened = await pageColour();
  const settings = await buttonNames(dark);
  if (!settings.includes('Felt: Auto, chosen') || !settings.includes('Felt: Green')) {
    fail(`the settings' buttons after choosing the felt: ${JSON.stringify(settings)}`);
  }
  if (green !== 'rgb(30, 107, 58)' || darkened !== 'rgb(12, 44, 27)') {
    fail(`the page went from ${green} to ${darkened} with the dark felt, not from ` +
      'rgb(30, 107, 58) to rgb(12, 44, 27)');
  }
  console.log(`accessible_test: "Felt: Auto" chosen through the layer: the page ${darkened}`);
} finally {
  await browser.close();
}
