// The game's description of itself that the page gives the tests (window.partnersState()), and
// a wait for it to show what a test looks for.

export async function state(page) {
  return page.evaluate(() => window.partnersState());
}

// Waits until `test` holds for the game's state and returns that state; after `timeout` ms it
// throws, naming `label` (the run or the phone) and what the screen showed.
export async function waitForState(page, label, what, test, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) {
      return s;
    }
    if (Date.now() > until) {
      throw new Error(
        `${label}: timed out waiting for ${what}; the screen is ${JSON.stringify(s)?.slice(0, 400)}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}
