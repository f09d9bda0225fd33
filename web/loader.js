// Loads the game's three files with a bar of the bytes loaded, then starts the game. When a file
// cannot be loaded it says so in the browser's language and how to open the game instead.
// GLACIUM_FILES (written into the page when the build names the files) lists the files:
// {version, js: {name, size}, wasm: {...}, data: {...}}.
(function () {
  var files = GLACIUM_FILES;
  var TEXTS = {
    en: {
      loading: 'Loading Glacium…',
      failed: 'Glacium could not load its files.',
      missing: 'This file is missing or cannot be read: {0}',
      disk: 'This browser does not let a page opened from the disk read its files.',
      how: 'Open Glacium through a web server instead: in the game\'s folder run "make serve-web" ' +
        'and open the address it shows, or put the unpacked folder on any web server.',
      of: '{0} of {1} MB',
    },
    de: {
      loading: 'Glacium wird geladen…',
      failed: 'Glacium konnte seine Dateien nicht laden.',
      missing: 'Diese Datei fehlt oder kann nicht gelesen werden: {0}',
      disk: 'Dieser Browser lässt eine Seite, die von der Festplatte geöffnet wurde, ihre Dateien nicht lesen.',
      how: 'Öffne Glacium stattdessen über einen Webserver: Führe im Ordner des Spiels "make serve-web" ' +
        'aus und öffne die angezeigte Adresse, oder lege den entpackten Ordner auf einen beliebigen Webserver.',
      of: '{0} von {1} MB',
    },
    fr: {
      loading: 'Chargement de Glacium…',
      failed: 'Glacium n\'a pas pu charger ses fichiers.',
      missing: 'Ce fichier manque ou ne peut pas être lu : {0}',
      disk: 'Ce navigateur ne permet pas à une page ouverte depuis le disque de lire ses fichiers.',
      how: 'Ouvre plutôt Glacium avec un serveur web : dans le dossier du jeu, lance "make serve-web" ' +
        'et ouvre l\'adresse affichée, ou place le dossier décompressé sur n\'importe quel serveur web.',
      of: '{0} sur {1} Mo',
    },
    es: {
      loading: 'Cargando Glacium…',
      failed: 'Glacium no ha podido cargar sus archivos.',
      missing: 'Este archivo falta o no se puede leer: {0}',
      disk: 'Este navegador no deja que una página abierta desde el disco lea sus archivos.',
      how: 'Abre Glacium con un servidor web: en la carpeta del juego ejecuta "make serve-web" ' +
        'y abre la dirección que muestra, o coloca la carpeta descomprimida en cualquier servidor web.',
      of: '{0} de {1} MB',
    },
    da: {
      loading: 'Glacium indlæses…',
      failed: 'Glacium kunne ikke indlæse sine filer.',
      missing: 'Denne fil mangler eller kan ikke læses: {0}',
      disk: 'Denne browser lader ikke en side, der er åbnet fra disken, læse sine filer.',
      how: 'Åbn i stedet Glacium gennem en webserver: kør "make serve-web" i spillets mappe ' +
        'og åbn den adresse, den viser, eller læg den udpakkede mappe på en hvilken som helst webserver.',
      of: '{0} af {1} MB',
    },
  };

  function language() {
    var wanted = navigator.languages || [navigator.language || 'en'];
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i]).toLowerCase().split('-')[0];
      if (TEXTS[code]) return code;
    }
    return 'en';
  }
  var lang = language();
  var text = TEXTS[lang];
  document.documentElement.lang = lang;

  var status = document.getElementById('status');
  var label = document.getElementById('status-text');
  var fill = document.getElementById('status-fill');
  var bytes = document.getElementById('status-bytes');
  label.textContent = text.loading;

  var parts = [files.js, files.wasm, files.data];
  var total = parts.reduce(function (sum, file) { return sum + file.size; }, 0);
  var loaded = parts.map(function () { return 0; });
  function megabytes(n) {
    return (n / 1e6).toLocaleString(lang, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  }
  var stopped = false;
  function showProgress() {
    if (stopped) return;
    var sum = loaded.reduce(function (a, b) { return a + b; }, 0);
    fill.style.width = (100 * sum / total).toFixed(1) + '%';
    bytes.textContent = text.of.replace('{0}', megabytes(sum)).replace('{1}', megabytes(total));
  }
  showProgress();

  // XMLHttpRequest rather than fetch: it reports progress, and some browsers let it read a page's
  // own files when the page is opened from the disk, where fetch never can. A body of another
  // size than the build wrote down is some other file (a host's page for a missing one, say).
  function load(index) {
    var file = parts[index];
    return new Promise(function (done, fail) {
      var request = new XMLHttpRequest();
      request.open('GET', file.name);
      request.responseType = 'arraybuffer';
      request.onprogress = function (event) {
        // A compressed transfer counts compressed bytes: the share is shown of the file's size.
        var share = event.lengthComputable && event.total ? event.loaded / event.total
                                                          : event.loaded / file.size;
        loaded[index] = Math.min(1, share) * file.size;
        showProgress();
      };
      request.onload = function () {
        var body = request.response;
        // A file read from the disk answers with status 0.
        var ok = (request.status === 200 || request.status === 0) && body &&
          body.byteLength === file.size;
        if (!ok) return fail(file.name);
        loaded[index] = file.size;
        showProgress();
        done(body);
      };
      request.onerror = function () { fail(file.name); };
      request.send();
    });
  }

  function showFailure(name) {
    stopped = true;
    status.classList.add('failed');
    label.textContent = text.failed;
    bytes.textContent = (location.protocol === 'file:' ? text.disk
                                                       : text.missing.replace('{0}', name)) +
      '\n' + text.how;
    console.error('Glacium: cannot load ' + name);
  }

  // Files fetched here go into the offline worker's copy at once, so it need not fetch them again.
  function keep(bodies) {
    if (!window.caches) return Promise.resolve();
    var types = ['text/javascript', 'application/wasm', 'application/octet-stream'];
    return caches.open('glacium-' + files.version).then(function (cache) {
      return Promise.all(parts.map(function (file, i) {
        return cache.put(file.name, new Response(bodies[i], { headers: { 'Content-Type': types[i] } }));
      }));
    }).catch(function () {});
  }

  function keepOffline(bodies) {
    if (!navigator.serviceWorker || !window.isSecureContext) return;
    keep(bodies).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).catch(function (error) {
      console.warn('Glacium: no offline copy: ' + error);
    });
  }

  Promise.all([load(0), load(1), load(2)]).then(
    function (bodies) {
      Module.wasmBinary = bodies[1];
      Module.getPreloadedPackage = function () { return bodies[2]; };
      Module.locateFile = function (path) {
        return path === 'index.wasm' ? files.wasm.name : path === 'index.data' ? files.data.name
                                                                                : path;
      };
      var script = document.createElement('script');
      script.textContent = new TextDecoder().decode(bodies[0]);
      document.body.appendChild(script);
      keepOffline(bodies);
      // The player's progress lives in the browser's storage: ask that it is not cleared.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    },
    showFailure);
})();
