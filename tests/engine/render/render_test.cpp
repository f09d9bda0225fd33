#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/frame_presenter.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "tests/engine/headless_window.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

// 160 x 120 pixels, orthographic size 5: 12 pixels per world unit, the view spans x -6.67..6.67.
constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
// Neither black nor one of the test colours, so an empty spot in a camera's view can be told from
// a frame cleared without a camera.
constexpr Color BACKGROUND{0.2f, 0.2f, 0.2f, 1};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// Lets a failed EXPECT_EQ print the channels as numbers.
std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}
// Adding a half rounds to the nearest whole value: 0.2 becomes 51 and 1 becomes 255. Exact
// comparison with pixels read back depends on it.
Rgb ToRgb(Color c) {
  return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
}

// Every pixel has the same colour, so filtering and the exact sampling point cannot change what a
// test reads.
std::shared_ptr<Texture2D> SolidTexture(Color color, int size = 4) {
  auto texture = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, color);
  texture->Apply();
  return texture;
}

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = testing_support::HeadlessWindow(WIDTH, HEIGHT, &error);
    ASSERT_NE(window, nullptr) << error;
    engine = std::make_unique<Engine>();
    auto render = std::make_unique<RenderSubsystem>(*window);
    // The engine takes ownership on the next line; this plain pointer stays for reading stats and
    // is valid until the engine is reset.
    renderSubsystem = render.get();
    engine->AddSubsystem(std::move(render));
    engine->AddSubsystem(std::make_unique<FramePresenter>(*window));
    // The orthographic size is left at its default, which the 12 pixels per unit stated above rely
    // on.
    camera = scene().CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(BACKGROUND);
    SortingLayers::Reset();
  }
  // The engine goes before the window, because its subsystems were built on that window.
  void TearDown() override {
    engine.reset();
    window.reset();
    SortingLayers::Reset();
  }

  Scene& scene() { return engine->activeScene(); }

  /// A sprite of one world unit (4 texture pixels at 4 per unit) centred on `position`.
  SpriteRenderer* AddSprite(const std::string& name, Vector2 position, Color color) {
    GameObject* object = scene().CreateGameObject(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(SolidTexture(color), {0.5f, 0.5f}, 4.0f));
    return renderer;
  }

  /// The pixel at screen point (x, y), counted from the bottom-left.
  Rgb PixelAt(int x, int y) {
    Uint32 pixel = 0;
    // SDL counts rows from the top, so y = 0 is row 119.
    SDL_Rect one{x, HEIGHT - 1 - y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
  }
  /// True when a pixel within one of the one showing `world` has that colour; thin lines may be
  /// rounded to the neighbouring pixel.
  bool NearWorld(Vector2 world, Color color) {
    // Looks through the 3 x 3 pixels around the point, which must not lie on the window's edge or
    // some reads would fall outside it.
    Vector3 s = camera->WorldToScreenPoint(world);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (PixelAt(int(s.x) + dx, int(s.y) + dy) == ToRgb(color)) return true;
    return false;
  }
  /// The pixel showing a world point.
  Rgb PixelAtWorld(Vector2 world) {
    // Fractions are cut off: world (0.1, 0) is at 80 + 1.2 across and shows in column 81.
    Vector3 screen = camera->WorldToScreenPoint(world);
    return PixelAt(int(screen.x), int(screen.y));
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  RenderSubsystem* renderSubsystem = nullptr;
  // Belongs to the scene. Tests that destroy the camera or change scenes must point this at the
  // new one before looking up pixels by world position.
  Camera* camera = nullptr;
};

// Two units wide at its base and two high, narrowing to a point on top: at height y it reaches (1
// - y) / 2 to each side.
std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
  mesh->SetIndices({0, 1, 2}, Mesh::Topology::TRIANGLES);
  return mesh;
}

