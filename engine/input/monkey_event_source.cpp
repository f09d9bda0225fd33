/*
 * Feeds `Input` with events drawn from one seeded random stream. Each poll first checks the scene
 * timer, then either advances the gesture in progress or picks a new action. Starting a gesture
 * only presses; later polls move it and finally release it. Adding, removing or reordering random
 * draws changes the run a given seed produces.
 */
#include "engine/input/monkey_event_source.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// The keys the game or its tools may listen to, and one nobody does.
const char* const KEYS[] = {"Space", "Escape", "Return", "Left", "Right", "Up",
                            "Down",  "P",      "D",      "1",    "2",     "Q"};
// One fixed id is enough, since only one gesture runs at a time.
constexpr int MONKEY_TOUCH = 7;
}  // namespace

MonkeyEventSource::MonkeyEventSource(Window& window, std::uint32_t seed)
    : window_(window), random_(seed) {}

Vector2 MonkeyEventSource::RandomPoint() {
  std::uniform_real_distribution<float> x(0.0f, float(window_.width()));
  std::uniform_real_distribution<float> y(0.0f, float(window_.height()));
  // Braces evaluate left to right, so x is drawn before y whatever the compiler.
  return {x(random_), y(random_)};
}

void MonkeyEventSource::PollInput() {
  if (Time::realtimeAsDouble() >= nextSceneTime_) {
    nextSceneTime_ = Time::realtimeAsDouble() + SECONDS_PER_SCENE;
    int count = SceneManager::sceneCountInBuildSettings();
    if (count > 0) {
      // Wraps round the build order: with three scenes the indices go 0, 1, 2, 0.
      int index = nextScene_++ % count;
      Log::Info("MONKEY: loading scene {0}", index);
      SceneManager::LoadScene(index);
    }
  }
  if (gestureFrames_ > 0) {
    // Slide from the start point to the end point over the gesture, then let go.
    float t = 1.0f - float(--gestureFrames_) / float(std::max(1, gestureLength_));
    Vector2 at{from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
    if (mouseHeld_) Input::MouseMove(at);
    if (touchHeld_) Input::TouchMove(MONKEY_TOUCH, at);
    if (gestureFrames_ == 0) {
      if (mouseHeld_) Input::MouseUp(0);
      if (touchHeld_) Input::TouchUp(MONKEY_TOUCH, at);
      mouseHeld_ = touchHeld_ = false;
    }
    return;
  }
  // Of ten equal draws, three press a button, three start a gesture, one presses a key and three
  // move the pointer.
  std::uniform_int_distribution<int> choice(0, 9);
  switch (choice(random_)) {
    case 0:
    case 1:
    case 2:
      PressButton();
      break;
    case 3:
    case 4:
    case 5:
      StartGesture();
      break;
    case 6: {
      std::uniform_int_distribution<std::size_t> key(0, std::size(KEYS) - 1);
      const char* name = KEYS[key(random_)];
      Input::KeyDown(name);
      // `Input` parks this release until its next `BeginFrame`, so the key is still seen as held
      // for this frame.
      Input::KeyUp(name);
      break;
    }
    default:
      Input::MouseMove(RandomPoint());  // a pointer that wanders, and idle frames
      break;
  }
}

void MonkeyEventSource::StartGesture() {
  std::uniform_int_distribution<int> length(1, 40);
  std::bernoulli_distribution finger(0.5);
  from_ = RandomPoint();
  // Half the time the end equals the start, which makes a tap or a hold instead of a drag.
  to_ = std::bernoulli_distribution(0.5)(random_) ? from_ : RandomPoint();
  gestureLength_ = gestureFrames_ = length(random_);
  if (finger(random_)) {
    touchHeld_ = true;
    Input::TouchDown(MONKEY_TOUCH, from_);
  } else {
    mouseHeld_ = true;
    Input::MouseMove(from_);
    Input::MouseDown(0);
  }
}

void MonkeyEventSource::PressButton() {
  std::vector<RectTransform*> buttons;
  for (const auto& object : SceneManager::GetActiveScene().objects()) {
    if (!object->activeInHierarchy() || !object->GetComponent<Button>()) continue;
    if (auto* rect = object->GetComponent<RectTransform>()) buttons.push_back(rect);
  }
  // With no button to press, a plain gesture is used; this also keeps `size() - 1` below from
  // wrapping.
  if (buttons.empty()) return StartGesture();
  std::uniform_int_distribution<std::size_t> pick(0, buttons.size() - 1);
  from_ = to_ = buttons[pick(random_)]->screenRect().center();
  mouseHeld_ = true;
  Input::MouseMove(from_);
  Input::MouseDown(0);
  // One frame left means the next poll releases the mouse at the same point.
  gestureLength_ = gestureFrames_ = 1;
}

}  // namespace engine
