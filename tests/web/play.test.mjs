// The web build played as a phone plays it: by real touches on the canvas of a headless
// Chromium emulating a phone, with the driver's commands to move time and look at the game.
// The tests run in order on one browser, whose IndexedDB carries the saves from one to the next.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import * as web from './support.mjs';

const BOARD = 'Canvas/Screens/Play/Board/InputField';

// Drags every run of filled cells of the rows of `picture` (rows from the top) on the board.
async function fillRows(page, picture, rows = picture.length) {
  const [x, y, w, h] = await web.cssRect(page, BOARD);
  const size = picture.length;
  const centre = (c, r) => [x + (c + 0.5) * w / size, y + (r + 0.5) * h / size];
  for (let r = 0; r < rows; r++) {
    for (let c = 0; c < size; c++) {
      if (!picture[r][c] || (c > 0 && picture[r][c - 1])) continue;
      const run = [];
      for (let e = c; e < size && picture[r][e]; e++) run.push(centre(e, r));
      await web.fingerDrag(page, run);
    }
  }
}

async function active(page, objectPath) {
  const answer = await page.evaluate((c) => window.palomir(c), `find ${objectPath}`);
  return answer.ok && answer.active;
}

// Waits out an interstitial, if one shows, and closes it.
async function dismissAd(page) {
  if (!(await active(page, 'Ads/Overlay'))) return;
  await web.frames(page, 6 * 60);
  await web.tapObject(page, 'Ads/Overlay/Frame/Close', 30);
}

// Leaves the completion screen for the list (an interstitial may come after the reveal).
async function backToList(page) {
  await dismissAd(page);
  await web.tapObject(page, 'Complete/MenuButton', 30);
  await dismissAd(page);
  await web.frames(page, 90);
}

// Back to the lobby from wherever the menu stands.
async function toLobby(page) {
  for (let i = 0; i < 4 && !(await active(page, 'Canvas/Screens/Main/NormalLogicHallButton')); i++)
    await web.tapObject(page, 'Canvas/Screens/MenuButtons/BackButton', 40);
}

// The floors' buttons, as the game names them.
const FLOOR_BUTTONS = ['1HallButton', '2HallButon', '3HallButton', '4HallButton'];

async function openStage(page, floor, stage) {
  await toLobby(page);
  await web.tapObject(page, 'Canvas/Screens/Main/NormalLogicHallButton', 40);
  await web.tapObject(page, `Canvas/Screens/NormalLogicHall/${FLOOR_BUTTONS[floor - 1]}`, 40);
  const button = `Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton${stage}`;
  const label = (await web.drive(page, `find ${button}`)).text;
  await web.tapObject(page, button, 60);
  return label;
}

// The board's pixels, for comparing one board with another.
async function boardPixels(page) {
  const [x, y, w, h] = (await web.drive(page, `find ${BOARD}`)).rect.map(Math.round);
  const png = web.decodePng(await web.screenshotPng(page, '/tmp/board.png'));
  return web.crop(png, x, y, w, h);
}