TEST_F(RenderTest, ScreenshotShowsASpriteAndAMeshWhereTheCameraPutsThem) {
  AddSprite("red", {-3, 2}, RED);
  GameObject* meshObject = scene().CreateGameObject("green");
  meshObject->transform().SetPosition({2, -1, 0});
  meshObject->AddComponent<MeshFilter>()->SetMesh(Triangle());
  meshObject->AddComponent<MeshRenderer>()->SetMaterial({nullptr, GREEN});

  auto path = glacium::testing_support::OwnTempPath("glacium_render_test_shot.png");
  // Asked for before the frame runs, so that this frame is the one written to the file.
  window->RequestScreenshot(path.string());
  engine->RunFrame(1.0 / 60.0);
  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // A loaded PNG may have another pixel layout; converting it lets the lookup below read each
  // pixel as one 32-bit ARGB value.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  auto shotPixel = [&](Vector2 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    int row = HEIGHT - 1 - int(s.y);
    // Pitch is the row length in bytes and may include padding, so the row step is pitch / 4 and
    // not the width.
    Uint32 p = static_cast<Uint32*>(rgba->pixels)[row * (rgba->pitch / 4) + int(s.x)];
    return Rgb{int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
  };
  EXPECT_EQ(shotPixel({-3, 2}), ToRgb(RED));
  EXPECT_EQ(shotPixel({-3.4f, 1.6f}), ToRgb(RED));
  EXPECT_EQ(shotPixel({-3.7f, 2}), ToRgb(BACKGROUND));  // the sprite is one unit wide
  EXPECT_EQ(shotPixel({2, -1.5f}), ToRgb(GREEN));
  EXPECT_EQ(shotPixel({2, -0.2f}), ToRgb(GREEN));
  // Relative to the mesh this is (-0.8, 0.8), where the triangle reaches only 0.1 to each side.
  EXPECT_EQ(shotPixel({1.2f, -0.2f}), ToRgb(BACKGROUND));  // outside the triangle's slope
  EXPECT_EQ(shotPixel({6, 4}), ToRgb(BACKGROUND));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

// Each case names the layer and order of two overlapping sprites, `upper` being the one that must
// cover the other.
struct SortCase {
  const char* name;
  const char* lowerLayer;
  int lowerOrder;
  const char* upperLayer;
  int upperOrder;
};

// Joins the rendering fixture with a parameter; TestWithParam would bring in a second
// testing::Test base.
class SortingTest : public RenderTest, public testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, TheLaterInDrawingOrderCoversTheOther) {
  // Layers draw in the order they are added, after the built-in Default, so Foreground covers
  // Background here.
  SortingLayers::Add("Background");
  SortingLayers::Add("Foreground");
  const SortCase& c = GetParam();
  // The covering sprite is made first, so creation order alone would put it underneath.
  SpriteRenderer* upper = AddSprite("upper", {0, 0}, BLUE);
  upper->SetSortingLayerName(c.upperLayer);
  upper->SetSortingOrder(c.upperOrder);
  SpriteRenderer* lower = AddSprite("lower", {0.25f, 0}, RED);
  lower->SetSortingLayerName(c.lowerLayer);
  lower->SetSortingOrder(c.lowerOrder);
  engine->RunFrame(1.0 / 60.0);
  // The blue sprite spans x -0.5 to 0.5 and the red one -0.25 to 0.75, so x = 0.1 lies in both and
  // shows whichever was drawn last.
  EXPECT_EQ(PixelAtWorld({0.1f, 0}), ToRgb(BLUE));
}

// The first case gives the lower layer the far higher order, 50 against -50, to show that the
// layer decides first and the order only within a layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    testing::Values(SortCase{"HigherLayer", "Background", 50, "Foreground", -50},
                    SortCase{"DefaultUnderLaterLayers", "Default", 9, "Background", 0},
                    SortCase{"HigherOrderInALayer", "Default", 1, "Default", 2},
                    SortCase{"NegativeOrders", "Foreground", -3, "Foreground", -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, EqualLayerAndOrderDrawInCreationOrder) {
  AddSprite("first", {0, 0}, RED);
  // With layer and order equal, the sprite created later must be on top where the two overlap.
  AddSprite("second", {0.25f, 0}, BLUE);
  engine->RunFrame(1.0 / 60.0);
  EXPECT_EQ(PixelAtWorld({0.1f, 0}), ToRgb(BLUE));
}

