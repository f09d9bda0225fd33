// Runs before the game starts: keeps the player's data folder in IndexedDB.

Module.preRun = (Module.preRun || []).concat(function () {
  // The game keeps settings, progress and analytics under $XDG_DATA_HOME/glacium.
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('glacium-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('Glacium: cannot read the saved data: ' + error);
    removeRunDependency('glacium-data');
  });
});

// Copies the data folder to IndexedDB. A save while a copy runs asks for one more copy after it,
// so the last save always reaches the browser's storage.
Module.glaciumPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.error('Glacium: cannot keep the saved data: ' + error);
      running = false;
      if (again) run();
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();

// The game's own error lines are errors for the browser's console too.
Module.printErr = function (text) {
  if (text.indexOf('error: ') === 0) console.error(text);
  else console.warn(text);
};


// Sound may start only on a gesture the browser counts as the player's: a tap ends with
// touchend, not touchstart, and after a tap SDL keeps the browser from sending the mouse events
// a page would otherwise get. So every tap, click and key tries to start SDL's audio context,
// listening on the window before the canvas sees the event; SDL may make a new context later.
(function glaciumStartSoundOnGesture() {
  function start() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, start, true);
  });
})();

// The state of SDL's audio context ("suspended", "running", ...), or "none" before SDL opened
// one: for the browser test.
Module.glaciumSoundState = function () {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  return context ? context.state : 'none';
};

// A lesson named in the address, ?lesson=NAME.json: a plain file beside the game, fetched into
// the game's file system before it starts. The game checks the name again and logs why one is
// refused; a name that is no plain file name is never fetched.
(function glaciumLessonFromAddress() {
  var name = new URLSearchParams(location.search).get('lesson');
  if (name === null) return;
  Module.arguments = (Module.arguments || []).concat(['--lesson-address', name]);
  if (!/^[A-Za-z0-9_-][A-Za-z0-9._-]{0,58}\.json$/.test(name) || name.indexOf('..') >= 0) return;
  Module.preRun = (Module.preRun || []).concat(function () {
    addRunDependency('glacium-lesson');
    fetch(name, { cache: 'no-cache' })
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      })
      .then(function (buffer) {
        // One byte past the game's limit is enough for it to refuse a larger file by name.
        FS.mkdirTree('/lesson-address');
        FS.writeFile('/lesson-address/' + name, new Uint8Array(buffer.slice(0, (8 << 20) + 1)));
      })
      .catch(function (error) {
        console.error('Glacium: cannot fetch the lesson ' + name + ': ' + error);
      })
      .finally(function () {
        removeRunDependency('glacium-lesson');
      });
  });
})();
