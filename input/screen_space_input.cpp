#include "input/screen_space_input.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace glacium {

namespace {

constexpr int PRIMARY_BUTTON = 0;
// The press id of the mouse, apart from any finger's.
constexpr int MOUSE_PRESS = -1;
// The drag must point within 60 degrees of up-left to warm the ocean, or of down-right to cool it.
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

// The slider clamps to its range and tells its listeners, as a drag on it does.
void Nudge(engine::Slider* slider, float perSecond) {
  if (slider) slider->SetValue(slider->value() + perSecond * engine::Time::deltaTime());
}

}  // namespace

bool ScreenSpaceInput::PressPresent() {
  return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(PRIMARY_BUTTON);
}

std::optional<engine::Vector3> ScreenSpaceInput::PressPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  if (engine::Input::GetMouseButton(PRIMARY_BUTTON)) return engine::Input::mousePosition();
  return std::nullopt;
}

int ScreenSpaceInput::PressId() {
  return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).fingerId : MOUSE_PRESS;
}

bool ScreenSpaceInput::PressBeganThisFrame() {
  if (engine::Input::touchCount() > 0)
    return engine::Input::GetTouch(0).phase == engine::TouchPhase::BEGAN;
  return engine::Input::GetMouseButtonDown(PRIMARY_BUTTON);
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

void ScreenSpaceInput::TrackWidgetPress() {
  if (!PressPresent()) {
    pressOnWidget_ = false;
  } else if (PressBeganThisFrame()) {
    // The rate bars take presses without acting on them, so a finger on one steers its quarter.
    engine::Vector3 at = *PressPosition();
    engine::Selectable* widget = engine::EventSystem::SelectableAt({at.x, at.y});
    pressOnWidget_ = widget && widget->IsInteractable();
  }
}

void ScreenSpaceInput::Update() {
  TrackWidgetPress();
  // A tap on pause, skip or the tutorial's arrow changes no rate.
  bool steering = PressPresent() && !pressOnWidget_;
  ScreenQuarter quarter = steering ? DeterminePressedQuarter() : ScreenQuarter::None;
  TrackHold(quarter);
  bool warmingSurface = false;
  switch (quarter) {
    case ScreenQuarter::BottomRight:
      PressedBottomRight();
      break;
    case ScreenQuarter::TopLeft:
      PressedTopLeft();
      break;
    case ScreenQuarter::TopRight:
      warmingSurface = SteersSurface() && !SlidDown();
      PressedTopRight();
      break;
    case ScreenQuarter::BottomLeft:
    case ScreenQuarter::None:
      break;
  }
  if (!PressPresent()) {
    pressedTopLeft = false;
    if (snowFeedbackView) snowFeedbackView->OnEndInput();
  }
  if (surfaceMeltFeedback) surfaceMeltFeedback->SetActive(warmingSurface);
  if (surfaceMeltHint)
    surfaceMeltHint->SetActive(glaciumSystem && glaciumSystem->greenlandMode && !warmingSurface);
  // Inside the bottom-right quarter this is the drag's second step of the frame.
  if (startedDraggingBottomRight) UpdateDragBottomRight();
}

ScreenSpaceInput::ScreenQuarter ScreenSpaceInput::DeterminePressedQuarter() const {
  std::optional<engine::Vector3> position = PressPosition();
  engine::Camera* camera = engine::Camera::main();
  if (!position || !camera) return ScreenQuarter::None;
  engine::Vector3 viewport = camera->ScreenToViewportPoint(*position);
  bool top = viewport.y > 0.5f;
  if (viewport.x < 0.5f) return top ? ScreenQuarter::TopLeft : ScreenQuarter::BottomLeft;
  return top ? ScreenQuarter::TopRight : ScreenQuarter::BottomRight;
}

void ScreenSpaceInput::TrackHold(ScreenQuarter quarter) {
  bool top = quarter == ScreenQuarter::TopLeft || quarter == ScreenQuarter::TopRight;
  // Another finger taking over is a new hold too, or the jump to it would read as a slide.
  if (top && (quarter != heldQuarter_ || PressId() != heldPressId_ || PressBeganThisFrame()))
    holdStartPos = *PressPosition();
  heldQuarter_ = top ? quarter : ScreenQuarter::None;
  heldPressId_ = PressId();
}

bool ScreenSpaceInput::SlidDown() const {
  std::optional<engine::Vector3> position = PressPosition();
  engine::Camera* camera = engine::Camera::main();
  if (!position || !camera) return false;
  float drop =
      camera->ScreenToViewportPoint(holdStartPos).y - camera->ScreenToViewportPoint(*position).y;
  return drop > HOLD_SLIDE;
}

bool ScreenSpaceInput::SteersSurface() const {
  return !startedDraggingBottomRight && glaciumSystem && glaciumSystem->greenlandMode;
}

void ScreenSpaceInput::PressedTopLeft() {
  if (startedDraggingBottomRight) return;
  bool more = !SlidDown();
  if (more != pressedTopLeft) {
    pressedTopLeft = more;
    if (snowFeedbackView) {
      if (more)
        snowFeedbackView->OnStartInput();
      else
        snowFeedbackView->OnEndInput();
    }
  }
  IncreaseInputVolumeRate(more ? 1.0f : -1.0f);
}

void ScreenSpaceInput::PressedTopRight() {
  // Only Greenland's sheet has surface melt to steer; an Antarctic level keeps this quarter idle.
  if (!SteersSurface()) return;
  IncreaseSurfaceMeltRate(SlidDown() ? -1.0f : 1.0f);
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
  float alignment = Dot(UnitOrZero(CurrentPosition() - startPos), upLeft);
  // Measured from the start point, so holding still at the end of a drag keeps going; the way
  // back, down and to the right, aligns negatively and so cools by the same measure.
  if (std::fabs(alignment) >= MIN_ALIGNMENT) IncreaseMeltRate(alignment);
  if (ReleasedThisFrame()) {
    startedDraggingBottomRight = false;
    if (waterFeedbackView) waterFeedbackView->OnEndInput();
  }
}

void ScreenSpaceInput::IncreaseInputVolumeRate(float increaseModifier) {
  Nudge(inputVolumeRateSlider.Get(), inputIncreaseSpeed * increaseModifier);
}

void ScreenSpaceInput::IncreaseMeltRate(float increaseModifier) {
  Nudge(meltRateSlider.Get(), meltRateIncreaseSpeed * increaseModifier);
}

void ScreenSpaceInput::IncreaseSurfaceMeltRate(float increaseModifier) {
  Nudge(surfaceMeltRateSlider.Get(), surfaceMeltIncreaseSpeed * increaseModifier);
}

}  // namespace glacium
