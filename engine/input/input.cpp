/*
 * Keeps one shared input state that the feeding calls change and the queries read. Within a frame,
 * events pile up as phases, flags and summed movement; `BeginFrame` clears these and then replays
 * parked releases through the same paths as fresh ones. Each press is thus visible for a frame
 * before its release.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <vector>

namespace engine {

namespace {

// A lift parked because its touch began in the same frame; the position is kept for the replay.
struct PendingTouchUp {
  int fingerId;
  Vector2 position;
};

// A set `down` or `pendingUp` flag implies `held`, and the key sets follow the same rule: a press
// stays held until its release is applied.
struct State {
  std::vector<Touch> touches;
  std::vector<PendingTouchUp> pendingTouchUps;
  std::array<bool, Input::MOUSE_BUTTONS> held{};
  std::array<bool, Input::MOUSE_BUTTONS> down{};
  std::array<bool, Input::MOUSE_BUTTONS> up{};
  std::array<bool, Input::MOUSE_BUTTONS> pendingUp{};
  Vector2 mouse;
  std::set<std::string> keysHeld;
  std::set<std::string> keysDown;
  std::set<std::string> keysUp;
  std::set<std::string> pendingKeyUps;
};

State& S() {
  static State state;
  return state;
}

std::string Normalised(const std::string& key) {
  std::string lower = key;
  // `std::tolower` is undefined for negative values other than EOF, hence the unsigned parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// Skips ended and cancelled touches, so a finger id may go down again in the same frame as a new
// entry. The pointer is into the vector and must not be kept across a `push_back` or erase.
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
  // Movement adds up within a frame: from x 10 to 14 to 20 gives a delta of 10.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.phase = TouchPhase::ENDED;
}

}  // namespace

int Input::touchCount() {
  return int(S().touches.size());
}

Touch Input::GetTouch(int index) {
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
  if (FindTouch(fingerId)) {
    // A repeated down for a held finger is only a move.
    TouchMove(fingerId, position);
    return;
  }
  S().touches.push_back({fingerId, position, {}, TouchPhase::BEGAN});
}

void Input::TouchMove(int fingerId, Vector2 position) {
  Touch* touch = FindTouch(fingerId);
  if (!touch) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A new touch stays BEGAN even if it moves, so its first frame is not lost.
  if (touch->phase != TouchPhase::BEGAN) touch->phase = TouchPhase::MOVED;
}

void Input::TouchUp(int fingerId, Vector2 position) {
  Touch* touch = FindTouch(fingerId);
  if (!touch) return;
  if (touch->phase == TouchPhase::BEGAN) {
    // The touch stays live until the next `BeginFrame`, so a second down for this finger before
    // then counts as a move.
    S().pendingTouchUps.push_back({fingerId, position});
    return;
  }
  EndTouch(*touch, position);
}

void Input::TouchCancel(int fingerId) {
  // Takes effect at once, even on a touch that just began; a lift already parked for it then finds
  // no live touch and is dropped.
  if (Touch* touch = FindTouch(fingerId)) touch->phase = TouchPhase::CANCELED;
}

void Input::MouseMove(Vector2 position) {
  S().mouse = position;
}

void Input::MouseDown(int button) {
  if (!ValidButton(button) || S().held[button]) return;
  S().held[button] = true;
  S().down[button] = true;
}

void Input::MouseUp(int button) {
  if (!ValidButton(button) || !S().held[button]) return;
  if (S().down[button]) {
    S().pendingUp[button] = true;
    return;
  }
  S().held[button] = false;
  S().up[button] = true;
}

void Input::KeyDown(const std::string& key) {
  std::string name = Normalised(key);
  // Key repeat feeds further downs for a held key; the insert fails for those, so only the first
  // sets the went-down state.
  if (S().keysHeld.insert(name).second) S().keysDown.insert(name);
}

void Input::KeyUp(const std::string& key) {
  std::string name = Normalised(key);
  if (!S().keysHeld.contains(name)) return;
  if (S().keysDown.contains(name)) {
    S().pendingKeyUps.insert(name);
    return;
  }
  S().keysHeld.erase(name);
  S().keysUp.insert(name);
}

void Input::BeginFrame() {
  State& s = S();
  // Finished touches must go before the loop below, which would otherwise turn them STATIONARY and
  // so live again.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
  });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::STATIONARY;
    touch.deltaPosition = {};
  }
  // Must be cleared before the replay: `MouseUp` and `KeyUp` would see the old press and park the
  // release again.
  s.down = {};
  s.up = {};
  s.keysDown.clear();
  s.keysUp.clear();

  auto touchUps = std::move(s.pendingTouchUps);
  s.pendingTouchUps.clear();
  for (const auto& up : touchUps)
    if (Touch* touch = FindTouch(up.fingerId)) EndTouch(*touch, up.position);
  auto buttonUps = s.pendingUp;
  s.pendingUp = {};
  for (int b = 0; b < MOUSE_BUTTONS; ++b)
    if (buttonUps[b]) MouseUp(b);
  // Moved out first because `KeyUp` can insert into the pending set, which must not change while
  // it is walked.
  auto keyUps = std::move(s.pendingKeyUps);
  s.pendingKeyUps.clear();
  for (const auto& key : keyUps) KeyUp(key);
}

void Input::Reset() {
  S() = State{};
}

}  // namespace engine
