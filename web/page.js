// The page around the game: the canvas, the loading line, the Back gesture, the offline cache.
'use strict';

const statusLine = document.getElementById('status');
const canvas = document.getElementById('canvas');

var Module = {
  canvas: canvas,
  // The game's log goes to the console, where a developer looks for it.
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onFirstFrame: () => {
    statusLine.hidden = true;
    // Marks the moment for the figures (bench/web_figures.mjs) and for the browser test.
    performance.mark('partners-first-frame');
    showTabIcon();
    registerOfflineCache();
  },
  onFailure: (line) => {
    statusLine.hidden = false;
    statusLine.textContent = 'The game could not start: ' + line;
  },
  // The program itself did not arrive or would not run: the details are for the console.
  onAbort: (what) => {
    console.error('partners: ' + what);
    showNotLoaded();
  },
};

function showNotLoaded() {
  statusLine.hidden = false;
  statusLine.textContent = 'The game could not be loaded. Check the connection and reload.';
}

// The tab's icon is asked for only once the game is up, so that it does not share a slow link
// with the game's first download.
function showTabIcon() {
  document.getElementById('tab-icon').href = 'icon-192.png';
}

// Touches must reach the game alone: no scroll, zoom, double-tap zoom or long-press menu. The
// page's own button (the new version's offer) keeps its touches, whose click a prevented touch
// would never bring.
for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick']) {
  document.addEventListener(type, (event) => {
    if (event.target instanceof Element && event.target.closest('button')) {
      return;
    }
    event.preventDefault();
  }, { passive: false });
}

// The browser's Back acts as the game's back control: the page keeps one history entry of its
// own, and a Back that the game takes puts it back; where the game has no back control (the
// menu), Back leaves the page as usual.
history.replaceState({ partners: 'base' }, '');
history.pushState({ partners: 'game' }, '');
window.addEventListener('popstate', () => {
  if (Module._partners_back && Module._partners_back()) {
    history.pushState({ partners: 'game' }, '');
  } else {
    history.back();
  }
});

// What is on the screen and where, in CSS pixels of the page: for the browser test, which taps
// by touch from it. Null until the game runs.
window.partnersState = () => {
  // The game's functions are named before its code has loaded, and throw when called then.
  if (!Module.calledRun || !Module._partners_state) {
    return null;
  }
  const state = JSON.parse(Module.UTF8ToString(Module._partners_state()));
  if (state === null) {
    return null;
  }
  const box = canvas.getBoundingClientRect();
  const sx = box.width / state.width;
  const sy = box.height / state.height;
  const toPage = (r) => ({ ...r, x: box.left + r.x * sx, y: box.top + r.y * sy,
                           width: (r.width || 0) * sx, height: (r.height || 0) * sy });
  state.tappable = state.tappable.map(toPage);
  if (state.next) {
    state.next = toPage(state.next);
  }
  return state;
};

// The service worker keeps every file of the build, so that the game opens with no network.
// It is registered once the game is up: fetching every file at once, it would share a slow
// link with the game's own first download, and fetch the game a second time meanwhile. A new
// build that has arrived whole waits until the player takes it: the page offers it, and a tap
// lets it take over and loads the page again from it. The build that runs keeps serving this
// page until then, so that the page never mixes the files of two builds.
function registerOfflineCache() {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  let taken = false;
  const offer = (worker) => {
    // The first build installed takes the page over by itself: there is nothing to offer.
    if (!navigator.serviceWorker.controller) {
      return;
    }
    const button = document.getElementById('update');
    button.hidden = false;
    button.onclick = () => {
      taken = true;
      worker.postMessage('take over');
    };
  };
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (taken) {
      location.reload();
    }
  });
  const watch = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed') {
      offer(worker);
    }
  });
  navigator.serviceWorker.register('service_worker.js').then((registration) => {
    if (registration.waiting) {
      offer(registration.waiting);
    }
    if (registration.installing) {
      watch(registration.installing);
    }
    registration.addEventListener('updatefound', () => watch(registration.installing));
  }).catch((error) => console.warn('partners: offline play is not available: ' + error));
}
