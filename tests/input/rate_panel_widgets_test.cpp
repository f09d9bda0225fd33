/*
 * Checks two small widgets of the rate panel, each wired by hand and then run by engine frames.
 * The label copies its slider's value into a text in the current language's number format, and the
 * visibility component switches panels on and off to match their sliders. Both do their work
 * during a frame, so a test changes the slider first, runs a frame, and only then looks at the
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/rate_value_label.h"
#include "input/slider_panel_visibility.h"
#include "locale/locale.h"

namespace glacium {
namespace {

class RatePanelWidgetsTest : public ::testing::Test {
 protected:
  static engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    // Objects go into the active scene, so an engine must exist before this is called; the
    // fixture's member sees to that.
    engine::GameObject* object = engine::SceneManager::GetActiveScene().CreateGameObject(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
  }
  void Frame() { engine.RunFrame(0.02); }

  engine::Engine engine;
};

TEST_F(RatePanelWidgetsTest, TheValueLabelFollowsItsSliderWithTwoDecimals) {
  engine::GameObject* panel = Object("Snowfall Control");
  auto* slider = Object("Slider", panel)->AddComponent<engine::Slider>();
  slider->SetMinValue(0.0f);
  slider->SetMaxValue(10.0f);
  auto* text = Object("Value", panel)->AddComponent<engine::Text>();
  auto* label = text->gameObject().AddComponent<RateValueLabel>();
  label->slider = slider;
  label->text = text;
  struct Case {
    float value;
    const char* shown;
  };
  // The last case asks for 12 on a slider that ends at 10: the label shows the clamped value, not
  // the one asked for.
  for (const Case& c : {Case{4.7f, "4.70"}, Case{0.0f, "0.00"}, Case{0.05f, "0.05"},
                        Case{10.0f, "10.00"}, Case{12.0f, "10.00"}}) {
    slider->SetValue(c.value);
    Frame();
    EXPECT_EQ(text->text(), c.shown) << c.value;
  }
  // In German with a decimal comma.
  ASSERT_TRUE(Locale::Use("de"));
  slider->SetValue(4.7f);
  Frame();
  EXPECT_EQ(text->text(), "4,70");
  // Back to English before the slider goes, so the label has to change from \"4,70\" to \"10.00\"
  // first and the final check cannot pass on an old text.
  ASSERT_TRUE(Locale::Use("en"));
  slider->SetValue(10.0f);
  Frame();
  // Once the slider is gone the label keeps its last words.
  engine::Destroy(&slider->gameObject());
  Frame();
  Frame();
  EXPECT_EQ(text->text(), "10.00");
}

TEST_F(RatePanelWidgetsTest, APanelShowsExactlyWhileItsSliderIsShown) {
  engine::GameObject* canvas = Object("Controls Canvas");
  auto* visibility = canvas->AddComponent<SliderPanelVisibility>();
  engine::GameObject* panels[2];
  engine::Slider* sliders[2];
  for (int i = 0; i < 2; ++i) {
    panels[i] = Object("Panel " + std::to_string(i), canvas);
    // The slider is a child of the panel it controls, so hiding the panel also takes the slider
    // out of view. Visibility therefore has to go by the slider's own active flag, or a hidden
    // panel could not return.
    sliders[i] = Object("Slider " + std::to_string(i), panels[i])->AddComponent<engine::Slider>();
    visibility->panels.push_back({sliders[i], panels[i]});
  }
  // A level that keeps the second rate fixed hides its slider.
  sliders[1]->gameObject().SetActive(false);
  Frame();
  EXPECT_TRUE(panels[0]->activeSelf());
  EXPECT_FALSE(panels[1]->activeSelf());
  // The panel's own hiding does not hide the slider, so showing the slider brings it back.
  sliders[1]->gameObject().SetActive(true);
  sliders[0]->gameObject().SetActive(false);
  Frame();
  EXPECT_FALSE(panels[0]->activeSelf());
  EXPECT_TRUE(panels[1]->activeSelf());
}

}  // namespace
}  // namespace glacium
