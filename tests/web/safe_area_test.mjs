// The page on a phone with unsafe edges, as Chromium emulates them: 47 px at the sides held
// sideways, 47 px at the top and 34 px at the foot held upright. The canvas keeps to the safe
// rectangle, and so does everything of the menu and the table a finger can reach.
//
// usage: node safe_area_test.mjs URL
import { launchChromium } from './chromium.mjs';

const [url] = process.argv.slice(2);
if (!url) {
  console.error('usage: node safe_area_test.mjs URL');
  process.exit(2);
}

const PHONES = [
  { name: 'landscape', width: 844, height: 390, insets: { top: 0, left: 47, bottom: 0, right: 47 } },
  { name: 'portrait', width: 390, height: 844, insets: { top: 47, left: 0, bottom: 34, right: 0 } },
];

function fail(phone, message) {
  throw new Error(`${phone.name}: ${message}`);
}

async function waitForScreen(page, phone, screen) {
  const until = Date.now() + 20000;
  for (;;) {
    const s = await page.evaluate(() => window.partnersState());
    if (s && s.screen === screen && s.tappable.length > 0) {
      return s;
    }
    if (Date.now() > until) {
      fail(phone, `no ${screen} screen within 20 s`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Every tappable object wholly inside the safe rectangle.
function checkInside(phone, state, safe, where) {
  const eps = 0.5;
  for (const t of state.tappable) {
    if (t.x < safe.x - eps || t.y < safe.y - eps || t.x + t.width > safe.x + safe.width + eps ||
        t.y + t.height > safe.y + safe.height + eps) {
      fail(phone, `${where}: "${t.tag}" at ${JSON.stringify(t)} reaches into the unsafe edge ` +
        `outside ${JSON.stringify(safe)}`);
    }
  }
}

const browser = await launchChromium();
try {
  for (const phone of PHONES) {
    // Each phone its own storage, so that neither finds the other's game kept.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 2 });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: phone.insets });
    await page.goto(`${url}?seed=3`, { waitUntil: 'load' });
    await page.waitForFunction(
      () => performance.getEntriesByName('partners-first-frame').length > 0, { timeout: 30000 });
    const i = phone.insets;
    const safe = { x: i.left, y: i.top, width: phone.width - i.left - i.right,
      height: phone.height - i.top - i.bottom };
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    if (JSON.stringify(box) !== JSON.stringify(safe)) {
      fail(phone, `the canvas stands at ${JSON.stringify(box)}, not ${JSON.stringify(safe)}`);
    }
    const menu = await waitForScreen(page, phone, 'Menu');
    // The game lays out for the safe rectangle, in pixels at the page's pixel ratio.
    if (menu.width !== safe.width * 2 || menu.height !== safe.height * 2) {
      fail(phone, `the game lays out ${menu.width}x${menu.height} pixels for a safe ` +
        `${safe.width}x${safe.height} points`);
    }
    checkInside(phone, menu, safe, 'the menu');
    const play = menu.tappable.find((t) => t.tag === 'playBtn');
    if (!play) {
      fail(phone, 'the menu has no Play button');
    }
    await page.mouse.click(play.x + play.width / 2, play.y + play.height / 2);
    const table = await waitForScreen(page, phone, 'Game');
    checkInside(phone, table, safe, 'the table');
    if (!table.tappable.some((t) => t.tag === 'backBtn')) {
      fail(phone, 'the table shows no Menu button');
    }
    await context.close();
    console.log(`safe_area_test: ${phone.name}: the canvas and every button inside ` +
      `${JSON.stringify(safe)}`);
  }
} finally {
  await browser.close();
}