TEST_F(RenderTest, UnknownLayerDrawsOnDefault) {
  SortingLayers::Add("Foreground");
  SpriteRenderer* front = AddSprite("front", {0, 0}, BLUE);
  front->SetSortingLayerName("Foreground");
  // The misspelt name is the point of the test. This sprite is created last, so it would cover the
  // blue one if it landed in the same layer; on Default it is drawn beneath.
  AddSprite("typo", {0, 0}, RED)->SetSortingLayerName("Foregrund");
  engine->RunFrame(1.0 / 60.0);
  EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(BLUE));
}

TEST_F(RenderTest, TintFlipRotationAndScaleShape) {
  // Left half red, right half blue.
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? RED : BLUE);
  texture->Apply();
  auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);

  auto* flipped = scene().CreateGameObject("flipped")->AddComponent<SpriteRenderer>();
  flipped->SetSprite(sprite);
  // Unflipped, the red half is on the left; after the flip the spot 0.3 left of the centre must be
  // blue.
  flipped->SetFlipX(true);
  flipped->transform().SetPosition({-4, 0, 0});

  auto* tinted = scene().CreateGameObject("tinted")->AddComponent<SpriteRenderer>();
  tinted->SetSprite(Sprite::Create(SolidTexture(Color::White()), {0.5f, 0.5f}, 4.0f));
  // The tint multiplies the texture's colour, so white times green gives pure green.
  tinted->SetColor(GREEN);

  auto* turned = scene().CreateGameObject("turned")->AddComponent<SpriteRenderer>();
  turned->SetSprite(sprite);
  turned->transform().SetPosition({4, 0, 0});
  turned->transform().SetRotation(90);  // the red half now points down
  // Doubling the size makes the sprite reach 1 unit from its centre. The checks at 0.8 lie beyond
  // the unscaled half size of 0.5, so they test the scale together with the turn.
  turned->transform().SetLocalScale({2, 2, 1});
  engine->RunFrame(1.0 / 60.0);

  EXPECT_EQ(PixelAtWorld({-4.3f, 0}), ToRgb(BLUE));
  EXPECT_EQ(PixelAtWorld({-3.7f, 0}), ToRgb(RED));
  EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(GREEN));
  EXPECT_EQ(PixelAtWorld({4, -0.8f}), ToRgb(RED));
  EXPECT_EQ(PixelAtWorld({4, 0.8f}), ToRgb(BLUE));
}

TEST_F(RenderTest, LinesAndPointsAreVisible) {
  GameObject* object = scene().CreateGameObject("outline");
  auto mesh = std::make_shared<Mesh>();
  // A closing line from (3, 3) back to (-3, -3) would run through the origin, which is why the
  // origin is checked for background below.
  mesh->SetVertices({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}});
  mesh->SetIndices({0, 1, 2}, Mesh::Topology::LINE_STRIP);
  object->AddComponent<MeshFilter>()->SetMesh(mesh);
  object->AddComponent<MeshRenderer>()->SetMaterial({nullptr, RED});
  GameObject* dots = scene().CreateGameObject("dots");
  auto points = std::make_shared<Mesh>();
  points->SetVertices({{-2, 2, 0}});
  points->SetIndices({0}, Mesh::Topology::POINTS);
  dots->AddComponent<MeshFilter>()->SetMesh(points);
  dots->AddComponent<MeshRenderer>()->SetMaterial({nullptr, GREEN});
  engine->RunFrame(1.0 / 60.0);
  EXPECT_TRUE(NearWorld({0, -3}, RED));
  EXPECT_TRUE(NearWorld({3, 0}, RED));
  EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(BACKGROUND));  // a strip does not close itself
  // The point falls on whole pixel coordinates, 56 across and 84 up, so unlike the lines it is
  // looked up exactly.
  EXPECT_EQ(PixelAtWorld({-2, 2}), ToRgb(GREEN));
}

