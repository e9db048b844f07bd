// What the browser tests share: Debian's Chromium started headless for a phone, the game's page
// served from PALOMIR_WEB_URL (scripts/web-test.sh serves the build), the driver's command
// language through window.palomir, and real touch events sent to the canvas.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import zlib from 'node:zlib';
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
  // Driven from the start, no frame is drawn until the driver asks for one.
  await page.waitForFunction(`window.palomirFirstFrame || window.palomirFailed ||
                              (/driven/.test(location.search) && window.palomir('frames 0').ok)`,
                             { timeout: 30000 });
  const failed = await page.evaluate('window.palomirFailed');
  if (failed) throw new Error('the game did not start: ' + failed);
}

// One driver command; throws on an error answer.
export async function drive(page, command) {
  const answer = await page.evaluate((c) => window.palomir(c), command);
  if (!answer.ok) {
    // PALOMIR_WEB_SHOTS keeps a picture of the page where a command failed.
    if (process.env.PALOMIR_WEB_SHOTS) {
      fs.mkdirSync(process.env.PALOMIR_WEB_SHOTS, { recursive: true });
      await page.screenshot({ path: path.join(process.env.PALOMIR_WEB_SHOTS, `failed-${Date.now()}.png`) });
    }
    throw new Error(`"${command}": ${answer.error}`);
  }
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

// A picture of content/ (a .pxl file): rows from the top, true where a cell is filled.
export function picture(relativePath) {
  const text = fs.readFileSync(path.join(SOURCE_TREE, relativePath), 'utf8');
  const lines = text.split('\n');
  const start = lines.indexOf('color') + 1;
  const rows = [];
  for (let i = start; i < lines.length && lines[i].trim() !== ''; i++)
    rows.push([...lines[i].trim()].map((c) => c !== '.'));
  return rows;
}

// The solution of a normal stage, by its key ("5_sun").
export function solution(stageKey) {
  const split = stageKey.indexOf('_');
  return picture(`content/normal/${stageKey.slice(0, split)}/${stageKey.slice(split + 1)}.pxl`);
}

// The floors of the normal hall, each with its stage keys in order.
export function floors() {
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

export async function screenSize(page) {
  return (await drive(page, 'shot /tmp/size.png')).size;
}

// An 8-bit RGB or RGBA PNG, as the game writes them: width, height, RGBA rows from the top.
export function decodePng(bytes) {
  let at = 8;
  let width = 0, height = 0, channels = 4;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('not an 8-bit, non-interlaced PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('not an RGB or RGBA PNG');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 4; k++)
        rgba[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    }
    previous = line;
  }
  return image(width, height, rgba);
}

function image(width, height, rgba) {
  return { width, height, rgba, pixel: (x, y) => [...rgba.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)] };
}

export function crop(picture, x, y, w, h) {
  const out = Buffer.alloc(w * h * 4);
  for (let r = 0; r < h; r++)
    picture.rgba.copy(out, r * w * 4, ((y + r) * picture.width + x) * 4, ((y + r) * picture.width + x + w) * 4);
  return image(w, h, out);
}

// Whether two pictures of one size differ nowhere by more than `tolerance` in any channel.
export function samePixels(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height) return false;
  return differingPixels(a, b, tolerance) === 0;
}

export function differingPixels(a, b, tolerance) {
  let count = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    for (let k = 0; k < 3; k++) {
      if (Math.abs(a.rgba[i + k] - b.rgba[i + k]) > tolerance) {
        count++;
        break;
      }
    }
  }
  return count;
}

export const luminance = ([r, g, b]) => 0.299 * r + 0.587 * g + 0.114 * b;

// Lets the page hand a new viewport's size to the game (it does so at the next animation frame).
export async function settle(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

