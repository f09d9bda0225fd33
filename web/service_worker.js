// Keeps a copy of the game in the browser so that it starts and plays offline after its first
// load. The build writes VERSION and FILES above this text: the versioned files never change
// under their names, so they come from the copy; the page itself is asked of the host first, so
// that an update is seen, and taken from the copy when the host cannot be reached.
const CACHE = 'glacium-' + VERSION;
const PAGE = './';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([PAGE, ...FILES].map(
    (file) => cache.match(file).then((kept) => kept || cache.add(file)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('glacium-') && name !== CACHE)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

function isPage(request) {
  const path = new URL(request.url).pathname;
  return request.mode === 'navigate' || path.endsWith('/') || path.endsWith('/index.html');
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (isPage(request)) {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(PAGE, copy));
      }
      return response;
    }).catch(() => caches.open(CACHE).then((cache) => cache.match(PAGE))
      .then((kept) => kept || Response.error())));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