describe('a phone', () => {
  let browser;
  let page;
  before(async () => {
    browser = await web.launch();
    page = await web.open(browser, web.PHONE);
    await web.frames(page, 120);
  });
  after(async () => {
    await browser?.close();
  });

  test('fills its screen at its pixel ratio, and the page neither scrolls nor zooms', async () => {
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, scrollX, scrollY, visualViewport.scale];
    });
    assert.deepEqual(canvas, [Math.round(412 * 2.625), Math.round(915 * 2.625), 0, 0, 1]);
    const size = await web.screenSize(page);
    assert.deepEqual(size, [1082, 2402]);
  });

  test('starts the sound at the first touch, not before', async () => {
    const audio = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    assert.equal(await audio(), 'none');
    await web.tapObject(page, 'Canvas/Screens/MenuButtons/OptionButton', 30);
    assert.equal(await audio(), 'running');
    await web.tapObject(page, 'Option/Panel/ExitButton', 30);
  });

  test('goes through the tutorial and solves its 5 x 5 board by dragging', async () => {
    await web.tapObject(page, 'Canvas/Screens/MenuButtons/HelpButton', 120);
    assert.ok(await active(page, 'HowTo'), 'the tutorial opens');
    for (let p = 0; p < 8 && await active(page, 'HowTo'); p++)
      await web.tapObject(page, 'HowTo/Panel/NextButton', 20);
    assert.ok(!(await active(page, 'HowTo')), 'the tutorial closes after its last page');
    await fillRows(page, web.picture('content/howto.pxl'));
    await web.frames(page, 120);
    assert.ok(await active(page, 'Complete'), 'the board is solved');
    await backToList(page);
  });

  test('solves a 5 x 5 stage by dragging', async () => {
    const stage = web.floors()[0].stages[0];
    await openStage(page, 1, 0);
    await fillRows(page, web.solution(stage));
    await web.frames(page, 120);
    assert.ok(await active(page, 'Complete'), `${stage} is solved`);
    await backToList(page);
  });

  test('a second finger cancels a drag and marks nothing', async () => {
    const stage = web.floors()[1].stages[0];
    await openStage(page, 2, 0);
    const before = await boardPixels(page);
    const [x, y, w, h] = await web.cssRect(page, BOARD);
    const cell = w / web.solution(stage).length;
    await web.touch(page, 'touchStart', [[x + cell / 2, y + cell / 2]]);
    await web.frames(page, 2);
    await web.touch(page, 'touchMove', [[x + cell * 3.5, y + cell / 2]]);
    await web.frames(page, 2);
    await web.touch(page, 'touchStart', [[x + cell * 3.5, y + cell / 2], [x + cell * 5.5, y + h - cell]]);
    await web.frames(page, 2);
    await web.touch(page, 'touchEnd', []);
    await web.frames(page, 30);
    assert.ok(web.samePixels(before, await boardPixels(page), 0), 'nothing was marked');
  });

  let halfDone;
  test('leaves a 10 x 10 stage half done, reloads, and finds it saved with the same cells', async () => {
    const stage = web.floors()[1].stages[0];
    await fillRows(page, web.solution(stage), 5);
    await web.frames(page, 30);
    halfDone = await boardPixels(page);
    await web.tapObject(page, 'Canvas/Screens/Play/PauseButton', 30);
    await web.tapObject(page, 'Pause/Panel/ListButton', 90);
    await web.savesFlushed(page);

    await web.load(page, '', true);
    await web.frames(page, 120);
    await web.tapObject(page, 'Canvas/Screens/Main/NormalLogicHallButton', 40);
    await web.tapObject(page, `Canvas/Screens/NormalLogicHall/${FLOOR_BUTTONS[1]}`, 40);
    const saved = await web.drive(page,
      'find Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0/Label');
    assert.ok(saved.active, 'the stage button says it is saved');
    assert.equal(saved.text, 'Saved');
    await web.tapObject(page, 'Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0', 60);
    assert.ok(web.samePixels(halfDone, await boardPixels(page), 0), 'the same cells come back');
    await web.tapObject(page, 'Canvas/Screens/Play/PauseButton', 30);
    await web.tapObject(page, 'Pause/Panel/ListButton', 90);
    await dismissAd(page);
  });

  test('keeps dark mode across a reload', async () => {
    // The screen's corner shows the plain background, whose colour the look decides.
    const brightness = async () =>
      web.luminance(web.decodePng(await web.screenshotPng(page, '/tmp/look.png')).pixel(0, 0));
    const options = async () => {
      await web.tapObject(page, 'Canvas/Screens/MenuButtons/OptionButton', 30);
      await web.tapObject(page, 'Option/Panel/DarkModeButton', 10);
    };
    const light = await brightness();
    await options();
    await web.tapObject(page, 'Option/Panel/ExitButton', 30);
    const dark = await brightness();
    assert.ok(dark < light - 100, `the screen darkens: ${light} to ${dark}`);
    await web.savesFlushed(page);
    await web.load(page, '', true);
    await web.frames(page, 120);
    assert.ok((await brightness()) < light - 100, 'dark after a reload');
    await web.tapObject(page, 'Canvas/Screens/MenuButtons/OptionButton', 30);
    assert.ok((await active(page, 'Option/Panel/DarkModeButton/Switch/Knob/CheckMark')),
              'the switch is still on');
    await web.tapObject(page, 'Option/Panel/ExitButton', 30);
    assert.ok((await brightness()) < light - 100, 'still dark after the options');
  });

  test('rotates to landscape and back with nothing off screen', async () => {
    const onScreen = async (size) => {
      for (const name of ['Canvas/Screens/MenuButtons/OptionButton',
                          'Canvas/Screens/Main/NormalLogicHallButton']) {
        const [x, y, w, h] = (await web.drive(page, `find ${name}`)).rect;
        assert.ok(x >= 0 && y >= 0 && x + w <= size[0] + 0.5 && y + h <= size[1] + 0.5,
                  `${name} inside ${size}: ${[x, y, w, h]}`);
      }
    };
    await toLobby(page);
    await page.setViewport({ ...web.PHONE, width: 915, height: 412 });
    await web.settle(page);
    await web.frames(page, 60);
    const wide = await web.screenSize(page);
    assert.deepEqual(wide, [Math.round(915 * 2.625), Math.round(412 * 2.625)]);
    await onScreen(wide);
    await page.setViewport(web.PHONE);
    await web.settle(page);
    await web.frames(page, 60);
    await onScreen(await web.screenSize(page));
  });

  test('plays offline on a second load', async () => {
    await page.waitForFunction('navigator.serviceWorker.controller !== null', { timeout: 20000 });
    await page.setOfflineMode(true);
    try {
      await web.load(page, '', true);
      await web.frames(page, 60);
      assert.ok(await active(page, 'Canvas/Screens/Main/NormalLogicHallButton'));
    } finally {
      await page.setOfflineMode(false);
    }
  });

  test('a second tab is turned away with a message', async () => {
    const second = await browser.newPage();
    await second.goto(web.URL_BASE, { waitUntil: 'load' });
    await second.waitForFunction("document.getElementById('message').textContent.includes('another tab')",
                                 { timeout: 10000 });
    assert.equal(await second.evaluate('window.palomirFirstFrame'), undefined);
    await second.close();
  });
});

