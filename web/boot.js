// Starts Palomir on the page: one tab at a time (a Web Lock on the saves), the service worker
// that keeps the game for offline play, then the game itself (palomir.js), with the page's
// touch, mouse, key, size and visibility events handed to it. Anything that stops the game
// from showing puts a message on the page instead of a blank canvas.
'use strict';

(function () {
  var korean = /^ko\b/i.test(navigator.language || '');
  var TEXT = korean ? {
    loading: 'Palomir 불러오는 중…',
    twoTabs: 'Palomir가 이미 다른 탭에서 열려 있어요.\n저장된 게임을 지키기 위해 한 번에 하나의 탭에서만 할 수 있어요.\n그 탭을 닫고 이 페이지를 새로 고쳐 주세요.',
    download: 'Palomir를 내려받지 못했어요.\n연결을 확인하고 페이지를 새로 고쳐 주세요.',
    stopped: 'Palomir가 멈췄어요. 페이지를 새로 고쳐 주세요.\n',
    closed: 'Palomir를 종료했어요. 다시 하려면 페이지를 새로 고쳐 주세요.',
  } : {
    loading: 'Loading Palomir…',
    twoTabs: 'Palomir is already open in another tab.\nTo keep your saved games safe it plays in one tab at a time.\nClose the other tab, then reload this page.',
    download: 'Palomir could not be downloaded.\nCheck the connection, then reload the page.',
    stopped: 'Palomir has stopped. Please reload the page.\n',
    closed: 'Palomir has closed. Reload the page to play again.',
  };
  var canvas = document.getElementById('canvas');
  var message = document.getElementById('message');
  var shown = false;

  function say(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.style.visibility = 'hidden';
  }
  say(TEXT.loading);

  // A failure before the first picture (a file that did not download, a browser without
  // WebAssembly) leaves the message, never an empty page.
  function failed(detail) {
    if (window.palomirFailed) return;
    window.palomirFailed = detail || 'failed';
    say(shown ? TEXT.stopped + (detail || '') : TEXT.download);
  }
  window.addEventListener('error', function (e) { if (!shown) failed(e.message); });
  window.addEventListener('unhandledrejection', function (e) { if (!shown) failed(String(e.reason)); });

  if ('serviceWorker' in navigator && !/[?&]nosw\b/.test(location.search)) {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('Palomir: no offline copy: ' + e);
    });
  }

  // The canvas in device pixels, so text is as sharp as the screen.
  function canvasSize() {
    var r = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(r.width * ratio)), Math.max(1, Math.round(r.height * ratio))];
  }

  var ready = false;
  var Module = window.Module = {
    canvas: canvas,
    palomirCanvasSize: canvasSize,
    palomirFail: failed,
    palomirClosed: function () {
      window.palomirClosed = true;
      say(TEXT.closed);
    },
    onRuntimeInitialized: function () {
      ready = true;
      // ?driven: the driver moves time from the first frame on, frame for frame as a native run.
      if (/[?&]driven\b/.test(location.search)) Module._palomir_web_drive_from_start();
    },
    onPresent: function () {
      if (shown) return;
      shown = true;
      window.palomirFirstFrame = performance.now();
      message.hidden = true;
      canvas.style.visibility = 'visible';
    },
    onAbort: function (what) { failed(String(what)); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  function call(name) {
    if (!ready) return;
    var args = Array.prototype.slice.call(arguments, 1);
    Module['_' + name].apply(null, args);
  }

  // -- Input. The page itself never scrolls, zooms or selects under a finger.
  var rect = null;
  function canvasRect() { return rect || (rect = canvas.getBoundingClientRect()); }
  function touches(type) {
    return function (e) {
      e.preventDefault();
      var r = canvasRect();
      for (var i = 0; i < e.changedTouches.length; i++) {
        var t = e.changedTouches[i];
        call('palomir_web_touch', type, t.identifier, (t.clientX - r.left) / r.width,
             (t.clientY - r.top) / r.height);
      }
    };
  }
  var options = { passive: false };
  canvas.addEventListener('touchstart', touches(0), options);
  canvas.addEventListener('touchmove', touches(1), options);
  canvas.addEventListener('touchend', touches(2), options);
  canvas.addEventListener('touchcancel', function (e) {
    e.preventDefault();
    call('palomir_web_touch_cancel');
  }, options);

  function mouse(type) {
    return function (e) {
      var r = canvasRect();
      call('palomir_web_mouse', type, e.button === 0 ? 1 : e.button === 1 ? 2 : 3,
           Math.floor((e.clientX - r.left) * canvas.width / r.width),
           Math.floor((e.clientY - r.top) * canvas.height / r.height));
    };
  }
  canvas.addEventListener('mousedown', mouse(0));
  window.addEventListener('mousemove', mouse(1));
  window.addEventListener('mouseup', mouse(2));
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // SDL's key codes: characters are their own code, the rest have codes of their own.
  var KEYS = {
    Escape: 27, ArrowRight: 1073741903, ArrowLeft: 1073741904, ArrowDown: 1073741905,
    ArrowUp: 1073741906, Control: 1073742048, Shift: 1073742049,
  };
  function key(down) {
    return function (e) {
      var code = e.key.length === 1 ? e.key.toLowerCase().charCodeAt(0) : KEYS[e.key];
      if (!code) return;
      if (e.key === 'Escape' || e.key.indexOf('Arrow') === 0 || e.key === ' ') e.preventDefault();
      call('palomir_web_key', code, down ? 1 : 0, e.repeat ? 1 : 0);
    };
  }
  window.addEventListener('keydown', key(true));
  window.addEventListener('keyup', key(false));

  // -- The phone rotating and the browser's bars coming and going change the canvas's size.
  var resizePending = false;
  function resized() {
    rect = null;
    if (resizePending) return;
    resizePending = true;
    requestAnimationFrame(function () {
      resizePending = false;
      var size = canvasSize();
      call('palomir_web_resize', size[0], size[1]);
    });
  }
  window.addEventListener('resize', resized);
  window.addEventListener('orientationchange', resized);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', resized);

  // -- Hidden, the game pauses and what it saved goes to the browser's storage at once.
  document.addEventListener('visibilitychange', function () {
    call('palomir_web_hidden', document.visibilityState === 'hidden' ? 1 : 0);
  });
  window.addEventListener('pagehide', function () { call('palomir_web_hidden', 1); });
  window.addEventListener('pageshow', function () {
    if (document.visibilityState === 'visible') call('palomir_web_hidden', 0);
  });

  // -- Browsers start sound only inside a gesture of the player's.
  function gesture() {
    call('palomir_web_gesture');
    var audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, gesture, true);
  });

  // -- The driver's command language (docs/driver.md) for tests: palomir('find Canvas') gives
  // the answer's object. From the first command on, the game's time moves only through it.
  window.palomir = function (command) {
    if (!ready) return { ok: false, error: 'the game has not started' };
    return JSON.parse(Module.ccall('palomir_web_driver', 'string', ['string'], [command]));
  };
  // Whether saves are still on their way to the browser's storage.
  window.palomir.savesPending = function () {
    return ready && Module._palomir_web_saves_pending() !== 0;
  };
  // A file of the game's file system as base64, for a screenshot the driver wrote.
  window.palomir.file = function (path) {
    var bytes = Module.FS.readFile(path);
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  function start() {
    var script = document.createElement('script');
    script.src = 'palomir.js';
    script.onerror = function () { failed('palomir.js'); };
    document.body.appendChild(script);
  }

  // Two tabs writing one store would undo each other's saves: the second is turned away.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('palomir-saves', { ifAvailable: true }, function (lock) {
      if (!lock) {
        say(TEXT.twoTabs);
        return undefined;
      }
      start();
      // Held while the page lives.
      return new Promise(function () {});
    });
  } else {
    console.warn('Palomir: this browser has no Web Locks; a second tab is not turned away');
    start();
  }
})();
