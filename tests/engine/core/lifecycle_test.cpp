/*
 * Pins down the order in which the engine calls component hooks and when scene loads and
 * destructions take effect. Recorder components append tagged lines to one shared log while
 * RunFrame drives the engine, and most tests compare that log with an exact sequence or count
 * entries in it. Loads and destructions are only requested at first, so a test has to run a frame
 * before it checks their result. Frame lengths matter too, because fixed steps appear once 0.02 s
 * has accumulated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Shared by all recorders and by the tests themselves, so that hook calls and test milestones end
// up in one sequence.
std::vector<std::string> events;

class Recorder : public Component {
 public:
  // The tag prefixes each entry, which lets one log tell several recorders apart.
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void Awake() override { events.push_back(tag_ + ".Awake"); }
  void OnEnable() override { events.push_back(tag_ + ".OnEnable"); }
  void Start() override { events.push_back(tag_ + ".Start"); }
  void Update() override { events.push_back(tag_ + ".Update"); }
  void FixedUpdate() override { events.push_back(tag_ + ".FixedUpdate"); }
  void LateUpdate() override { events.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { events.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { events.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class LifecycleTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture, and with it a new engine, for each test, but the log is
  // global and would carry entries over without this.
  void SetUp() override { events.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, SceneLoadWakesEverythingThenListenersThenStarts) {
  // Registering only stores the builder: "built" is expected after "requested", once the frame
  // carries out the load.
  engine.RegisterScene("Level", [](Scene& scene) {
    scene.CreateGameObject("a")->AddComponent<Recorder>("a");
    scene.CreateGameObject("b")->AddComponent<Recorder>("b");
    events.push_back("built");
  });
  engine.AddSceneLoadedListener([](Scene& scene) { events.push_back("loaded:" + scene.name()); });
  ASSERT_TRUE(SceneManager::LoadScene("Level"));
  events.push_back("requested");
  engine.RunFrame(0.01);  // the load happens at the end of this frame
  events.push_back("frame2");
  engine.RunFrame(0.01);
  // Awake and OnEnable run as a pair per component, a before b, while Start, FixedUpdate, Update
  // and LateUpdate each go through all components before the next hook begins. The listener sees a
  // scene that is awake but not started, since Start waits for the second frame.
  std::vector<std::string> expected = {"requested", "built", "a.Awake", "a.OnEnable", "b.Awake",
                                       "b.OnEnable", "loaded:Level", "frame2", "a.Start", "b.Start",
                                       // two frames of 0.01 s make the first fixed step
                                       "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                       "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, InstantiateWakesAfterTheBuilderAndStartsBeforeFirstUpdate) {
  Template source("thing", [](GameObject& object) {
    object.AddComponent<Recorder>("x");
    object.AddComponent<Recorder>("y");
    events.push_back("builder done");
  });
  // Waking happens inside this call, after the whole builder has run, so x.Awake comes after
  // "builder done" even though x was added before that line.
  GameObject* copy = Instantiate(source, {3, 4, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "thing");
  EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
  events.push_back("returned");
  engine.RunFrame(0.01);
  // A single frame of 0.01 s is shorter than a fixed step, which is why FixedUpdate is absent.
  std::vector<std::string> expected = {"builder done", "x.Awake",  "x.OnEnable",   "y.Awake",
                                       "y.OnEnable",   "returned", "x.Start",      "y.Start",
                                       "x.Update",     "y.Update", "x.LateUpdate", "y.LateUpdate"};
  EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndNullsRefs) {
  GameObject* parent = SceneManager::GetActiveScene().CreateGameObject("parent");
  GameObject* child = SceneManager::GetActiveScene().CreateGameObject("child");
  // Parenting is what ties the child to the destruction: only the parent is passed to Destroy.
  child->transform().SetParent(&parent->transform());
  Ref<Recorder> recorder = child->AddComponent<Recorder>("c");
  // A Ref tests false once its object is gone, whereas the raw parent pointer must not be used
  // after the frame.
  Ref<GameObject> parentRef = parent;

  class Destroyer : public Component {
   public:
    GameObject* target = nullptr;
    void Update() override {
      Destroy(target);
      // Logged after Destroy returns; "asked" shows that the target was still there when the
      // request was made.
      events.push_back(target ? "asked" : "none");
    }
  };
  GameObject* killer = SceneManager::GetActiveScene().CreateGameObject("killer");
  killer->AddComponent<Destroyer>()->target = parent;
  engine.RunFrame(0.01);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recorder);
  // The child still got its LateUpdate in the frame it was destroyed, then went.
  auto at = [](const std::string& e) { return std::find(events.begin(), events.end(), e); };
  // The log positions give the order: request, the child's LateUpdate, then its OnDisable and
  // OnDestroy.
  EXPECT_LT(at("asked"), at("c.LateUpdate"));
  EXPECT_LT(at("c.LateUpdate"), at("c.OnDisable"));
  EXPECT_LT(at("c.OnDisable"), at("c.OnDestroy"));
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesTwoLoads) {
  engine.RegisterScene("One", [](Scene& scene) { scene.CreateGameObject("local"); });
  engine.RegisterScene("Two", [](Scene& scene) { scene.CreateGameObject("local"); });
  // Loads at once instead of at the end of a frame, so the keeper below is created while "One" is
  // the active scene.
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  GameObject* keeper = SceneManager::GetActiveScene().CreateGameObject("keeper");
  Ref<Recorder> recorder = keeper->AddComponent<Recorder>("k");
  SceneManager::DontDestroyOnLoad(*keeper);
  // Both scenes build an object called "local", so the check after the load must go through a Ref
  // to this one; a search by name would find its namesake in "Two".
  Ref<GameObject> local = GameObject::Find("local");
  ASSERT_TRUE(local);

  SceneManager::LoadScene("Two");
  engine.RunFrame(0.01);
  EXPECT_FALSE(local);
  EXPECT_TRUE(recorder);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
  // Index 0 is the scene registered first, "One", so this second load goes back to it.
  SceneManager::LoadScene(0);
  engine.RunFrame(0.01);
  EXPECT_TRUE(recorder);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
  // Find also reaches kept objects, although the active scene has been replaced twice.
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_EQ(std::count(events.begin(), events.end(), "k.OnDestroy"), 0);
}

// What a singleton's newcomer does: asks for its own removal, then is marked to survive loads.
TEST_F(LifecycleTest, ADestructionAskedForBeforeDontDestroyOnLoadStillHappens) {
  struct Case {
    const char* name;
    bool wholeObject;
  };
  for (const Case& c : {Case{"the object", true}, Case{"one component", false}}) {
    SCOPED_TRACE(c.name);
    GameObject* newcomer = SceneManager::GetActiveScene().CreateGameObject("newcomer");
    Ref<Recorder> recorder = newcomer->AddComponent<Recorder>("n");
    Ref<GameObject> object = newcomer;
    if (c.wholeObject)
      Destroy(newcomer);
    else
      Destroy(recorder.Get());
    // Comes after Destroy on purpose: marking the object to survive loads must not cancel a
    // removal that is already pending.
    SceneManager::DontDestroyOnLoad(*newcomer);
    engine.RunFrame(0.01);
    EXPECT_FALSE(recorder);
    // Destroying just the component leaves its object alive; destroying the object takes both.
    EXPECT_EQ(bool(object), !c.wholeObject);
    EXPECT_EQ(std::count(events.begin(), events.end(), "n.OnDestroy"), 1);
    // In the component case the object is still there and must go before the next round. The extra
    // frame completes the removal, and clearing the log keeps the OnDestroy count at one per case.
    if (object) Destroy(object.Get());
    engine.RunFrame(0.01);
    events.clear();
  }
}

TEST_F(LifecycleTest, UnknownSceneIsRefused) {
  // No scene is registered here, so neither the name nor the index can match.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(3));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndStopUpdating) {
  GameObject* object = SceneManager::GetActiveScene().CreateGameObject("o");
  object->SetActive(false);
  object->AddComponent<Recorder>("o");
  // Adding a component to an inactive object calls no hook; Awake and OnEnable come with the
  // activation below.
  EXPECT_TRUE(events.empty());
  object->SetActive(true);
  engine.RunFrame(0.01);
  object->SetActive(false);
  engine.RunFrame(0.01);
  // The second frame brings the accumulated time to 0.02 s, enough for a fixed step, but the
  // object is inactive by then and gets no FixedUpdate.
  std::vector<std::string> expected = {"o.Awake",  "o.OnEnable",   "o.Start",
                                       "o.Update", "o.LateUpdate", "o.OnDisable"};
  EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, FixedStepsAccumulateFrameTime) {
  GameObject* object = SceneManager::GetActiveScene().CreateGameObject("o");
  object->AddComponent<Recorder>("o");
  // Clears the log as it counts, so each reading covers only the frames since the previous one.
  auto fixedCount = [] {
    int n = int(std::count(events.begin(), events.end(), "o.FixedUpdate"));
    events.clear();
    return n;
  };
  // The rows depend on each other, because unused time carries over: 0.015 s gives no step, then
  // 0.005 s more completes one. The 1.0 s frame would need 50 steps of 0.02 s, and the zero-length
  // frame after it shows that the steps cut off by the cap are not made up later.
  struct Case {
    double frame;
    int steps;
  } cases[] = {
      {0.05, 2},                                             // 0.04 used, 0.01 carried
      {0.01, 1},                                             // the carried 0.01 completes a step
      {0.015, 0},                                            // 0.015 waiting
      {0.005, 1}, {1.0, Engine::MAX_FIXED_STEPS_PER_FRAME},  // a long frame is capped
      {0.0, 0},
  };
  for (const Case& c : cases) {
    engine.RunFrame(c.frame);
    EXPECT_EQ(fixedCount(), c.steps) << "frame of " << c.frame;
  }
  // At scale zero even a 0.5 s frame adds no game time, so nothing accumulates.
  Time::SetTimeScale(0.0f);
  engine.RunFrame(0.5);
  EXPECT_EQ(fixedCount(), 0) << "paused time runs no fixed steps";
}

}  // namespace
}  // namespace engine