describe('a small phone', () => {
  test('shows the lobby whole at 360 x 640', async () => {
    const browser = await web.launch();
    try {
      const page = await web.open(browser, web.SMALL_PHONE);
      await web.frames(page, 120);
      const [, , , h] = (await web.drive(page, 'find Canvas/Screens/Main/NormalLogicHallButton')).rect;
      assert.ok(h > 0);
      assert.deepEqual(await web.screenSize(page), [720, 1280]);
    } finally {
      await browser.close();
    }
  });
});

describe('a browser that keeps no data', () => {
  test('plays on and says once that progress cannot be kept', async () => {
    const browser = await web.launch();
    try {
      const page = await browser.newPage();
      await page.setViewport(web.PHONE);
      // As in a private window of a browser that refuses storage.
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { value: undefined });
      });
      await web.load(page, '?nosw');
      await web.frames(page, 30);
      const toast = await web.drive(page, 'find Toast/Panel');
      assert.ok(toast.active, 'a toast shows');
      assert.match(toast.text, /does not let the game keep your progress/);
      await web.frames(page, 600);
      await web.tapObject(page, 'Canvas/Screens/Main/NormalLogicHallButton', 40);
      assert.ok(await active(page, 'Canvas/Screens/NormalLogicHall/1HallButton'), 'the game plays');
      assert.ok(!(await active(page, 'Toast/Panel')), 'and says it once');
    } finally {
      await browser.close();
    }
  });
});

describe('the exit popup', () => {
  test('its review button opens the store page the build names', async () => {
    const browser = await web.launch();
    try {
      const page = await browser.newPage();
      await page.setViewport(web.PHONE);
      // Kept from opening: the test looks only at what the game asks the page for.
      await page.evaluateOnNewDocument(() => {
        window.opened = [];
        window.open = (address) => { window.opened.push(address); return null; };
      });
      await web.load(page, '?nosw');
      await web.frames(page, 120);
      await web.drive(page, 'key Escape');
      await web.frames(page, 30);
      await web.tapObject(page, 'Exit/Panel/ReviewButton', 10);
      const named = await page.evaluate(
        () => document.querySelector('meta[name="palomir-store-page"]').content);
      assert.match(named, /^https:\/\//);
      assert.deepEqual(await page.evaluate('window.opened'), [named]);
      assert.ok(!(await active(page, 'Toast/Panel')), 'no thanks in place of the page');
    } finally {
      await browser.close();
    }
  });

  test('its exit button ends the game, which a page cannot close, with a message', async () => {
    const browser = await web.launch();
    try {
      const page = await web.open(browser, web.PHONE, '?nosw');
      await web.frames(page, 120);
      await web.drive(page, 'key Escape');
      await web.frames(page, 30);
      await web.tapObject(page, 'Exit/Panel/ExitButton', 2);
      await page.waitForFunction('window.palomirClosed === true', { timeout: 5000 });
      const message = await page.$eval('#message', (m) => [m.hidden, m.textContent]);
      assert.deepEqual(message, [false, 'Palomir has closed. Reload the page to play again.']);
      assert.equal((await page.evaluate((c) => window.palomir(c), 'frames 1')).ok, false);
    } finally {
      await browser.close();
    }
  });
});
