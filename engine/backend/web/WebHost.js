// The browser's side of the web host (engine/backend/web/): drawing onto the canvas, the data
// folder's store in IndexedDB, vibration, the wake lock and the language. The page's script
// (web/boot.js) gives Module its canvas and palomirCanvasSize, and shows palomirFail's message.

mergeInto(LibraryManager.library, {
  // Copies rectangles of the RGBA surface at `pixels` onto the canvas, straight from the
  // WebAssembly memory; a count below 0 copies all of it.
  palomir_web_present: function (pixels, width, height, rects, count) {
    var canvas = Module['canvas'];
    var s = Module.palomirPresent || (Module.palomirPresent = {});
    if (canvas.width !== width || canvas.height !== height) {
      // A new size clears the canvas, so all of the next picture goes on.
      canvas.width = width;
      canvas.height = height;
      s.context = null;
      count = -1;
    }
    if (!s.context) s.context = canvas.getContext('2d', { alpha: false });
    // The memory's buffer is replaced when it grows, which leaves older views empty.
    if (!s.image || s.buffer !== HEAPU8.buffer || s.pixels !== pixels || s.width !== width ||
        s.height !== height) {
      s.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                              width, height);
      s.buffer = HEAPU8.buffer;
      s.pixels = pixels;
      s.width = width;
      s.height = height;
    }
    if (count < 0) {
      s.context.putImageData(s.image, 0, 0);
    } else {
      for (var i = 0; i < count; i++) {
        var r = (rects >> 2) + i * 4;
        s.context.putImageData(s.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2],
                               HEAP32[r + 3]);
      }
    }
    // Whatever of the page the canvas leaves (a notch's margin, the overscroll) takes the
    // colour of the picture's corner, the background's.
    var colour = 'rgb(' + HEAPU8[pixels] + ',' + HEAPU8[pixels + 1] + ',' + HEAPU8[pixels + 2] + ')';
    if (s.colour !== colour) {
      s.colour = colour;
      document.documentElement.style.backgroundColor = colour;
    }
    if (Module['onPresent']) Module['onPresent']();
  },

  palomir_web_canvas_size: function (width, height) {
    var size = Module['palomirCanvasSize']();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
  },

  palomir_web_fail: function (message) {
    Module['palomirFail'](UTF8ToString(message));
  },

  palomir_web_closed: function () {
    Module['palomirClosed']();
  },

  // The data folder's store: one record per file, keyed by its path inside the folder, written
  // in one transaction per flush, so IndexedDB holds either every file of a flush or none.
  $palomirStore: {
    NAME: 'palomir',
    FILES: 'files',
    db: null,
    folder: '',
    // The paths IndexedDB holds, so a flush can delete what the folder no longer has.
    stored: null,
    // FileWriteError::Fault + 1: DiskFull 1, NotWritable 2, Unavailable 3, Other 4.
    faultOf: function (error) {
      var name = error && error.name;
      if (name === 'QuotaExceededError') return 1;
      if (name === 'InvalidStateError' || name === 'SecurityError' || name === 'UnknownError' ||
          name === 'NotAllowedError') return 3;
      return 4;
    },
    describe: function (error) {
      if (!error) return 'failed without a reason';
      return (error.name ? error.name + ': ' : '') + (error.message || String(error));
    },
    open: function (then) {
      var request;
      try {
        request = indexedDB.open(palomirStore.NAME, 1);
      } catch (e) {
        return then(e);
      }
      request.onupgradeneeded = function () {
        request.result.createObjectStore(palomirStore.FILES);
      };
      request.onsuccess = function () {
        palomirStore.db = request.result;
        then(null);
      };
      request.onerror = function (e) {
        e.preventDefault();
        then(request.error || new Error('cannot be opened'));
      };
      request.onblocked = function () {
        then(new Error('is held by an older version of the game in another tab'));
      };
    },
    // Every file under the folder, by its path inside it.
    files: function () {
      var files = {};
      var walk = function (path, inside) {
        FS.readdir(path).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var full = path + '/' + name;
          var key = inside ? inside + '/' + name : name;
          var stat = FS.stat(full);
          if (FS.isDir(stat.mode)) walk(full, key);
          else files[key] = FS.readFile(full);
        });
      };
      walk(palomirStore.folder, '');
      return files;
    },
  },

  palomir_web_storage_open__deps: ['$FS', '$palomirStore'],
  palomir_web_storage_open: function (folder) {
    var path = UTF8ToString(folder);
    palomirStore.folder = path;
    var done = function (error, what) {
      Module['ccall']('palomir_web_storage_loaded', null, ['number', 'string'],
                      [error ? palomirStore.faultOf(error) : 0,
                       error ? what + ' (' + palomirStore.describe(error) + ')' : '']);
    };
    FS.mkdirTree(path);
    if (typeof indexedDB === 'undefined' || !indexedDB)
      return done({ name: 'InvalidStateError', message: 'this browser has none' }, 'is missing');
    palomirStore.open(function (error) {
      if (error) return done(error, 'cannot be opened');
      var transaction;
      try {
        transaction = palomirStore.db.transaction(palomirStore.FILES, 'readonly');
      } catch (e) {
        return done(e, 'cannot be read');
      }
      var files = transaction.objectStore(palomirStore.FILES);
      var keys = files.getAllKeys();
      var values = files.getAll();
      transaction.oncomplete = function () {
        palomirStore.stored = new Set();
        keys.result.forEach(function (key, i) {
          var full = path + '/' + key;
          FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
          FS.writeFile(full, values.result[i]);
          palomirStore.stored.add(key);
        });
        done(null);
      };
      transaction.onabort = function () {
        done(transaction.error, 'cannot be read');
      };
    });
  },

  palomir_web_storage_flush__deps: ['$FS', '$palomirStore'],
  palomir_web_storage_flush: function (token) {
    var done = function (error) {
      Module['ccall']('palomir_web_storage_flushed', null, ['number', 'number', 'string'],
                      [token, error ? palomirStore.faultOf(error) : 0,
                       error ? 'cannot be written (' + palomirStore.describe(error) + ')' : '']);
    };
    var files, transaction;
    try {
      files = palomirStore.files();
      transaction = palomirStore.db.transaction(palomirStore.FILES, 'readwrite');
      var store = transaction.objectStore(palomirStore.FILES);
      Object.keys(files).forEach(function (key) { store.put(files[key], key); });
      palomirStore.stored.forEach(function (key) { if (!(key in files)) store.delete(key); });
    } catch (e) {
      if (transaction) transaction.abort();
      return done(e);
    }
    transaction.oncomplete = function () {
      palomirStore.stored = new Set(Object.keys(files));
      done(null);
    };
    // A failed request aborts the whole transaction, which says why.
    transaction.onerror = function (e) { e.preventDefault(); };
    transaction.onabort = function () { done(transaction.error); };
  },

  palomir_web_vibrate: function (milliseconds) {
    if (!navigator.vibrate) return 0;
    return navigator.vibrate(milliseconds) ? 1 : 0;
  },

  // The screen stays on while the page is in front; a browser without wake locks lets it dim.
  palomir_web_keep_awake: function (awake) {
    var s = Module.palomirAwake || (Module.palomirAwake = { wanted: false, lock: null });
    s.wanted = !!awake;
    var take = function () {
      if (!s.wanted || s.lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function (lock) {
        s.lock = lock;
        lock.addEventListener('release', function () { s.lock = null; });
      }, function () {});
    };
    if (!s.listening) {
      s.listening = true;
      document.addEventListener('visibilitychange', take);
    }
    if (s.wanted) take();
    else if (s.lock) s.lock.release();
  },

  // The address in the page's palomir-store-page setting, in a new tab; none set, none opened.
  palomir_web_open_store_page: function () {
    var setting = document.querySelector('meta[name="palomir-store-page"]');
    var address = setting ? setting.content : '';
    if (!/^https:\/\//.test(address)) return 0;
    window.open(address, '_blank', 'noopener');
    return 1;
  },

  palomir_web_languages: function (buffer, size) {
    var names = navigator.languages && navigator.languages.length ? navigator.languages
                                                                  : [navigator.language || ''];
    stringToUTF8(names.join('\n') + '\n', buffer, size);
  },
});
