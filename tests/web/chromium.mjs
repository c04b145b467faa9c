// Starts Debian's chromium (or the one PARTNERS_CHROMIUM names) for the browser test and the
// figures: headless, with nothing of its own reaching the network, which is closed here.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export function chromiumPath() {
  if (process.env.PARTNERS_CHROMIUM) {
    return process.env.PARTNERS_CHROMIUM;
  }
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium not found: install the package chromium or set PARTNERS_CHROMIUM');
  }
}

export async function launchChromium() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // WebGL on the CPU, which is all a headless machine has.
    '--enable-unsafe-swiftshader'];
  // Chromium will not start as root without this, which turns off its own protection.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  // A hung call fails the run in a minute rather than the default three.
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    protocolTimeout: 60000 });
}
