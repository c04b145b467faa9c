// Keeps every file of the build in a cache named after the build, so that after the first visit
// the game opens with no network. A new build has a new name: it caches its own files, and the
// old cache goes once the new one is in place.
'use strict';

// Filled in by make_page.py.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'partners-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                    .then(() => self.skipWaiting()));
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
