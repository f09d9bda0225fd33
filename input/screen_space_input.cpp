/*
 * Each frame, Update finds the quarter under the press and raises the matching rate on the shared
 * simulation driver. Snow and surface melt depend only on where the press is now, while ocean melt
 * is a drag with state: it starts in the bottom-right quarter, keeps its start point and goes on
 * in any quarter until a release. While it runs, the two top quarters add nothing. Rates grow by
 * speed times frame time, so holding gives the same rise at any frame rate.
 */
#include "input/screen_space_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace glacium {

namespace {

constexpr int PRIMARY_BUTTON = 0;
// The drag must point within 60 degrees of up-left to warm the ocean.
constexpr float MIN_ALIGNMENT = 0.5f;

// A pointer still at its start point gives a zero vector instead of a division by zero. Its
// alignment is then 0, below the minimum, so no melt is added.
engine::Vector3 UnitOrZero(engine::Vector3 v) {
  float length = v.Magnitude();
  return length > 0.0f ? v / length : engine::Vector3();
}

float Dot(engine::Vector3 a, engine::Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

bool ScreenSpaceInput::PressPresent() {
  return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(PRIMARY_BUTTON);
}

engine::Vector3 ScreenSpaceInput::CurrentPosition() {
  if (engine::Input::GetMouseButton(PRIMARY_BUTTON)) return engine::Input::mousePosition();
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  return {};
}

bool ScreenSpaceInput::ReleasedThisFrame() {
  if (engine::Input::GetMouseButtonUp(PRIMARY_BUTTON)) return true;
  // Checked first, because the phase below is read from touch 0.
  if (engine::Input::touchCount() == 0) return false;
  // A finger the system takes away ends the drag too; otherwise the drag would go on measuring
  // towards the screen origin, and warming the ocean, until some later release.
  engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::ENDED || phase == engine::TouchPhase::CANCELED;
}

void ScreenSpaceInput::Update() {
  // Stays false unless the top-right case sets it, so the glow goes out as soon as the press
  // leaves that quarter.
  bool warmingSurface = false;
  if (PressPresent()) {
    switch (DeterminePressedQuarter()) {
      case ScreenQuarter::BottomRight:
        PressedBottomRight();
        break;
      case ScreenQuarter::TopLeft:
        PressedTopLeft();
        break;
      case ScreenQuarter::TopRight:
        warmingSurface = glaciumSystem && glaciumSystem->greenlandMode;
        PressedTopRight();
        break;
      case ScreenQuarter::BottomLeft:
      case ScreenQuarter::None:
        break;
    }
  } else {
    pressedTopLeft = false;
    // Sent in every frame without a press, not only in the one that ends it.
    if (snowFeedbackView) snowFeedbackView->OnEndInput();
  }
  if (surfaceMeltFeedback) surfaceMeltFeedback->SetActive(warmingSurface);
  if (surfaceMeltHint)
    surfaceMeltHint->SetActive(glaciumSystem && glaciumSystem->greenlandMode && !warmingSurface);
  // Inside the bottom-right quarter this is the drag's second step of the frame.
  if (startedDraggingBottomRight) UpdateDragBottomRight();
}

ScreenSpaceInput::ScreenQuarter ScreenSpaceInput::DeterminePressedQuarter() const {
  engine::Vector3 position;
  if (engine::Input::touchCount() > 0)
    position = engine::Input::GetTouch(0).position;
  else if (engine::Input::GetMouseButton(PRIMARY_BUTTON))
    position = engine::Input::mousePosition();
  else
    return ScreenQuarter::None;
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the position cannot be placed, so the press counts for no quarter.
  if (!camera) return ScreenQuarter::None;
  engine::Vector3 viewport = camera->ScreenToViewportPoint(position);
  // Viewport coordinates run from 0 to 1. The exact centre, 0.5 on both axes, falls to the bottom
  // right.
  bool top = viewport.y > 0.5f;
  if (viewport.x < 0.5f) return top ? ScreenQuarter::TopLeft : ScreenQuarter::BottomLeft;
  return top ? ScreenQuarter::TopRight : ScreenQuarter::BottomRight;
}

void ScreenSpaceInput::PressedTopLeft() {
  // A drag from the bottom right passes through here on its way up-left and must not make snow.
  if (startedDraggingBottomRight) return;
  // The start is sent once per press: the flag is cleared only when no press is left, so leaving
  // the quarter and coming back does not send it again.
  if (!pressedTopLeft) {
    pressedTopLeft = true;
    if (snowFeedbackView) snowFeedbackView->OnStartInput();
  }
  IncreaseInputVolumeRate();
}

void ScreenSpaceInput::PressedTopRight() {
  // Only Greenland's sheet has surface melt to steer; an Antarctic level keeps this quarter idle.
  if (startedDraggingBottomRight || !glaciumSystem || !glaciumSystem->greenlandMode) return;
  IncreaseSurfaceMeltRate();
}

void ScreenSpaceInput::PressedBottomRight() {
  if (!startedDraggingBottomRight) {
    startedDraggingBottomRight = true;
    if (waterFeedbackView) waterFeedbackView->OnStartInput();
  }
  // The start point is taken only in the frame the press begins; later frames measure against it.
  if (engine::Input::GetMouseButtonDown(PRIMARY_BUTTON)) {
    startPos = engine::Input::mousePosition();
  } else if (engine::Input::touchCount() > 0 &&
             engine::Input::GetTouch(0).phase == engine::TouchPhase::BEGAN) {
    startPos = engine::Input::GetTouch(0).position;
  }
  UpdateDragBottomRight();
}

void ScreenSpaceInput::UpdateDragBottomRight() {
  static const engine::Vector3 upLeft = UnitOrZero({-1.0f, 1.0f, 0.0f});
  // The dot product of unit vectors is the cosine of the angle between them. A drag straight up
  // gives about 0.71 and melts at that share of full speed; one straight to the right gives about
  // -0.71 and adds nothing.
  float alignment = Dot(UnitOrZero(CurrentPosition() - startPos), upLeft);
  // Measured from the start point, so holding still at the end of a drag keeps warming.
  if (alignment >= MIN_ALIGNMENT) IncreaseMeltRate(alignment);
  // Tested after the melt step, so the drag is still measured in the frame of its release.
  if (ReleasedThisFrame()) {
    startedDraggingBottomRight = false;
    if (waterFeedbackView) waterFeedbackView->OnEndInput();
  }
}

void ScreenSpaceInput::IncreaseInputVolumeRate() {
  if (glaciumSystem)
    glaciumSystem->currentInputVolumeRate += inputIncreaseSpeed * engine::Time::deltaTime();
}

void ScreenSpaceInput::IncreaseSurfaceMeltRate() {
  if (glaciumSystem)
    glaciumSystem->currentSurfaceMeltRate += surfaceMeltIncreaseSpeed * engine::Time::deltaTime();
}

void ScreenSpaceInput::IncreaseMeltRate(float increaseModifier) {
  if (glaciumSystem)
    glaciumSystem->currentMeltRate +=
        meltRateIncreaseSpeed * increaseModifier * engine::Time::deltaTime();
}

}  // namespace glacium
