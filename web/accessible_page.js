// The hidden document beside the canvas that a screen reader reads and drives: the screen's name
// as a heading, the scene's summary, a live region for the game's alerts, and a real button or
// range input for each widget the game's keys can reach, named and described as the game names
// them. The game sends the whole document whenever it changes; a press, a new value or a moved
// focus here is handed back to the game. Hidden from sight, not from screen readers, and the
// canvas keeps its own keys.

Module.glaciumAccessible = (function () {
  // Clipped to nothing but still in the page, so screen readers keep it.
  var HIDDEN = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;' +
    'overflow:hidden;clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap;';
  // Alerts kept in the live region; older ones are taken out.
  var KEPT_ALERTS = 5;
  // A click this soon after Enter or Space came from that key, which the game has seen itself.
  var KEY_CLICK_MS = 500;

  var root = null, heading, summary, live, controls, helps;
  var shown = {};  // id -> { element, help, role }
  var lastKeyAt = -Infinity;
  var movingFocus = false;
  var gameFocus = null;
  var helpCount = 0;

  function call(name, types, values) {
    if (!Module.calledRun) return;
    Module.ccall(name, null, types, values);
  }

  function part(tag, parent, text) {
    var element = document.createElement(tag);
    if (text !== undefined) element.textContent = text;
    parent.appendChild(element);
    return element;
  }

  function build() {
    root = document.createElement('div');
    root.id = 'glacium-accessible';
    root.style.cssText = HIDDEN;
    heading = part('h1', root, 'Glacium');
    // A region named by the screen's heading, so a screen reader can jump to it.
    heading.id = 'glacium-screen';
    root.setAttribute('role', 'region');
    root.setAttribute('aria-labelledby', heading.id);
    summary = part('p', root);
    live = part('div', root);
    live.setAttribute('aria-live', 'polite');
    live.id = 'glacium-alerts';
    controls = part('div', root);
    helps = part('div', root);
    helps.hidden = true;
    var canvas = document.getElementById('canvas');
    if (canvas && canvas.parentNode) canvas.parentNode.insertBefore(root, canvas.nextSibling);
    else document.body.appendChild(root);
    window.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' || event.key === ' ') lastKeyAt = performance.now();
    }, true);
  }

  // Enter or Space on a focused element reaches the game as a key too; its click is not a
  // second press.
  function fromKey(event) {
    return event.detail === 0 && performance.now() - lastKeyAt < KEY_CLICK_MS;
  }

  function make(control) {
    var element;
    if (control.role === 'slider') {
      element = document.createElement('input');
      element.type = 'range';
      // Any value the game's slider holds, not only the steps of the range.
      element.step = 'any';
      element.addEventListener('input', function () {
        call('glacium_accessible_set', ['string', 'number'], [control.id, Number(element.value)]);
      });
    } else {
      element = document.createElement('button');
      element.type = 'button';
      element.addEventListener('click', function (event) {
        if (!fromKey(event)) call('glacium_accessible_press', ['string'], [control.id]);
      });
    }
    element.addEventListener('focus', function () {
      if (!movingFocus && gameFocus !== control.id)
        call('glacium_accessible_focus', ['string'], [control.id]);
    });
    var help = part('span', helps);
    help.id = 'glacium-help-' + (++helpCount);
    element.setAttribute('aria-describedby', help.id);
    return { element: element, help: help, role: control.role };
  }

  function update(entry, control) {
    var element = entry.element;
    if (entry.help.textContent !== control.help) entry.help.textContent = control.help;
    if (control.role === 'slider') {
      if (element.getAttribute('aria-label') !== control.name)
        element.setAttribute('aria-label', control.name);
      element.min = String(control.min);
      element.max = String(control.max);
      if (Number(element.value) !== control.value) element.value = String(control.value);
      element.setAttribute('aria-valuetext', control.valueText);
    } else {
      if (element.textContent !== control.name) element.textContent = control.name;
      if (control.role === 'toggle') element.setAttribute('aria-pressed', String(control.on));
    }
  }

  function showControls(list) {
    var wanted = {};
    list.forEach(function (control) {
      wanted[control.id] = true;
      var entry = shown[control.id];
      if (entry && entry.role !== control.role) {
        entry.element.remove();
        entry.help.remove();
        entry = null;
      }
      if (!entry) entry = shown[control.id] = make(control);
      update(entry, control);
    });
    Object.keys(shown).forEach(function (id) {
      if (wanted[id]) return;
      shown[id].element.remove();
      shown[id].help.remove();
      delete shown[id];
    });
    // Moving an element takes its focus away, so the order is mended only where it is wrong.
    var order = list.map(function (control) { return shown[control.id].element; });
    var same = order.length === controls.children.length &&
      order.every(function (element, i) { return controls.children[i] === element; });
    if (!same) order.forEach(function (element) { controls.appendChild(element); });
  }

  function followFocus(id) {
    if (id === gameFocus) return;
    gameFocus = id;
    var entry = id !== null ? shown[id] : null;
    if (!entry) return;
    movingFocus = true;
    entry.element.focus({ preventScroll: true });
    movingFocus = false;
  }

  return {
    show: function (text) {
      if (!root) build();
      var page = JSON.parse(text);
      document.documentElement.lang = page.lang;
      if (heading.textContent !== page.heading) {
        heading.textContent = page.heading;
        // The last screen's alerts tell nothing of this one.
        live.replaceChildren();
      }
      if (summary.textContent !== page.summary) summary.textContent = page.summary;
      showControls(page.controls);
      followFocus(page.focus);
    },
    announce: function (text) {
      if (!root) build();
      part('p', live, text);
      while (live.children.length > KEPT_ALERTS) live.removeChild(live.firstChild);
    },
  };
})();
