/*
 * Turns fed touch, mouse and key events into the per-frame state that the getters read. Each feed
 * call queues its event and at once applies whatever may apply; the rest stays queued.
 * `BeginFrame` ends the one-frame marks and tries the queue again, so it has to run once per
 * frame, before that frame's input is read. Everything shares one static state without a lock, so
 * feeding and reading belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <set>
#include <vector>

namespace engine {

namespace {

/// One fed event, kept until the frame in which it can apply.
struct Event {
  enum class Kind {
    TOUCH_DOWN,
    TOUCH_MOVE,
    TOUCH_UP,
    TOUCH_CANCEL,
    MOUSE_MOVE,
    MOUSE_DOWN,
    MOUSE_UP,
    KEY_DOWN,
    KEY_UP
  };
  Kind kind;
  int id = 0;  // finger or button
  Vector2 position;
  std::string key;  // normalised
};

// `held` and `keysHeld` last from press to release; the down and up marks and the dropped files
// last until the next `BeginFrame`.
struct State {
  std::vector<Touch> touches;
  std::array<bool, Input::MOUSE_BUTTONS> held{};
  std::array<bool, Input::MOUSE_BUTTONS> down{};
  std::array<bool, Input::MOUSE_BUTTONS> up{};
  Vector2 mouse;
  std::set<std::string> keysHeld;
  std::set<std::string> keysDown;
  std::set<std::string> keysUp;
  std::vector<std::string> droppedFiles;
  // Events that could not apply yet, oldest first.
  std::deque<Event> waiting;
};

State& S() {
  static State state;
  return state;
}

std::string Normalised(const std::string& key) {
  std::string lower = key;
  // The lambda takes an unsigned char because `std::tolower` is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// Skips ended and cancelled touches, which stay listed until the next `BeginFrame`. A finger that
// lands again in the frame it lifted therefore gets a second entry with the same id. The pointer
// is good only until `touches` changes size.
Touch* FindTouch(int fingerId) {
  for (Touch& touch : S().touches)
    if (touch.fingerId == fingerId && touch.phase != TouchPhase::ENDED &&
        touch.phase != TouchPhase::CANCELED)
      return &touch;
  return nullptr;
}

bool ValidButton(int button) {
  return button >= 0 && button < Input::MOUSE_BUTTONS;
}

void EndTouch(Touch& touch, Vector2 position) {
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.phase = TouchPhase::ENDED;
}

// A release in the frame of its press waits for the next frame, so the game sees every press.
bool MustWait(const Event& e) {
  const State& s = S();
  using Kind = Event::Kind;
  switch (e.kind) {
    case Kind::MOUSE_UP:
      return ValidButton(e.id) && s.held[e.id] && s.down[e.id];
    case Kind::KEY_UP:
      // Example: "a" goes down and up within frame 1. `GetKeyDown` is true in frame 1 while the
      // release waits; the next `BeginFrame` clears `keysDown` and applies it, so `GetKeyUp` is
      // true in frame 2.
      return s.keysDown.contains(e.key);
    case Kind::TOUCH_UP: {
      const Touch* touch = FindTouch(e.id);
      return touch && touch->phase == TouchPhase::BEGAN;
    }
    default:
      return false;
  }
}

void TouchMoveNow(int fingerId, Vector2 position) {
  Touch* touch = FindTouch(fingerId);
  if (!touch) return;
  // Moves within a frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A new touch stays BEGAN however far it moves in its first frame, or the game would miss the
  // press.
  if (touch->phase != TouchPhase::BEGAN) touch->phase = TouchPhase::MOVED;
}

void ApplyNow(const Event& e) {
  State& s = S();
  using Kind = Event::Kind;
  switch (e.kind) {
    case Kind::TOUCH_DOWN:
      // A repeated down for a held finger is only a move.
      if (FindTouch(e.id))
        TouchMoveNow(e.id, e.position);
      else
        s.touches.push_back({e.id, e.position, {}, TouchPhase::BEGAN});
      break;
    case Kind::TOUCH_MOVE:
      TouchMoveNow(e.id, e.position);
      break;
    case Kind::TOUCH_UP:
      if (Touch* touch = FindTouch(e.id)) EndTouch(*touch, e.position);
      break;
    case Kind::TOUCH_CANCEL:
      if (Touch* touch = FindTouch(e.id)) touch->phase = TouchPhase::CANCELED;
      break;
    case Kind::MOUSE_MOVE:
      s.mouse = e.position;
      break;
    case Kind::MOUSE_DOWN:
      // A repeated down for a held button sets no new `down` mark.
      if (!ValidButton(e.id) || s.held[e.id]) break;
      s.held[e.id] = true;
      s.down[e.id] = true;
      break;
    case Kind::MOUSE_UP:
      if (!ValidButton(e.id) || !s.held[e.id]) break;
      s.held[e.id] = false;
      s.up[e.id] = true;
      break;
    case Kind::KEY_DOWN:
      // `insert` reports false for a key already held, so keyboard auto-repeat does not count as a
      // new press.
      if (s.keysHeld.insert(e.key).second) s.keysDown.insert(e.key);
      break;
    case Kind::KEY_UP:
      if (s.keysHeld.erase(e.key) > 0) s.keysUp.insert(e.key);
      break;
  }
}

// The pointer, each key and each finger are channels of their own: an event waits behind an
// earlier waiting one of its channel, so each keeps its order, while one key held back does not
// hold back another key or the pointer.
std::string Channel(const Event& e) {
  using Kind = Event::Kind;
  switch (e.kind) {
    case Kind::KEY_DOWN:
    case Kind::KEY_UP:
      return "key " + e.key;
    case Kind::TOUCH_DOWN:
    case Kind::TOUCH_MOVE:
    case Kind::TOUCH_UP:
    case Kind::TOUCH_CANCEL:
      return "finger " + std::to_string(e.id);
    default:
      // Buttons and moves share this channel, so a move fed after a held-back release waits with
      // it.
      return "pointer";
  }
}

// Walks the queue oldest first, testing each event only after the earlier ones have changed the
// state. With "a" just pressed and a queue of up "a", down "a", down "b", the first waits, the
// second waits behind it and "b" applies. Were the second let through, it would be lost, since "a"
// still counts as held.
void ApplyWaiting() {
  State& s = S();
  std::set<std::string> heldBack;
  for (auto it = s.waiting.begin(); it != s.waiting.end();) {
    std::string channel = Channel(*it);
    if (heldBack.contains(channel) || MustWait(*it)) {
      heldBack.insert(std::move(channel));
      ++it;
      continue;
    }
    ApplyNow(*it);
    it = s.waiting.erase(it);
  }
}

void Feed(Event event) {
  S().waiting.push_back(std::move(event));
  ApplyWaiting();
}

}  // namespace

int Input::touchCount() {
  return int(S().touches.size());
}

Touch Input::GetTouch(int index) {
  // An index out of range gives a default `Touch`.
  if (index < 0 || index >= touchCount()) return {};
  return S().touches[index];
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && S().held[button];
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && S().down[button];
}

bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && S().up[button];
}

Vector3 Input::mousePosition() {
  return S().mouse;
}

bool Input::GetKey(const std::string& key) {
  return S().keysHeld.contains(Normalised(key));
}

bool Input::GetKeyDown(const std::string& key) {
  return S().keysDown.contains(Normalised(key));
}

bool Input::GetKeyUp(const std::string& key) {
  return S().keysUp.contains(Normalised(key));
}

bool Input::anyKeyDown() {
  return !S().keysDown.empty();
}

void Input::TouchDown(int fingerId, Vector2 position) {
  Feed({Event::Kind::TOUCH_DOWN, fingerId, position, {}});
}

void Input::TouchMove(int fingerId, Vector2 position) {
  Feed({Event::Kind::TOUCH_MOVE, fingerId, position, {}});
}

void Input::TouchUp(int fingerId, Vector2 position) {
  Feed({Event::Kind::TOUCH_UP, fingerId, position, {}});
}

void Input::TouchCancel(int fingerId) {
  Feed({Event::Kind::TOUCH_CANCEL, fingerId, {}, {}});
}

void Input::MouseMove(Vector2 position) {
  Feed({Event::Kind::MOUSE_MOVE, 0, position, {}});
}

void Input::MouseDown(int button) {
  Feed({Event::Kind::MOUSE_DOWN, button, {}, {}});
}

void Input::MouseUp(int button) {
  Feed({Event::Kind::MOUSE_UP, button, {}, {}});
}

void Input::KeyDown(const std::string& key) {
  Feed({Event::Kind::KEY_DOWN, 0, {}, Normalised(key)});
}

void Input::KeyUp(const std::string& key) {
  Feed({Event::Kind::KEY_UP, 0, {}, Normalised(key)});
}

void Input::BeginFrame() {
  State& s = S();
  // Touches that ended last frame were kept so the game could read their final phase; now they go.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
  });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::STATIONARY;
    touch.deltaPosition = {};
  }
  s.down = {};
  s.up = {};
  s.keysDown.clear();
  s.keysUp.clear();
  s.droppedFiles.clear();
  // Has to come last: releases wait as long as the old down marks stand, and marks set here would
  // be wiped by the clearing above.
  ApplyWaiting();
}

// The list is emptied by the next `BeginFrame`, so copy any path needed longer.
const std::vector<std::string>& Input::droppedFiles() {
  return S().droppedFiles;
}

void Input::FileDropped(std::string path) {
  S().droppedFiles.push_back(std::move(path));
}

void Input::Reset() {
  // Also discards events still waiting, so no held-back release shows up later.
  S() = State{};
}

}  // namespace engine
