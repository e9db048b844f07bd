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
const SCRIPT = ['frames 90', 'tap Canvas/Screens/Main/NormalLogicHallButton', 'frames 60'];

test('the same script draws the same lobby natively and in the browser', { skip: !NATIVE && 'PALOMIR_NATIVE names no native game' }, async () => {
  const size = [Math.round(web.PHONE.width * web.PHONE.deviceScaleFactor),
                Math.round(web.PHONE.height * web.PHONE.deviceScaleFactor)];
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'palomir-native-'));
  const nativeShot = path.join(folder, 'native.png');
  const run = spawnSync(NATIVE, ['--headless', '--driver', '--size', `${size[0]}x${size[1]}`,
                                 '--data-dir', path.join(folder, 'data')],
                        { input: [...SCRIPT, `shot ${nativeShot}`, 'quit', ''].join('\n'),
                          encoding: 'utf8', timeout: 60000 });
  assert.equal(run.status, 0, run.stderr);
  const native = web.decodePng(fs.readFileSync(nativeShot));
  fs.rmSync(folder, { recursive: true, force: true });

  const browser = await web.launch();
  try {
    const page = await web.open(browser, web.PHONE, '?driven&nosw');
    for (const command of SCRIPT) await web.drive(page, command);
    const inPage = web.decodePng(await web.screenshotPng(page, '/tmp/page.png'));
    assert.deepEqual([inPage.width, inPage.height], [native.width, native.height]);
    // SDL's blending and smooth stretching take SSE paths on the desktop and plain C in
    // WebAssembly, which round apart by up to 5 levels at blended edges (0.45 % of this screen's
    // pixels); anything further apart is a difference in what is drawn.
    const apart = web.differingPixels(native, inPage, 8);
    assert.equal(apart, 0, `${apart} of ${native.width * native.height} pixels differ`);
  } finally {
    await browser.close();
  }
});
