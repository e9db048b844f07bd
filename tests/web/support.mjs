// What the browser tests share: Debian's Chromium started headless for a phone, the game's page
// served from PALOMIR_WEB_URL (scripts/web-test.sh serves the build), the driver's command
// language through window.palomir, and real touch events sent to the canvas.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const URL_BASE = process.env.PALOMIR_WEB_URL || 'http://127.0.0.1:8016/';
export const SOURCE_TREE = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

export const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true,
                       hasTouch: true };
export const SMALL_PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true,
                             hasTouch: true };

// Chromium from CHROMIUM, else the first of its usual names on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH; name one in CHROMIUM');
}

// A browser of its own with a fresh profile; closing it removes the profile.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'palomir-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium refuses to start as root inside its sandbox; players are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of the browser as the phone `device`, on the game, waiting for its first frame.
export async function open(browser, device = PHONE, query = '') {
  const page = await browser.newPage();
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  await page.setViewport(device);
  await load(page, query);
  return page;
}

export async function load(page, query = '', reload = false) {
  if (reload) await page.reload({ waitUntil: 'load' });
  else await page.goto(URL_BASE + query, { waitUntil: 'load' });
  await page.waitForFunction('window.palomirFirstFrame || window.palomirFailed',
                             { timeout: 30000 });
  const failed = await page.evaluate('window.palomirFailed');
  if (failed) throw new Error('the game did not start: ' + failed);
}

// One driver command; throws on an error answer.
export async function drive(page, command) {
  const answer = await page.evaluate((c) => window.palomir(c), command);
  if (!answer.ok) throw new Error(`"${command}": ${answer.error}`);
  return answer;
}

export const frames = (page, n) => drive(page, `frames ${n}`);

// The screen rectangle of an object in CSS pixels: [x, y, width, height] from the top left.
export async function cssRect(page, objectPath) {
  const answer = await drive(page, `find ${objectPath}`);
  const ratio = await page.evaluate('window.devicePixelRatio');
  return answer.rect.map((v) => v / ratio);
}

// Real touches on the canvas, through the browser's input pipeline.
export async function touch(page, type, points) {
  const cdp = page.cdp || (page.cdp = await page.createCDPSession());
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 1, radiusY: 1, force: 1 })),
  });
}

// A finger down at `from`, through `via` one frame per point, and up at the last: a drag.
export async function fingerDrag(page, points) {
  await touch(page, 'touchStart', [points[0]]);
  await frames(page, 2);
  for (const p of points.slice(1)) {
    await touch(page, 'touchMove', [p]);
    await frames(page, 1);
  }
  await touch(page, 'touchEnd', []);
  await frames(page, 2);
}

export async function tapObject(page, objectPath, settle = 30) {
  const [x, y, w, h] = await cssRect(page, objectPath);
  await touch(page, 'touchStart', [[x + w / 2, y + h / 2]]);
  await frames(page, 1);
  await touch(page, 'touchEnd', []);
  await frames(page, settle);
}

// The solution of a normal stage ("5_sun"): rows from the top, true where a cell is filled.
export function solution(stageKey) {
  const [size, name] = [stageKey.slice(0, stageKey.indexOf('_')), stageKey.slice(stageKey.indexOf('_') + 1)];
  const text = fs.readFileSync(path.join(SOURCE_TREE, 'content/normal', size, `${name}.pxl`), 'utf8');
  const lines = text.split('\n');
  const start = lines.indexOf('color') + 1;
  return lines.slice(start, start + Number(size)).map((row) => [...row].map((c) => c !== '.'));
}

export function firstFloorStages() {
  const catalogue = JSON.parse(fs.readFileSync(path.join(SOURCE_TREE, 'content/catalogue.json'), 'utf8'));
  return catalogue.normalFloors;
}

// Saves that reached the browser's storage: waits until no flush is pending.
export async function savesFlushed(page) {
  await page.waitForFunction('!window.palomir.savesPending()', { timeout: 10000 });
}

export async function screenshotPng(page, file) {
  await drive(page, `shot ${file}`);
  return Buffer.from(await page.evaluate((f) => window.palomir.file(f), file), 'base64');
}
