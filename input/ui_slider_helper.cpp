/*
 * Keeps one pending target for the slider and two flags that say how to reach it. The Change
 * methods only record the request; Update carries it out, so the latest call decides.
 */
#include "input/ui_slider_helper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace glacium {

namespace {

// The easing closes four times the frame time's fraction of the gap each frame.
constexpr float EASE_RATE = 4.0f;

}  // namespace

void UISliderHelper::Start() {
  slider = GetComponent<engine::Slider>();
  if (!slider)
    engine::Log::Error("UISliderHelper on {0}: no slider on the object", gameObject().name());
}

void UISliderHelper::ChangeValueEaseOut(float newValue) {
  targetValue = newValue;
  // Drops a jump still waiting, which would otherwise win in Update and end this easing at once.
  interruptEasing = false;
  easing = true;
}

void UISliderHelper::ChangeValue(float newValue) {
  targetValue = newValue;
  interruptEasing = true;
}

void UISliderHelper::Update() {
  if (!slider) return;
  if (interruptEasing) {
    interruptEasing = false;
    easing = false;
    slider->SetValue(targetValue);
    return;
  }
  if (!easing) return;
  // A 0.02 s frame closes 0.08 of the gap; from 0.25 s up the whole gap closes.
  float f = std::clamp(EASE_RATE * engine::Time::deltaTime(), 0.0f, 1.0f);
  slider->SetValue(slider->value() + (targetValue - slider->value()) * f);
  easing = slider->value() != targetValue;
}

}  // namespace glacium
