// Keeps every file of the build in a cache named after the build, so that after the first visit
// the game opens with no network. A new build has a new name: it fetches its own files past the
// browser's HTTP cache (which may still hold the old build's), checks each against the digest
// it was built with, and installs only when every one arrived whole. It then waits behind the
// build that runs until the page, at the player's tap, asks it to take over (or every page of
// the old one has gone), so that no page is ever served files of two builds; the old cache goes
// once the new one is in place. A broken or stale file is never cached.
'use strict';

// Filled in by make_page.py: the build's name, and each file with its SHA-256.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'partners-' + BUILD;

const hex = (buffer) => Array.from(new Uint8Array(buffer))
  .map((b) => b.toString(16).padStart(2, '0')).join('');

async function fetchWhole(file) {
  const response = await fetch(new Request(file.name, { cache: 'reload' }));
  if (!response.ok) {
    throw new Error(file.name + ': ' + response.status);
  }
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== file.sha256) {
    throw new Error(file.name + ' did not arrive whole');
  }
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(fetchWhole));
    try {
      const cache = await caches.open(CACHE);
      await Promise.all(FILES.map((file, i) => cache.put(file.name, responses[i])));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

// The page's "A new version is ready" was tapped: the page reloads once this one has taken over.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('partners-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first: every file of a build belongs to it. Anything else goes to the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
