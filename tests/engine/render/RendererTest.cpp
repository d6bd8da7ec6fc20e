/*
 * Renders small scenes into offscreen windows and checks single pixels, whole pictures and the
 * renderer's counters. A typical test places objects in a world, captures a picture, and finds the
 * pixel to check by sending a world point through the camera's viewport into window coordinates.
 * Window, renderer and world live together in a fixture or a helper, and tests that draw give the
 * shared Screen service the window's size before they measure by it. Later tests use windows wider
 * than the picture and check what fills the room beside it, and a final one checks camera geometry
 * without drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Showcase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Seam.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

constexpr glm::ivec2 kSize{180, 320};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A camera ten units before the plane z = 0.
class Picture : public testing::Test {
protected:
    Picture() { NewWorld(); }

    void NewWorld()
    {
        // Emplacing destroys the previous world first, while the window and the renderer live on,
        // so whatever the renderer keeps from one world is still there when it draws the next.
        world_.emplace();
        Service<Screen>().Resize(kSize);
        Add({0, 0, -10}).Add<Camera>().background = kBlack;
    }

    SceneObject& Add(Vec3 position) { return world_->Top().AddChild("object", position); }

    MeshRenderer& AddWall(SceneObject& object, float side, MaterialSettings material)
    {
        // The plane is one unit across, so the scale is the wall's side in units.
        object.SetLocalScale(side);
        return object.Add<MeshRenderer>(Mesh::Plane(), Material("wall", std::move(material)));
    }

    Bitmap::Pixel At(Vec3 point)
    {
        // What is read is whatever the ray to the point meets, so objects off the plane z = 0 are
        // met at a scaled offset: the ray to (0, 2, 0) passes z = -1 at y = 1.8 and z = 1 at y =
        // 2.2.
        const glm::ivec2 pixel = Service<Screen>().ToWindow(Camera::Main()->WorldToViewport(point));
        // Each call captures a fresh picture, so a change made between two calls shows in the
        // second.
        return renderer_.Capture().At(pixel.x, pixel.y);
    }

    // The order of these members matters: the renderer's GL calls need the window's context, so
    // the window is built first and destroyed last.
    Window window_{{.title = "test", .size = kSize, .offscreen = true}};
    Renderer renderer_;
    std::optional<World> world_;
};

TEST_F(Picture, DrawOrderWinsOverDepthInEveryWorld)
{
    // The second round builds the same scene in a new world but draws it with the same renderer,
    // so an order that held only for the first world would fail here.
    for (int round = 0; round < 2; ++round, NewWorld()) {
        // The backdrop is nearest to the camera and the wall is nearer than both sprites, so
        // sorting by depth alone would show white at all four points.
        Add({0, 0, -5}).Add<SpriteRenderer>(Sprite::White(), draw_order::kBackdrop, Vec2(20)).color = kWhite;
        AddWall(Add({0, 0, -1}), 4, {.tint = kRed, .glow = 1});
        Add({0, 0, 2}).Add<SpriteRenderer>(Sprite::White(), 1, Vec2(1)).color = kBlue;
        Add({0, 0, 1}).Add<SpriteRenderer>(Sprite::White(), 0, Vec2(3)).color = kGreen;

        // The points peel off one layer at a time. At y = 1 the ray passes the blue sprite's plane
        // at 1.2, outside its half side of 0.5, and the green one's at 1.1, inside 1.5. At y = 2
        // it misses green at 2.2 and meets the wall at 1.8, inside 2. At y = 4 it misses the wall
        // at 3.6, and only the backdrop is left.
        EXPECT_EQ(At({0, 0, 0}), Premultiplied(kBlue));
        EXPECT_EQ(At({0, 1, 0}), Premultiplied(kGreen));
        EXPECT_EQ(At({0, 2, 0}), Premultiplied(kRed));
        EXPECT_EQ(At({0, 4, 0}), Premultiplied(kWhite));
    }
}

TEST_F(Picture, TheSunCastsAShadowUnlessQualityIsLow)
{
    AddWall(Add({0, 0, 0}), 20, {.tint = {0.5f, 0.5f, 0.5f}});
    SceneObject& rock = AddModel(world_->Top(), "samples/rocks", {0, 2.5f, -3});
    rock.Child(0).SetActive(true);
    SceneObject& sun = Add({});
    // Pitched by 45 degrees, the light falls as far as it travels away from the camera. From the
    // rock at y = 2.5 and z = -3 it drops 3 on its way to the wall, so the shadow lies around y =
    // -0.5 and covers the origin, while y = -3 stays lit.
    sun.SetLocalEuler({45, 0, 0});
    sun.Add<Light>();

    EXPECT_LT(At({0, 0, 0}).r, At({0, -3, 0}).r - 30);
    SetQualityLevel(0);
    EXPECT_NEAR(At({0, 0, 0}).r, At({0, -3, 0}).r, 5);
}

TEST_F(Picture, AnOutlineShowsRoundItsMeshAndNotOverIt)
{
    SceneObject& rock = AddModel(world_->Top(), "samples/rocks");
    rock.Child(0).SetActive(true);
    // The bounds leave room for edge pixels mixed a little with what lies behind. A grey pixel
    // cannot pass, because its green equals its red.
    const auto isOutline = [](Bitmap::Pixel pixel) { return pixel.r > 200 && pixel.b > 200 && pixel.g < 60; };
    const auto outlined = [&] { return std::ranges::count_if(renderer_.Capture().pixels, isOutline); };
    // Finding none before the outline exists shows that the rock's own colours do not pass for it,
    // so the later count is the outline's alone.
    EXPECT_EQ(outlined(), 0);

    Outline& outline = rock.Add<Outline>();
    outline.color = {1, 0, 1};
    outline.glow = 0;
    EXPECT_GT(outlined(), 100);
    EXPECT_FALSE(isOutline(At({0, 0, 0})));
}

TEST_F(Picture, AShowcaseShowsOverACoverAndOnlyInItsWindow)
{
    AddWall(Add({0, 0, -1}), 4, {.tint = kRed, .glow = 1});
    auto& cover = Add({}).Add<SpriteRenderer>(Sprite::White(), 0, Vec2(20));
    renderer_.Draw();
    // The opaque cover hides the wall although the wall is nearer, so the two triangles are those
    // of the cover's own quad.
    EXPECT_EQ(renderer_.Stats().triangles, 2) << "what is wholly covered is not drawn";
    cover.color = kWhite.WithAlpha(0.5f);
    // Half white over red gives a green of 0.5 * 255, about 128, and a red of 0.5 * 255 + 0.5 *
    // 255 = 255. Both hold only if the wall is drawn again as soon as the cover lets it through.
    EXPECT_NEAR(At({0, 0, 0}).g, 128, 2);
    EXPECT_EQ(At({0, 0, 0}).r, 255);

    cover.color = kBlue;
    SceneObject& slot = Add({});
    slot.Add<Showcase>().window = Rect{{-1, 0}, {1, 2}};
    // The figure spans y = -3 to 3, more than the window's 0 to 2, so both points below lie on it
    // and the window alone decides which one is green.
    AddWall(slot.AddChild("figure"), 6, {.tint = kGreen, .glow = 1});
    EXPECT_EQ(At({0, 1, 0}), Premultiplied(kGreen));
    EXPECT_EQ(At({0, -1, 0}), Premultiplied(kBlue));
}

TEST_F(Picture, TexturesAndIconsAreTheRightWayUp)
{
    Bitmap stripes({8, 8}, kGreen);
    // Bitmap rows count from the top, so the red quarter is the upper left one.
    stripes.Draw(Bitmap({4, 4}, kRed), {0, 0});
    auto& wall = AddWall(Add({0, 3, 0}), 4, {.texture = Sprite::FromPixels(stripes), .glow = 1});
    // The wall spans x from -2 to 2 and y from 1 to 5, which makes (-1, 4) the middle of its upper
    // left quarter.
    EXPECT_EQ(At({-1, 4, 0}), Premultiplied(kRed));
    // The point (1, 4) lies at 0.75 of the wall's width. Shifted by 1.5 it reads the texture at
    // 2.25, which repeats to 0.25, the middle of the red quarter.
    wall.textureOffset = {1.5f, 0};
    EXPECT_EQ(At({1, 4, 0}), Premultiplied(kRed));

    Add({0, -2, 0})
        .Add<SpriteRenderer>(Sprite::OfModel("samples/figure", {.focus = Vec4(0, 1.7f, 0, 0.4f)}), 0, Vec2(4));
    // The icon spans y = -4 to 0, so this point is near its top and the next one just below its
    // middle. An icon drawn upside down would swap them.
    const Bitmap::Pixel helmet = At({0, -0.7f, 0});
    const Bitmap::Pixel face = At({0, -2.4f, 0});
    EXPECT_GT(helmet.g, helmet.r);
    EXPECT_GT(face.r, face.g);
}

TEST_F(Picture, ACrowdOfIconsArrivesOverSomeFramesButAllAtOnceInACapture)
{
    const auto addIcons = [this](float elevation) {
        for (const float side : {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}) {
            Add({}).Add<SpriteRenderer>(Sprite::OfModel("samples/figure", {.view = Vec2(side, elevation)}), 0, Vec2(4));
        }
    };
    const auto drawnInWindow = [this] {
        renderer_.Draw();
        // Reads the window after a plain draw. A capture finishes every icon first and would hide
        // the frames in between.
        return gl::ReadPixels({{}, kSize}).pixels;
    };
    addIcons(0);
    // The three draws must follow one another with no capture among them, or the first would
    // already show the finished crowd.
    const auto first = drawnInWindow();
    drawnInWindow();
    const auto third = drawnInWindow();
    EXPECT_TRUE(first != third);
    renderer_.Capture();
    // Being equal to what the window shows after a capture proves that the third frame was already
    // complete.
    EXPECT_TRUE(drawnInWindow() == third);

    addIcons(40);
    // The ten new icons have never been drawn when this capture is taken, so it has to paint all
    // of them itself. The two draws that follow give any late icon time to appear and to make the
    // last comparison fail.
    const Bitmap captured = renderer_.Capture();
    drawnInWindow();
    drawnInWindow();
    EXPECT_TRUE(renderer_.Capture().pixels == captured.pixels);
}

TEST_F(Picture, QuadsThatLieApartShareACallWithTheirTextureAndThoseThatMeetKeepTheirOrder)
{
    struct Square {
        Vec2 center;
        float side;
        /// A picture too large to share a page has a texture of its own.
        bool large;
        Color color;
    };
    struct Case {
        const char* name;
        std::vector<Square> squares;
        // Quads of one texture share a call, and a quad may move back to an earlier call of its
        // texture if it overlaps nothing drawn in between.
        int drawCalls;
    };
    // In the last case blue lies on green, so it cannot join red's call and starts a third. White
    // misses blue and may therefore join green's call, as both use the large texture. That leaves
    // red, then green with white, then blue.
    const std::vector<Case> cases{
        {"alternating textures, apart",
         {{{-1.5f, 2}, 1, false, kRed},
          {{1.5f, 2}, 1, true, kGreen},
          {{-1.5f, -2}, 1, false, kBlue},
          {{1.5f, -2}, 1, true, kWhite}},
         2},
        {"stacked", {{{0, 0}, 3, false, kRed}, {{0, 0}, 2, true, kGreen}, {{0, 0}, 1, false, kBlue}}, 3},
        {"one jumps a run it misses, but not one it lies on",
         {{{-1.5f, 2}, 1, false, kRed},
          {{1.5f, 2}, 1, true, kGreen},
          {{1.5f, 2}, 0.5f, false, kBlue},
          {{-1.5f, -2}, 1, true, kWhite}},
         3},
    };
    const Sprite large = Sprite::FromPixels(Bitmap({500, 500}, kWhite));
    for (const Case& test : cases) {
        NewWorld();
        for (const Square& square : test.squares) {
            // All squares have the same depth and draw order, so the one added later lies on top.
            Add({square.center, 0})
                .Add<SpriteRenderer>(square.large ? large : Sprite::White(), 0, Vec2(square.side))
                .color = square.color;
        }
        const Bitmap picture = renderer_.Capture();
        EXPECT_EQ(renderer_.Stats().drawCalls, test.drawCalls) << test.name;
        for (const Square& square : test.squares) {
            // True if the other square lies over this one's centre. A square covers its own
            // centre, so the search below finds at least itself and its result can be
            // dereferenced.
            const auto covers = [&](const Square& other) {
                return glm::all(glm::lessThan(glm::abs(other.center - square.center), Vec2(other.side / 2)));
            };
            // Searching from the back finds the square drawn last. In the stacked case all three
            // centres therefore expect blue.
            const Square& top = *std::ranges::find_if(test.squares.rbegin(), test.squares.rend(), covers);
            const glm::ivec2 pixel = Service<Screen>().ToWindow(Camera::Main()->WorldToViewport({square.center, 0}));
            EXPECT_EQ(picture.At(pixel.x, pixel.y), Premultiplied(top.color)) << test.name;
        }
    }
}

TEST_F(Picture, ANewPictureGoesOntoThePageOfTheOneDrawnBeforeIt)
{
    // Five of these fill a page, so the sixth begins another.
    constexpr int kPageFillers = 6;
    // Five of them take 1950 of a page's 2048 columns. The 378 rows left of its 768 are too few
    // for another shelf of 390 but enough for the picture of 300 below.
    constexpr int kPageFillerSide = 390;
    constexpr int kColumns = 3;
    for (int i = 0; i < kPageFillers; ++i) {
        const glm::ivec2 cell{i % kColumns, i / kColumns};
        // The columns stand at x = -2, 0 and 2 and the rows at y = 0 and 2, so the sixth, in cell
        // (2, 1), lies at (2, 2), where the blue picture goes too.
        const Vec3 place{Vec2(cell) * 2.0f - Vec2(2, 0), 0};
        Add(place).Add<SpriteRenderer>(Sprite::FromPixels(Bitmap(glm::ivec2(kPageFillerSide), kRed)), 0, Vec2(1));
    }
    // The first page has room below its shelf for this, and the second has room on the shelf of the sixth. It lies on
    // the sixth, so it cannot be drawn before it.
    constexpr int kShelfMateSide = 300;
    Add({2, 2, 0}).Add<SpriteRenderer>(Sprite::FromPixels(Bitmap(glm::ivec2(kShelfMateSide), kBlue)), 0, Vec2(0.5f));

    const Bitmap picture = renderer_.Capture();
    // One call for each page. On the first page the blue picture would need a third call, since it
    // must follow the sixth red one, which is on the second.
    EXPECT_EQ(renderer_.Stats().drawCalls, 2);
    const glm::ivec2 pixel = Service<Screen>().ToWindow(Camera::Main()->WorldToViewport({2, 2, 0}));
    EXPECT_EQ(picture.At(pixel.x, pixel.y), Premultiplied(kBlue));
}

TEST_F(Picture, DrawingsNewToAFrameLookAsWhenEachCameAlone)
{
    // Enough new pixels to be rasterized side by side; one drawing at two sizes, one with letters in it, and more
    // icons than a frame paints, which are painted meanwhile.
    const std::vector<std::pair<std::string, float>> drawings{
        {"daily/dusk", 12}, {"board/backing", 8}, {"icons/power", 1}, {"icons/power", 0.5f}, {"tiles/counter_3", 1}};
    std::vector<SceneObject*> shown;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // Puts the drawings alternately at x = -1 and 1, and climbing from y = -2.4 in steps of
        // 1.2.
        shown.push_back(&Add({static_cast<float>(i % 2) * 2 - 1, static_cast<float>(i) * 1.2f - 2.4f, 0}));
        shown.back()->Add<SpriteRenderer>(Sprite(drawings[i].first), 0, Vec2(drawings[i].second));
    }
    for (const float side : {0, 30, 60, 90, 120, 150}) {
        shown.push_back(&Add({1, 2, 0}));
        shown.back()->Add<SpriteRenderer>(Sprite::OfModel("samples/figure", {.view = Vec2(side, 0)}), 0, Vec2(2));
    }
    // This first draw meets all the drawings as new at once, and the capture then completes the
    // icons.
    renderer_.Draw();
    const Bitmap together = renderer_.Capture();

    // Without this the sprites would still be held from the first half, and nothing would be drawn
    // anew.
    renderer_.BeginSpritesAgain();
    for (SceneObject* object : shown) {
        object->SetActive(false);
    }
    // A frame with everything hidden comes first, so that each object switched on below is the
    // only new one in its frame.
    renderer_.Draw();
    for (SceneObject* object : shown) {
        object->SetActive(true);
        renderer_.Draw();
    }
    EXPECT_TRUE(renderer_.Capture().pixels == together.pixels);
}

TEST_F(Picture, SpritesBegunAgainHoldOnlyWhatTheFrameShowsAndNoIconBlinks)
{
    constexpr std::size_t kTexel = 4;
    constexpr std::size_t kPage = std::size_t{2048} * 768 * kTexel;
    // A large picture has a texture of its own, with a margin of one pixel round it.
    constexpr int kLargeSide = 500;
    // That is 502 * 502 * 4 = 1,008,016 bytes, beside the 6,291,456 of a page.
    constexpr std::size_t kLarge = std::size_t{kLargeSide + 2} * (kLargeSide + 2) * kTexel;

    SceneObject& large = Add({0, 2, 0});
    large.Add<SpriteRenderer>(Sprite::FromPixels(Bitmap(glm::ivec2(kLargeSide), kRed)), 0, Vec2(2));
    // More icons than a frame paints when it has no time to spare.
    for (const float side : {0, 20, 40, 60, 80, 100, 120, 140}) {
        Add({0, -2, 0}).Add<SpriteRenderer>(Sprite::OfModel("samples/figure", {.view = Vec2(side, 0)}), 0, Vec2(3));
    }
    renderer_.Capture();
    // The eight icons fit on a single page, and only the red picture adds a texture to it.
    EXPECT_EQ(renderer_.Stats().spriteBytes, kPage + kLarge);

    large.SetActive(false);
    const Bitmap shown = renderer_.Capture();
    EXPECT_EQ(renderer_.Stats().spriteBytes, kPage + kLarge) << "a large picture stays a while after it was last seen";

    // The red picture is hidden by now, so starting again must drop its texture at once instead of
    // after a while.
    renderer_.BeginSpritesAgain();
    renderer_.Draw();
    EXPECT_EQ(renderer_.Stats().spriteBytes, kPage);
    // The window is read before the next capture, which would paint any missing icon and hide a
    // blink.
    const auto drawn = gl::ReadPixels({{}, kSize}).pixels;
    EXPECT_TRUE(drawn == renderer_.Capture().pixels) << "every icon came back at once";
    EXPECT_TRUE(renderer_.Capture().pixels == shown.pixels);
}

/// A window of its own size, and a camera that clears the picture to one colour.
class WideWindow {
public:
    WideWindow(glm::ivec2 size, Color background) : window({.title = "test", .size = size, .offscreen = true})
    {
        // The Screen service is shared by all tests and still has the size that the last one gave
        // it.
        Service<Screen>().Resize(size);
        world.Top().AddChild("camera", {0, 0, -10}).Add<Camera>().background = background;
    }

    // The renderer needs the window's GL context, so the window stands first and outlives it.
    const Window window;
    Renderer renderer;
    World world;
};

TEST(Bars, AWindowWiderThanThePictureCarriesOnItsEdgesDimmed)
{
    // At this height the picture is 240 columns wide, three quarters of 320, which leaves a bar of
    // 120 on each side.
    constexpr glm::ivec2 kWide{480, 320};
    WideWindow wide(kWide, kRed);

    const Bitmap picture = wide.renderer.Capture();
    ASSERT_EQ(picture.size, kWide);
    const int middle = kWide.y / 2;
    EXPECT_EQ(picture.At(kWide.x / 2, middle), Premultiplied(kRed));
    // Two pixels in from either edge of the window, well inside the bars. The red there must be
    // dimmed but not gone.
    for (const int x : {2, kWide.x - 3}) {
        const Bitmap::Pixel bar = picture.At(x, middle);
        EXPECT_GT(bar.r, 100) << x;
        EXPECT_LT(bar.r, 200) << x;
        EXPECT_EQ(bar.b, 0) << x;
    }
}

TEST(Bars, AWideWindowShowsAFoldedPictureSideBySideAndWashesTheRoomLeft)
{
    constexpr glm::ivec2 kWide{720, 405};
    WideWindow wide(kWide, kBlack);
    SceneObject& screen = Canvas::AddTo(wide.world.Top().AddChild("screen")).Object();
    // Puts the seam halfway up the canvas, so that the picture folds into an upper and a lower
    // half.
    screen.Add<Seam>(Screen::kCanvasHeight / 2);
    for (const auto& [bottom, color] : {std::pair{0.5f, kGreen}, std::pair{0.0f, kBlue}}) {
        SceneObject& half = screen.AddChild("half");
        // A size of zero beyond the anchors makes each half fill its anchors exactly: green from
        // 0.5 to 1 and blue from 0 to 0.5.
        UiRect::Of(half).Place({.anchorMin = {0, bottom}, .anchorMax = {1, bottom + 0.5f}, .size = {0, 0}});
        half.Add<Image>(Sprite::White()).SetColor(color);
    }
    // The seam and the layout take effect in a step, so the screen is not asked whether it is
    // folded before this.
    wide.world.Step(0.1f);
    ASSERT_TRUE(Service<Screen>().IsFolded());

    // Counted from the top: the upper part hangs in rows 4 to 384 of the left half, the lower stands in rows 20 to 400
    // of the right, each in columns 4 to 355 of its half.
    const Bitmap picture = wide.renderer.Capture();
    for (const int x : {4, 180, 355}) {
        for (const int y : {4, 200, 384}) {
            EXPECT_EQ(picture.At(x, y), Premultiplied(kGreen)) << x << "," << y;
        }
        for (const int y : {20, 200, 400}) {
            EXPECT_EQ(picture.At(x + 360, y), Premultiplied(kBlue)) << x << "," << y;
        }
    }
    // Round each part, its own colour alone, dimmed, and darker the farther it lies from the part.
    constexpr int kGreenChannel = 1;
    constexpr int kBlueChannel = 2;
    const auto shade = [&picture](int x, int y, int channel) {
        const Bitmap::Pixel pixel = picture.At(x, y);
        // The sum of the three channels equals the one asked for only if the other two are zero,
        // so no colour of the other part has leaked in.
        EXPECT_EQ(pixel.r + pixel.g + pixel.b, pixel[channel]) << x << "," << y;
        EXPECT_LT(pixel[channel], 128) << x << "," << y;
        return static_cast<int>(pixel[channel]);
    };
    // Left, right and above the green part. Column 358 borders on the blue half and must still be
    // purely green.
    for (const auto& [x, y] : {std::pair{1, 200}, std::pair{358, 200}, std::pair{180, 1}}) {
        EXPECT_GT(shade(x, y, kGreenChannel), 0) << x << "," << y;
    }
    // The green part ends at row 384, so row 386 is close to it and row 403 far. The blue part
    // begins at row 20, so there row 18 is the close one and row 1 the far one.
    EXPECT_GT(shade(180, 386, kGreenChannel), shade(180, 403, kGreenChannel));
    EXPECT_GT(shade(540, 18, kBlueChannel), shade(540, 1, kBlueChannel));
    EXPECT_GT(shade(540, 403, kBlueChannel), 0);
}

TEST(WideScene, ThePictureLiesInTheMiddleOfTheSceneAsWideAsTheWindow)
{
    struct Case {
        glm::ivec2 window;
        /// The window's columns where the scene begins and ends.
        int left;
        int right;
    };
    // A very wide window shows a picture's width and a quarter of the scene on each side, and the dark beyond.
    const Case kCases[] = {
        {{540, 960}, 0, 540}, {{720, 405}, 0, 720}, {{1280, 720}, 0, 1280}, {{2400, 300}, 806, 1593}};
    for (const Case& test : kCases) {
        World world;
        Screen& screen = Service<Screen>();
        screen.Resize(test.window);
        SceneObject& eye = world.Top().AddChild("eye", {1, 2, -9});
        eye.SetLocalEuler({25, -10, 0});
        const Camera& camera = eye.Add<Camera>();

        // The reach is measured in picture widths. In the window of 720 by 405 the picture is 304
        // wide from column 208, so the reach runs from -208 / 304 = -0.68 to 512 / 304 = 1.68.
        const Rect reach = SceneReach(screen);
        const float width = static_cast<float>(screen.PictureSize().x);
        const float origin = static_cast<float>(screen.Parts().front().origin.x);
        EXPECT_NEAR(origin + reach.min.x * width, static_cast<float>(test.left), 1e-3f) << test.window.x;
        EXPECT_NEAR(origin + reach.max.x * width, static_cast<float>(test.right), 1e-3f) << test.window.x;
        EXPECT_EQ(reach.min.y, 0) << test.window.x;
        EXPECT_EQ(reach.max.y, 1) << test.window.x;

        // A point lands in the wider scene on the window's pixel where the picture shows it, inside or beside it.
        const Mat4 toClip = camera.ProjectionMatrix(reach) * camera.ViewMatrix();
        for (const Vec3& point : {Vec3(0, 0, 0), Vec3(-4, 1, 2), Vec3(5, -1, -1), Vec3(-14, 0, 6)}) {
            const Vec4 clip = toClip * Vec4(point, 1);
            // Clip space runs from -1 to 1, so after the division by w it is halved and shifted to
            // run from 0 to 1 over the scene.
            const Vec2 across = Vec2(clip) / clip.w * 0.5f + 0.5f;
            const float column = static_cast<float>(test.left) + across.x * static_cast<float>(test.right - test.left);
            // Window rows count downward while the viewport counts upward, hence the flip.
            const float row = (1 - across.y) * static_cast<float>(test.window.y);
            const Vec2 shown = screen.ToWindow(camera.WorldToViewport(point));
            EXPECT_NEAR(column, shown.x, 1e-2f) << test.window.x << " " << point.x;
            EXPECT_NEAR(row, shown.y, 1e-2f) << test.window.x << " " << point.x;
        }
    }
}

TEST(WideScene, AFoldedPictureKeepsTheSceneToItself)
{
    World world;
    Screen& screen = Service<Screen>();
    screen.Resize({720, 405});
    screen.SetSeam(0.5f);
    ASSERT_TRUE(screen.IsFolded());
    EXPECT_EQ(SceneReach(screen), kUnitRect);
}

/// A grey ground with a rock in the middle and red posts where only a wide window shows them, and maybe a cover of
/// the interface over the whole picture.
Bitmap CaptureStones(glm::ivec2 size, std::optional<Color> cover = {})
{
    WideWindow wide(size, kBlack);
    SceneObject& top = wide.world.Top();
    if (cover) {
        SceneObject& screen = Canvas::AddTo(top.AddChild("screen")).Object();
        UiRect::Of(screen.AddChild("cover")).Place({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        screen.Child(0).Add<Image>(Sprite::White()).SetColor(*cover);
        // The cover gets its place from the layout, which runs in a step, so one is needed before
        // the capture.
        wide.world.Step(0.1f);
    }
    SceneObject& ground = top.AddChild("ground");
    ground.SetLocalScale(40);
    ground.Add<MeshRenderer>(Mesh::Plane(), Material("wall", {.tint = {0.5f, 0.5f, 0.5f}}));
    AddModel(top, "samples/rocks", {0, 1, -3}).Child(0).SetActive(true);
    // Seen from nine units away, the picture of 304 by 405 reaches about 3.9 to each side, short
    // of the posts' inner edges at 5.5. A window of 720 reaches about 9.2 and shows them.
    for (const float x : {-6.5f, 6.5f}) {
        SceneObject& post = top.AddChild("post", {x, 0, -1});
        post.SetLocalScale(2);
        post.Add<MeshRenderer>(Mesh::Plane(), Material("wall", {.tint = kRed, .glow = 1}));
    }
    return wide.renderer.Capture();
}

TEST(WideScene, TheSidesShowMoreOfTheSceneDimmedAndTheMiddleStaysAsItWas)
{
    constexpr glm::ivec2 kPicture{304, 405};
    constexpr glm::ivec2 kWide{720, 405};
    // The picture's first column in the wide window, (720 - 304) / 2. Its last is 511.
    constexpr int kLeft = 208;
    const Bitmap alone = CaptureStones(kPicture);
    const Bitmap wide = CaptureStones(kWide);

    // The middle is the picture that the window of its own size shows, but for rounding.
    int most = 0;
    for (int y = 0; y < kPicture.y; ++y) {
        for (int x = 0; x < kPicture.x; ++x) {
            const Bitmap::Pixel a = alone.At(x, y);
            const Bitmap::Pixel b = wide.At(x + kLeft, y);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(most, 2);

    // Each post stands beside the picture, red on the grey ground, and the ground darkens toward the window's edges.
    for (const int x : {kLeft - 100, kWide.x - kLeft + 100 - 1}) {
        const Bitmap::Pixel post = wide.At(x, kWide.y / 2);
        EXPECT_GT(post.r, 90) << x;
        EXPECT_GT(post.r, 2 * post.g) << x;
    }
    const int row = kWide.y - 20;
    // Column 207 is the first one beside the picture and column 0 of the small window the first
    // one in it, so the dimming has to start from nothing at the picture's edge.
    EXPECT_NEAR(wide.At(kLeft - 1, row).g, alone.At(0, row).g, 3) << "no line marks the picture's edge";
    EXPECT_LT(wide.At(2, row).g, wide.At(kLeft - 1, row).g * 3 / 4);
    EXPECT_LT(wide.At(kWide.x - 3, row).g, wide.At(kWide.x - kLeft, row).g * 3 / 4);
}

TEST(WideScene, AVeryWideWindowShowsTheSceneFadingIntoTheDarkWhereItEnds)
{
    // The picture is 225 pixels wide from column 687, and the scene reaches 281 columns beside it.
    constexpr glm::ivec2 kWide{1600, 300};
    const Bitmap wide = CaptureStones(kWide);
    const int row = kWide.y - 10;
    // The scene covers columns 406 to 1192, so 400 and 1199 are just beyond its two ends.
    for (const int x : {0, 400, 1199, kWide.x - 1}) {
        EXPECT_EQ(wide.At(x, row), Premultiplied(kBlack)) << x;
    }
    // Column 680 lies close to the picture and 410 just inside the scene's end, where the ground
    // must be nearly dark but not yet black.
    EXPECT_GT(wide.At(680, row).g, 60);
    EXPECT_LT(wide.At(410, row).g, wide.At(680, row).g / 4);
    EXPECT_GT(wide.At(410, row).g, 0);
}

TEST(WideScene, ADimmerOverThePictureDimsTheSidesAndABackdropThatHidesItKeepsThemToItself)
{
    constexpr glm::ivec2 kWide{720, 405};
    // A post's centre is 6.5 units from the middle, about 253 columns at that depth, and 360 - 253
    // = 107.
    constexpr glm::ivec2 kPost{107, kWide.y / 2};
    const Bitmap bare = CaptureStones(kWide);
    const Bitmap dimmed = CaptureStones(kWide, Color{0, 0, 0, 0.5f});
    // Half as bright both in the picture and beside it.
    for (const glm::ivec2& pixel : {kPost, glm::ivec2(kWide.x / 2, 8)}) {
        // Doubling the dimmed value doubles its rounding error too, hence the tolerance.
        EXPECT_NEAR(2 * dimmed.At(pixel.x, pixel.y).r, bare.At(pixel.x, pixel.y).r, 4) << pixel.x;
    }

    // The screen's own backdrop hides the scene, so the bars carry the backdrop on and show no post.
    const Bitmap hidden = CaptureStones(kWide, kBlue);
    const Bitmap::Pixel bar = hidden.At(kPost.x, kPost.y);
    // The post is the only red thing here, so any red in the bar would mean that the scene still
    // shows.
    EXPECT_EQ(bar.r, 0);
    EXPECT_GT(bar.b, 100);
}

TEST(Bars, AWideWindowShowsAPopUpSharpAndRoundItTheScreenBehindOutOfFocus)
{
    constexpr glm::ivec2 kWide{720, 405};
    constexpr int kStripes = 48;
    WideWindow wide(kWide, kBlack);
    // Thin white stripes all over the screen behind stand for its text.
    SceneObject& screen = Canvas::AddTo(wide.world.Top().AddChild("screen")).Object();
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float bottom = static_cast<float>(stripe) / kStripes;
        SceneObject& line = screen.AddChild("stripe");
        // Each stripe takes 0.3 of its share of 405 / 48, about 8.4 rows, so sharp stripes would
        // make the colour jump every few rows.
        UiRect::Of(line).Place({.anchorMin = {0, bottom}, .anchorMax = {1, bottom + 0.3f / kStripes}, .size = {0, 0}});
        line.Add<Image>(Sprite::White());
    }
    SceneObject& popUp = Canvas::AddTo(wide.world.Top().AddChild("popUp"), CanvasSpace::Screen, 1).Object();
    SceneObject& dimmer = popUp.AddChild("dimmer");
    UiRect::Of(dimmer).Place({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    // White seen through this keeps 0.22 of its light, about 56, which is why the green below must
    // stay under 64.
    dimmer.Add<Image>(Sprite()).SetColor(kBlack.WithAlpha(0.78f));
    SceneObject& box = popUp.AddChild("box");
    UiRect::Of(box).Place({.anchorMin = {0.3f, 0.4f}, .anchorMax = {0.7f, 0.6f}, .size = {0, 0}});
    box.Add<Image>(Sprite::White()).SetColor(kRed);
    wide.world.Step(0.1f);
    // The screen finds out that a pop-up has the focus during the step, and the rest of the test
    // means nothing without it.
    const Screen& shown = Service<Screen>();
    ASSERT_TRUE(shown.IsFocused());

    const Bitmap picture = wide.renderer.Capture();
    // The box is looked up through the screen and not computed, as a focused screen decides where
    // it lies. Viewport y counts upward, so the top is 0.6.
    const Vec2 topLeft = shown.ToWindow({0.3f, 0.6f});
    const Vec2 bottomRight = shown.ToWindow({0.7f, 0.4f});
    EXPECT_EQ(picture.At(kWide.x / 2, kWide.y / 2), Premultiplied(kRed));
    // Beside the box, from right by it to the window's edge, no stripe reads: down each column the colour only drifts,
    // and it is in shade.
    const int left = static_cast<int>(topLeft.x);
    const int right = static_cast<int>(bottomRight.x);
    for (const int x : {2, left / 2, left - 2, right + 1, (right + kWide.x) / 2, kWide.x - 3}) {
        int steepest = 0;
        for (int y = 1; y < kWide.y; ++y) {
            const Bitmap::Pixel above = picture.At(x, y - 1);
            const Bitmap::Pixel pixel = picture.At(x, y);
            // Between a sharp stripe and its gap green would jump by about 56 even under the
            // dimmer, so a limit of 3 passes only a well blurred picture.
            steepest = std::max(steepest, std::abs(pixel.g - above.g));
            EXPECT_LT(pixel.g, 64) << x << "," << y;
        }
        EXPECT_LE(steepest, 3) << x;
    }
    // The box's own edge stays sharp.
    EXPECT_EQ(picture.At(left + 1, kWide.y / 2), Premultiplied(kRed));
    EXPECT_EQ(picture.At(right - 2, kWide.y / 2), Premultiplied(kRed));
}

TEST(Camera, ARayThroughAViewportPointMeetsWhatIsSeenThere)
{
    World world;
    SceneObject& eye = world.Top().AddChild("eye", {0, 0.25f, -9.2f});
    const Camera& camera = eye.Add<Camera>();
    // The view is 60 degrees high: 9.2 * tan(30 degrees) = 5.31, and with the eye at 0.25 its
    // upper edge is at 5.56.
    EXPECT_NEAR(camera.WorldToViewport({0, 5.56f, 0}).y, 1, 1e-3f);

    eye.SetLocalEuler({20, -30, 5});
    // Turned about all three axes, so that a mistake in any one of them would show.
    const Vec3 point{-3, -1, 4};
    const Ray ray = camera.RayThrough(camera.WorldToViewport(point));
    // Going along the ray by the distance to the point arrives there only if the ray's direction
    // has unit length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
}

} // namespace
} // namespace engine
