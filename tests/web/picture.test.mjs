// The browser shows the pixels the native game draws: the same driver script, run headless on
// the desktop and in the page, gives the same picture, as both draw through one software
// renderer with the same FreeType and HarfBuzz (the page's fonts are the desktop's, cut down).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as web from './support.mjs';

const NATIVE = process.env.PALOMIR_NATIVE;
const SCREENS = [
  { name: 'the lobby',
    script: ['frames 90', 'tap Canvas/Screens/Main/NormalLogicHallButton', 'frames 60'] },
  // Every masterpiece's name in Korean: names come from the pictures' files, not the string
  // table, and the cut-down fonts must still hold each of their syllables.
  { name: 'the list of masterpieces in Korean',
    script: ['frames 90', 'key Alpha2', 'frames 2', 'tap Canvas/Screens/Main/MasterPieceHallButton',
             'frames 60', 'tap Canvas/Screens/MasterpieceLogicHall/LookAllButton', 'frames 60'] },
];

function nativeShot(script, size) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'palomir-native-'));
  const shot = path.join(folder, 'native.png');
  const run = spawnSync(NATIVE, ['--headless', '--driver', '--size', `${size[0]}x${size[1]}`,
                                 '--data-dir', path.join(folder, 'data')],
                        { input: [...script, `shot ${shot}`, 'quit', ''].join('\n'),
                          encoding: 'utf8', timeout: 60000 });
  assert.equal(run.status, 0, run.stderr);
  const picture = web.decodePng(fs.readFileSync(shot));
  fs.rmSync(folder, { recursive: true, force: true });
  return picture;
}

for (const { name, script } of SCREENS) {
  test(`the same script draws ${name} natively and in the browser`, { skip: !NATIVE && 'PALOMIR_NATIVE names no native game' }, async () => {
    const size = [Math.round(web.PHONE.width * web.PHONE.deviceScaleFactor),
                  Math.round(web.PHONE.height * web.PHONE.deviceScaleFactor)];
    const native = nativeShot(script, size);
    const browser = await web.launch();
    try {
      const page = await web.open(browser, web.PHONE, '?driven&nosw');
      for (const command of script) await web.drive(page, command);
      const inPage = web.decodePng(await web.screenshotPng(page, '/tmp/page.png'));
      assert.deepEqual([inPage.width, inPage.height], [native.width, native.height]);
      // SDL's blending and smooth stretching take SSE paths on the desktop and plain C in
      // WebAssembly, which round apart by up to 5 levels at blended edges (0.45 % of this
      // screen's pixels); anything further apart is a difference in what is drawn.
      const apart = web.differingPixels(native, inPage, 8);
      assert.equal(apart, 0, `${apart} of ${native.width * native.height} pixels differ`);
    } finally {
      await browser.close();
    }
  });
}
