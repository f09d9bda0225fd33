/*
 * Colours the sea sprite from one of two sources. While isUsingScreenSpaceInput is off and a
 * driver is set, Update repaints it from the melt rate; OnStartInput and OnEndInput instead run a
 * coroutine that fades it over several frames. Both write the same sprite colour, so the flag
 * keeps Update from painting over a fade.
 */
#include "input/water_feedback_view.h"

#include <algorithm>

#include "engine/core/time.h"

namespace glacium {

namespace {

// The fade stops stepping here and lands on the end colour in one jump.
constexpr float FADE_END = 0.95f;

}  // namespace

void WaterFeedbackView::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->SetColor(coldColour);
}

void WaterFeedbackView::Update() {
  if (isUsingScreenSpaceInput || !glaciumSystem || !spriteRenderer) return;
  spriteRenderer->SetColor(ColourFor(glaciumSystem->currentMeltRate));
}

void WaterFeedbackView::Repaint() {
  if (!spriteRenderer) return;
  const bool followsMelt = !isUsingScreenSpaceInput && glaciumSystem;
  spriteRenderer->SetColor(followsMelt ? ColourFor(glaciumSystem->currentMeltRate) : coldColour);
}

engine::Color WaterFeedbackView::ColourFor(float meltRate) const {
  float low = glaciumSystem ? glaciumSystem->minMeltRate : 0.0f;
  float high = glaciumSystem ? glaciumSystem->maxMeltRate : 1.0f;
  // With limits of 0 and 4, a rate of 1 gives 0.25, a quarter of the way to hot; rates outside the
  // limits take the nearer end's colour.
  float fraction = std::clamp((meltRate - low) / (high - low), 0.0f, 1.0f);
  return engine::Color::Lerp(coldColour, hotColour, fraction);
}

void WaterFeedbackView::OnStartInput() {
  StartFade(hotColour);
}

void WaterFeedbackView::OnEndInput() {
  StartFade(coldColour);
}

void WaterFeedbackView::StartFade(engine::Color toColor) {
  // Both directions share one routine name, so the old fade ends first and the new one sets out
  // from the colour it had reached.
  StopRoutine(FADE_ROUTINE);
  StartRoutine(FADE_ROUTINE, FadeColor(toColor));
}

engine::Routine WaterFeedbackView::FadeColor(engine::Color toColor) {
  if (!spriteRenderer) co_return;
  engine::Color fromColor = spriteRenderer->color();
  float t = 0.0f;
  while (t <= FADE_END) {
    spriteRenderer->SetColor(engine::Color::Lerp(fromColor, toColor, t));
    t += fadeSpeed * engine::Time::deltaTime();
    co_await engine::NextFrame{};
    // The sprite may go with its object while the fade waits.
    if (!spriteRenderer) co_return;
  }
  spriteRenderer->SetColor(toColor);
}

}  // namespace glacium