// A square from (-4, -4) to (4, 4) whose v runs from `bottom` to `top`, over a picture red in its
// lower half and blue in its upper half (8 x 8: the software renderer samples tinier ones
// unevenly).
void AddTexturedSquare(Scene& scene, float bottom, float top) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}});
  mesh->SetUVs({{0, bottom}, {1, bottom}, {1, top}, {0, top}});
  // Two triangles share the diagonal from (-4, -4) to (4, 4).
  mesh->SetIndices({0, 1, 2, 0, 2, 3}, Mesh::Topology::TRIANGLES);
  auto texture = std::make_shared<Texture2D>(8, 8);
  // Point filtering keeps red and blue from blending where the halves meet.
  texture->SetFilterMode(Texture2D::FilterMode::POINT);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, y < 4 ? RED : BLUE);
  texture->Apply();
  GameObject* object = scene.CreateGameObject("square");
  object->AddComponent<MeshFilter>()->SetMesh(mesh);
  object->AddComponent<MeshRenderer>()->SetMaterial({texture, Color::White()});
}

TEST_F(RenderTest, TextureCoordinatesOutsideTheUnitRepeatThePicture) {
  // Each range covers about one repeat of the picture. For -1 to 0, the check at y = -3 is an
  // eighth of the way up: v = -0.875, which repeats as 0.125 and lies in the red half. At y = 3 it
  // is -0.125, repeating as 0.875, in the blue half.
  struct Case {
    float bottom, top;
  };
  // The last: ice as thin as nothing puts a coordinate a hair above the unit.
  for (Case c : {Case{0.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{2.0f, 3.0f}, Case{-1.0f, 0.0001f}}) {
    // This removes the camera and the previous square at once, so a new camera is made and
    // `camera` pointed at it before the frame.
    scene().DestroyAllNow();
    camera = scene().CreateGameObject("Main Camera")->AddComponent<Camera>();
    AddTexturedSquare(scene(), c.bottom, c.top);
    engine->RunFrame(1.0 / 60.0);
    EXPECT_EQ(PixelAtWorld({0, -3}), ToRgb(RED)) << "v " << c.bottom << " to " << c.top;
    EXPECT_EQ(PixelAtWorld({0, 3}), ToRgb(BLUE)) << "v " << c.bottom << " to " << c.top;
  }
}

TEST_F(RenderTest, OnlyEnabledRenderersInViewAreDrawn) {
  AddSprite("in view", {0, 0}, RED);
  AddSprite("far away", {50, 0}, RED);
  AddSprite("disabled", {1, 1}, RED)->SetEnabled(false);
  AddSprite("inactive", {1, 1}, RED)->gameObject().SetActive(false);
  Destroy(&AddSprite("destroyed", {2, 2}, RED)->gameObject());
  engine->RunFrame(1.0 / 60.0);
  // The stats describe the latest frame. By the second one the destroyed object is gone, whatever
  // point of the first frame removes it.
  engine->RunFrame(1.0 / 60.0);
  // The sprites in view and far away still count as renderers; the disabled, inactive and
  // destroyed ones do not. Of the two, only the one in view is drawn.
  EXPECT_EQ(renderSubsystem->stats().renderers, 2);
  EXPECT_EQ(renderSubsystem->stats().drawn, 1);
  EXPECT_EQ(PixelAtWorld({1, 1}), ToRgb(BACKGROUND));
}

TEST_F(RenderTest, RendererKeptAcrossASceneLoadStillDraws) {
  engine->RegisterScene(
      "Next", [](Scene& next) { next.CreateGameObject("Main Camera")->AddComponent<Camera>(); });
  Destroy(&camera->gameObject());
  SpriteRenderer* kept = AddSprite("kept", {0, 0}, RED);
  // Marked before the load is requested, so the object moves on to the next scene instead of going
  // with the old one.
  engine->DontDestroyOnLoad(kept->gameObject());
  SceneManager::LoadScene("Next");
  engine->RunFrame(1.0 / 60.0);
  engine->RunFrame(1.0 / 60.0);
  // The first camera was destroyed, so the pointer is taken anew from the scene just loaded.
  camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(PixelAtWorld({0, 0}), ToRgb(RED));
  Destroy(&kept->gameObject());
  engine->RunFrame(1.0 / 60.0);
  engine->RunFrame(1.0 / 60.0);
  // A renderer carried across scenes must also leave the count when it is destroyed.
  EXPECT_EQ(renderSubsystem->stats().renderers, 0);
}

TEST_F(RenderTest, NoCameraClearsToBlack) {
  AddSprite("unseen", {0, 0}, RED);
  // The background colour belongs to the camera, so without an enabled one the frame is black and
  // the sprite at the centre does not appear.
  camera->SetEnabled(false);
  engine->RunFrame(1.0 / 60.0);
  EXPECT_EQ(PixelAt(WIDTH / 2, HEIGHT / 2), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// SDL's software triangles go wrong for textures and screens of a few hundred pixels and more
// (a seam along the diagonal, or a crash); a picture as large as the screen must still show
// each of its stripes where it belongs, on both sides of the diagonal.
// Scenery three screens wide, mirrored or not, is copied only for the part in view; as the camera
// pans across all of it, every point of the screen still shows what the whole picture has there.
TEST_F(RenderTest, AWidePictureShowsTheRightPartAllAlongAPan) {
  constexpr int BANDS = 8, BAND = 8;
  const Color colours[] = {RED, GREEN, BLUE, Color{1, 1, 0, 1}};
  auto bands = std::make_shared<Texture2D>(BANDS * BAND, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < BANDS * BAND; ++x) bands->SetPixel(x, y, colours[(x / BAND) % 4]);
  bands->Apply();
  // 1.6 pixels a unit: 40 x 5 units, 480 x 60 screen pixels, each band 5 units wide.
  auto sprite = Sprite::Create(bands, {0.5f, 0.5f}, 1.6f);
  for (bool flip : {false, true}) {
    auto* scenery =
        scene().CreateGameObject(flip ? "mirrored" : "plain")->AddComponent<SpriteRenderer>();
    scenery->SetSprite(sprite);
    scenery->SetFlipX(flip);
    scenery->transform().SetPosition({0, flip ? -2.5f : 2.5f, 0});
  }
  auto expected = [&](float worldX, bool flip) {
    const float x = (flip ? -worldX : worldX) + 20.0f;
    return ToRgb(colours[int(x / 5.0f) % 4]);
  };
  for (float cameraX = -13.0f; cameraX <= 13.0f; cameraX += 0.05f) {
    camera->transform().SetPosition({cameraX, 0, -10});
    engine->RunFrame(1.0 / 60.0);
    for (int sx : {2, 40, 80, 120, 157}) {
      const float worldX = cameraX + (float(sx) + 0.5f - WIDTH / 2.0f) / 12.0f;
      // Band edges are blended by the scaling.
      if (std::fabs(std::remainder(worldX, 5.0f)) < 0.4f) continue;
      for (bool flip : {false, true}) {
        EXPECT_EQ(PixelAt(sx, flip ? 30 : 90), expected(worldX, flip))
            << (flip ? "mirrored" : "plain") << " at screen x " << sx << ", camera x " << cameraX;
      }
    }
  }
}

// A soft picture shown large is copied at half its shown size and drawn twice as large: along a
// pan it shows what the sharp one shows beside it, its solid, clear and see-through bands in
// place, up to the screen's edges.
TEST(SoftPicture, ShowsWhatASharpOneShowsAlongAPan) {
  // Orthographic size 5: 100 pixels a unit, the view 16 x 10 units.
  constexpr int SIDE_X = 1600, SIDE_Y = 1000;
  std::string error;
  auto window = testing_support::HeadlessWindow(SIDE_X, SIDE_Y, &error);
  ASSERT_NE(window, nullptr) << error;
  Engine engine;
  engine.AddSubsystem(std::make_unique<RenderSubsystem>(*window));
  Scene& scene = engine.activeScene();
  Camera* camera = scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
  camera->SetOrthographicSize(5.0f);
  camera->SetBackgroundColor(BACKGROUND);

  constexpr int BANDS = 8, BAND = 8;
  const Color colours[] = {RED, Color{0, 0, 0, 0}, Color{0, 1, 0, 0.5f}, BLUE};
  auto bands = std::make_shared<Texture2D>(BANDS * BAND, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < BANDS * BAND; ++x) bands->SetPixel(x, y, colours[(x / BAND) % 4]);
  bands->Apply();
  // 40 x 5 units, 4000 x 500 screen pixels; the part in view and its margin are over the size
  // from which a soft copy is halved.
  auto sprite = Sprite::Create(bands, {0.5f, 0.5f}, 1.6f);
  for (bool soft : {false, true}) {
    auto* scenery = scene.CreateGameObject(soft ? "soft" : "sharp")->AddComponent<SpriteRenderer>();
    scenery->SetSprite(sprite);
    scenery->SetSoft(soft);
    scenery->transform().SetPosition({0, soft ? -2.5f : 2.5f, 0});
  }
  auto pixel = [&](int x, int y) {
    Uint32 value = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return Rgb{int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)};
  };
  // Each stop held long enough for the copies of the part in view to be made.
  for (float cameraX = -12.0f; cameraX <= 12.0f; cameraX += 1.7f) {
    camera->transform().SetPosition({cameraX, 0, -10});
    for (long long frame = 0; frame <= ShownCopies::STEADY_FRAMES; ++frame)
      engine.RunFrame(1.0 / 60.0);
    for (int sx : {0, 1, 130, 420, 800, 1190, 1470, SIDE_X - 2, SIDE_X - 1}) {
      const float worldX = cameraX + (float(sx) + 0.5f - SIDE_X / 2.0f) / 100.0f;
      // Band edges are blended by the scaling.
      if (std::fabs(std::remainder(worldX, 5.0f)) < 0.4f) continue;
      const Rgb sharp = pixel(sx, 250), soft = pixel(sx, 750);
      EXPECT_NEAR(soft.r, sharp.r, 2) << "screen x " << sx << ", camera x " << cameraX;
      EXPECT_NEAR(soft.g, sharp.g, 2) << "screen x " << sx << ", camera x " << cameraX;
      EXPECT_NEAR(soft.b, sharp.b, 2) << "screen x " << sx << ", camera x " << cameraX;
    }
  }
}

// SDL's software triangles go wrong for textures and screens of a few hundred pixels and more
// (a seam along the diagonal, or a crash); a picture as large as the screen must still show
// each of its stripes where it belongs, on both sides of the diagonal.
TEST(LargePicture, FillsTheScreenWithoutASeam) {
  constexpr int SIDE_X = 1280;
  constexpr int SIDE_Y = 720;
  // 1280 / 160 makes eight whole stripes, alternating red and blue from the left.
  constexpr int STRIPE = 160;
  std::string error;
  auto window = testing_support::HeadlessWindow(SIDE_X, SIDE_Y, &error);
  ASSERT_NE(window, nullptr) << error;
  // Declared after the window, so it is destroyed first, while the window its subsystem draws to
  // still exists.
  Engine engine;
  engine.AddSubsystem(std::make_unique<RenderSubsystem>(*window));
  Scene& scene = engine.activeScene();
  scene.CreateGameObject("Main Camera")->AddComponent<Camera>()->SetOrthographicSize(5.0f);

  auto stripes = std::make_shared<Texture2D>(SIDE_X, SIDE_Y);
  auto stripeColor = [](int x) { return (x / STRIPE) % 2 ? BLUE : RED; };
  for (int y = 0; y < SIDE_Y; ++y)
    for (int x = 0; x < SIDE_X; ++x) stripes->SetPixel(x, y, stripeColor(x));
  stripes->Apply();
  // 72 texture pixels per unit: the picture is the 17.8 x 10 units of the view.
  scene.CreateGameObject("backdrop")
      ->AddComponent<SpriteRenderer>()
      ->SetSprite(Sprite::Create(stripes, {0.5f, 0.5f}, SIDE_Y / 10.0f));
  engine.RunFrame(1.0 / 60.0);

  // Rows near the top, in the middle and near the bottom, each read at the centre of all eight
  // stripes (x = 80, 240 and so on), fall on both sides of either diagonal. The row needs no
  // flipping, since the stripes look the same at each height.
  for (int y : {40, SIDE_Y / 2, SIDE_Y - 40}) {
    for (int x = STRIPE / 2; x < SIDE_X; x += STRIPE) {
      Uint32 pixel = 0;
      SDL_Rect one{x, y, 1, 1};
      SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      Rgb seen{int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
      EXPECT_EQ(seen, ToRgb(stripeColor(x))) << "pixel " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace engine
