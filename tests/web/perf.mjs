// The web build's figures for scripts/web-perf.sh, as a table of figure, value and budget.
// Every load is a first visit: a fresh browser profile, no cache, no service worker.
import * as web from './support.mjs';

const runs = Number(process.env.PERF_RUNS || 7);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const rows = [];
const row = (figure, value, budget, unit) => {
  const verdict = budget === null ? '' : value <= budget ? 'pass' : 'FAIL';
  rows.push(`| ${figure} | ${value.toFixed(2)} ${unit} | ${budget === null ? '' : `<= ${budget} ${unit}`} | ${verdict} |`);
};

row('First visit, all files gzipped', Number(process.env.DOWNLOAD_BYTES) / 1e6, 4, 'MB');

// Navigation to the first frame: the game's and the bare program's, alternately.
const game = [];
const bare = [];
for (let i = 0; i < runs; i++) {
  for (const [list, page, mark] of [[game, '?nosw', 'palomirFirstFrame'], [bare, 'bare.html', 'bareFirstFrame']]) {
    const browser = await web.launch();
    try {
      const tab = await browser.newPage();
      await tab.setViewport(web.PHONE);
      await tab.goto(web.URL_BASE + page, { waitUntil: 'load' });
      await tab.waitForFunction(`window.${mark}`, { timeout: 30000 });
      list.push(await tab.evaluate(`window.${mark}`));
    } finally {
      await browser.close();
    }
  }
}
row('Navigation to first frame, Palomir', median(game), 1500, 'ms');
row('Navigation to first frame, bare SDL2 program', median(bare), null, 'ms');

// A held drag along the rows of the first 20 x 20 stage, one frame per cell, the driver moving
// time; the main thread's time of each frame, from the input to the canvas's copy.
const browser = await web.launch();
try {
  const page = await web.open(browser, web.PHONE, '?nosw');
  await web.frames(page, 120);
  await web.tapObject(page, 'Canvas/Screens/Main/NormalLogicHallButton', 40);
  await web.tapObject(page, 'Canvas/Screens/NormalLogicHall/4HallButton', 40);
  await web.tapObject(page, 'Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0', 90);
  const [x, y, w] = await web.cssRect(page, 'Canvas/Screens/Play/Board/InputField');
  const cell = w / 20;
  const times = [];
  for (const r of [3, 10, 16]) {
    const cy = y + (r + 0.5) * cell;
    await web.touch(page, 'touchStart', [[x + cell / 2, cy]]);
    await web.frames(page, 2);
    for (let c = 1; c < 20; c++) {
      await web.touch(page, 'touchMove', [[x + (c + 0.5) * cell, cy]]);
      times.push(await page.evaluate(() => {
        const start = performance.now();
        window.palomir('frames 1');
        return performance.now() - start;
      }));
    }
    await web.touch(page, 'touchEnd', []);
    await web.frames(page, 2);
  }
  row('Main thread per frame, held drag on 20x20', median(times), 4, 'ms');
  const heap = await page.evaluate(() => Module.HEAPU8.length);
  row('WebAssembly heap playing 20x20', heap / (1 << 20), 64, 'MiB');
} finally {
  await browser.close();
}

console.log('| Figure | Value | Budget | Verdict |');
console.log('|---|---|---|---|');
for (const line of rows) console.log(line);
console.log(`\nMedians of ${runs} loads; the drag of ${3 * 19} frames.`);
