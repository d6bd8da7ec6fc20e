/*
 * Builds whole screens out of the kit's widgets, draws them and judges the result by its pixels.
 * The Add functions fill a screen that the fixture owns. Look() then steps the world, checks the
 * labels and returns the captured picture, from which FaceColor() reads a single colour of a named
 * object. The tests compare such colours to tell an open button from a locked or a dimmed one, so
 * the objects have to be added before Look() is called, and their names have to match those that
 * FaceColor() is given.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Picking.h"
#include "missions/Rows.h"
#include "playtest/Display.h"
#include "scenes/kit/Kit.h"

#include <gmock/gmock.h>

// Screens that show the whole kit. Their pictures are left beside the test program, as sampler-*.png.
namespace game::kit {
namespace {

void AddHeader(SceneObject& screen)
{
    AddBackdrop(screen);
    const TitleBar bar = AddTitleBar(screen, "Quartermaster");
    AddIconButton(bar.object, "Back", TopLeft(Vec2(kTouchSize), Vec2(kGap, 16)), "icons/base");
    AddCloseButton(bar.object, {});

    // The row spaces its chips evenly, so each chip gives only its size. Gold alone is added
    // without a handler.
    SceneObject& purse = AddEvenRow(screen, "Purse", TopBand(kChipSize.y, 210, kMargin));
    AddCurrencyChip(purse, "Energy", Center(kChipSize), Currency::Energy, [] {}).value.SetText("18/24");
    AddCurrencyChip(purse, "Resources", Center(kChipSize), Currency::Resources, [] {}).value.SetText("3250");
    AddCurrencyChip(purse, "Gold", Center(kChipSize), Currency::Gold).value.SetText("120");
}

void AddStock(SceneObject& screen)
{
    SceneObject& panel = AddPanel(screen, "Stock", TopBand(900, 330, kMargin));
    AddTabs(panel, "Tabs", TopBand(kTouchSize, 40, 40),
            {{"Arms", "Weapons"}, {"Heads", {}, "icons/helmet"}, {"Belts", {}, "icons/belt"}, {"Packs", "Packs"}}, {});
    SceneObject& well = AddPanel(panel, "Well", Fill({40, 190, 40, 76}), PanelLook::Well);
    // The rows below ask for a width of 0 because the list stretches them to its own.
    const ListView list = AddListView(well, "List", Fill(8), {.spacing = 10, .padding = 14, .stretchesRows = true});
    // Four rows of 230 units with three gaps of 10 take 950 units, more than the whole panel's
    // 900, so the list is longer than its view and is pictured as it looks when it can scroll.
    for (int i = 0; i < 4; ++i) {
        SceneObject& row = AddPanel(list.content, "Row", Sized(0, 230), PanelLook::Raised);
        AddIcon(AddImage(row, "Slot", Left(Vec2(170), {kGap, 6}), "kit/slot").Object(), "Icon", Fill(22),
                "icons/weapon");
        AddLabel(row, "Name", TopLeft({400, 70}, {220, 22}), "Scout pistol", text::kHeading.Left());
        // The four rows show 2, 3, 4 and 5 stars.
        ShowStarCount(AddStars(row, "Stars", TopLeft({300, 48}, {640, 32}), 48), i + 2);
        AddStat(row, "Damage", Left({200, 64}, {220, -30}), "icons/damage").value.SetText("14");
        // The bar's level is the sideways scale of its fill: 0.7 leaves it seven tenths full.
        AddStatBar(row, "Wear", Left({400, 44}, {430, -30}), color::kEnergy).fill.Object().SetLocalScale({0.7f, 1, 0});
        AddPriceButton(row, "Buy", Right({340, 190}, {kGap, 6}), Tone::Gold, "Buy", "icons/gold").price->SetText("45");
    }
}

void AddSettings(SceneObject& screen)
{
    SceneObject& panel = AddPanel(screen, "Settings", TopBand(720, 1330, kMargin));
    AddRibbon(panel, "Settings", 760, -70);
    // A player may type something that looks like a tag, and in a field it is plain text. In the
    // note further down the tags are markup.
    AddTextField(panel, "Name", TopLeft({640, kTouchSize}, {56, 110}), 12).SetText("Sgt. <b>");
    AddDropdown(panel, "Sort", TopRight({480, kTouchSize}, {56, 110}), 3, "Sort by")
        .SetOptions({"Name", "Rank", "Power"});
    AddSlider(panel, "Volume", TopLeft({700, kTouchSize}, {56, 270})).SetValue(0.6f);
    AddCheckButton(panel, "Hints", TopRight(Vec2(kTouchSize), {56, 270})).mark.SetActive(true);
    AddStat(panel, "Health", TopLeft({560, 70}, {70, 440}), "icons/health", "Health").value.SetText("110");
    AddStat(panel, "Accuracy", TopLeft({560, 70}, {70, 540}), "icons/accuracy", "Accuracy").value.SetText("75.5");
    AddLabel(panel, "Note", TopRight({600, 200}, {70, 420}),
             "Deals <color=green>+15%</color> damage, but is <color=red>too heavy</color> for a <b>medic</b>.");
}

void AddActions(SceneObject& screen)
{
    // Two tests share these buttons and look up "Start" by name; one also looks up "Locked".
    SceneObject& row = AddEvenRow(screen, "Actions", BottomBand(kButtonSize.y, 420, kMargin));
    AddButton(row, "Retry", Center(kButtonSize), Tone::Neutral, "Retry", {}, "icons/squad");
    AddButton(row, "Quit", Center(kButtonSize), Tone::Refuse, "Give up");
    // Has the same tone as "Start", so the difference between their colours comes from the lock
    // alone.
    AddButton(row, "Locked", Center(kButtonSize), Tone::Go, "Promote").button.SetInteractable(false);

    const Vec2 corner(kMargin, 120);
    // Kept in a variable because the badge is hung on the button's own object.
    const Button goals =
        AddIconButton(screen, "Goals", BottomLeft(Vec2(220), corner), "icons/goals", {}, Tone::Neutral, "Goals");
    AddBadge(goals.object, "Badge").count.SetText("3");
    AddIconButton(screen, "Shop", BottomRight(Vec2(220), corner), "icons/shop", {}, Tone::Gold, "Shop");
    AddTutorialHand(AddButton(screen, "Start", Bottom(kMainButtonSize, {0, 130}), Tone::Go, "Move out").object, "Hand",
                    {220, -20});
}

void AddScripts(SceneObject& screen)
{
    // A text with the script whose font it needs. Look() counts missing glyphs, so a sample paired
    // with a font that lacks its characters fails the test.
    struct Sample {
        engine::Script script;
        const char* title;
        const char* body;
    };
    constexpr Sample kSamples[] = {
        {engine::Script::LatinCyrillic, "Victory<br>Победа",
         "Wähle deinen Trupp für die nächste Mission. Выберите отряд."},
        {engine::Script::Thai, "ชัยชนะ<br>ที่ยิ่งใหญ่", "เลือกทหารผู้กล้าที่ดีที่สุดของคุณแล้วเริ่มภารกิจต่อไปได้ทันที"},
        {engine::Script::Chinese, "任务<br>完成", "选择你的小队，直接开始下一个任务。骨头 12"},
        {engine::Script::Japanese, "任務<br>完了", "部隊を選んで、直ちに次の任務を始めよう。骨 12"},
        {engine::Script::Korean, "임무<br>완료", "분대를 선택하고 다음 임무를 바로 시작하세요. 12"}};

    AddBackdrop(screen);
    // Five cards of 490 units take 2450 of the canvas's 2688 in height, which leaves little for
    // gaps and margins. A sixth card would need smaller ones.
    SceneObject& column = AddColumn(screen, "Samples", Fill(kMargin));
    for (const Sample& sample : kSamples) {
        SceneObject& card = AddPanel(column, "Card", Sized(1400, 490), PanelLook::Glass);
        engine::Label& title = AddLabel(card, "Title", Left({640, 440}, {kGap, 0}), sample.title, text::kBanner);
        title.SetFont({sample.script, engine::FontRole::Title});
        // Each title breaks into two lines, and the negative spacing draws them closer together.
        title.SetLineSpacing(-80);
        AddLabel(card, "Body", Right({660, 440}, {kMargin, 0}), sample.body, text::kBody.Left())
            .SetFont({sample.script});
    }
}

/// Returns the figure.
SceneObject& AddClearing(SceneObject& root)
{
    // The camera stands 4 up and 7 back and looks down by 20 degrees at the middle of the
    // clearing, where the figure is.
    SceneObject& eye = root.AddChild("Camera", {0, 4, -7});
    eye.SetLocalEuler({20, 0, 0});
    eye.Add<engine::Camera>();
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalEuler({50, 50, 0});
    sun.Add<engine::Light>();
    sun.Add<engine::Atmosphere>();

    SceneObject& ground = root.AddChild("Ground");
    // The plane is turned by a quarter about x to lie flat as the ground.
    ground.SetLocalEuler({90, 0, 0});
    ground.SetLocalScale(200);
    ground.Add<engine::MeshRenderer>(engine::Mesh::Plane(),
                                     engine::Material("sand", {.tint = engine::Color::FromHex(0xe2c98a)}));
    engine::AddModel(root, "samples/palm", {-2.2f, 0, 3});
    // Look() steps only ten frames, too few for a stream of particles to build up, so the loop is
    // prewarmed.
    root.AddChild("Embers", {1.6f, 0.3f, 1})
        .Add<engine::ParticleSystem>(engine::ParticleSettings{.loop = true,
                                                              .prewarm = true,
                                                              .rate = 60,
                                                              .speed = 0.5f,
                                                              .size = 0.4f,
                                                              .color = color::kRefuse,
                                                              .velocity = {0, 2, 0}});

    SceneObject& figure = engine::AddModel(root, "samples/figure");
    figure.SetLocalEuler({0, 140, 0});
    // The controller moves the figure's bones as the world is stepped. Until then they keep the
    // pose they were loaded with.
    figure.Add<engine::Animator>(engine::AnimatorController("samples/march"));
    return figure;
}

class Sampler : public testing::Test {
protected:
    /// Checks that every label shows all of its text, and takes the picture.
    engine::Bitmap Look(const std::string& name)
    {
        // Ten frames let the layouts settle and a pop-up finish springing up, which the widget
        // tests see done after seven. A picture taken earlier could catch it at a smaller size.
        for (int i = 0; i < 10; ++i) {
            world.Step(1.0f / engine::kFramesPerSecond);
        }
        // Only active labels are checked, so a text on something hidden has to be shown before
        // Look() to be covered.
        for (engine::Label* label : world.FindAllActive<engine::Label>()) {
            EXPECT_FALSE(label->Overflows()) << label->Object().Path();
            EXPECT_EQ(label->MissingGlyphs(), 0) << label->Object().Path();
        }
        engine::Bitmap picture = display.renderer.Capture();
        // The name becomes part of the file's name. A test that reused another's would overwrite
        // its picture.
        picture.SavePng(engine::ProgramDataFolder() / ("sampler-" + name + ".png"));
        return picture;
    }

    /// The colour near the object's left end, clear of its caption.
    glm::ivec4 FaceColor(const engine::Bitmap& picture, const std::string& name) const
    {
        // A tenth in from the left and a little below the middle, as the viewport's y runs
        // upwards. The object has to exist and this point has to lie inside the picture.
        const Vec2 point = engine::ViewportBoundsOf(*screen.FindDescendant(name)).At({0.1f, 0.45f});
        // The viewport counts from the bottom and the picture's rows from the top, so y is turned
        // over. In a picture of 540 by 960 the viewport point (0.25, 0.25) is the pixel (135,
        // 720).
        const glm::ivec2 pixel = Vec2(point.x, 1 - point.y) * Vec2(picture.size);
        return picture.At(pixel.x, pixel.y);
    }

    // The order matters: the members are built from here down and destroyed from the last up, so
    // the screen, a reference into the world, is taken after the world exists, and the display
    // outlives both.
    playtest::Display display{{540, 960}};
    engine::World world;
    SceneObject& screen = AddScreen(world.Top(), "Sampler");
};

// The open button's colour is read before the pop-up appears, since it is the measure for both
// checks: green has to lead red by more than 50 on the open button but stay within 15 of it on the
// locked one, and the dimmer has to take more than half of that green away.
TEST_F(Sampler, ShowsEveryWidgetGreysWhatIsLockedAndDimsUnderAPopUp)
{
    AddHeader(screen);
    AddStock(screen);
    AddSettings(screen);
    AddActions(screen);
    const engine::Bitmap widgets = Look("widgets");
    const glm::ivec4 go = FaceColor(widgets, "Start");
    const glm::ivec4 locked = FaceColor(widgets, "Locked");
    EXPECT_GT(go.g, go.r + 50);
    EXPECT_NEAR(locked.g, locked.r, 15);

    // A pop-up is built hidden, so its buttons can be added before it is shown.
    const PopUp popUp = AddPopUp(screen, "PopUp",
                                 {.title = "Out of energy",
                                  .body = "Your squad is tired. Rest a while, or refill in the shop.",
                                  .onClose = [] {}});
    AddButton(popUp.buttons, "Wait", Center(kButtonSize), Tone::Grey, "Wait");
    AddButton(popUp.buttons, "Refill", Center(kButtonSize), Tone::Go, "Shop", {}, "icons/shop");
    popUp.object.SetActive(true);
    // "Start" belongs to the screen behind, so its face is now seen through the dimmer.
    EXPECT_LT(FaceColor(Look("pop-up"), "Start").g, go.g / 2);
}

TEST_F(Sampler, LocksEveryButtonAlikeAndApartFromGrey)
{
    // The objects are named after the tones' numbers, and the checks below ask for "Open4" as the
    // grey tone and "Locked0" as Go. Renumbering Tone would make them read other buttons.
    constexpr Tone kTones[] = {Tone::Go, Tone::Refuse, Tone::Neutral, Tone::Gold, Tone::Grey};
    AddBackdrop(screen);
    for (const Tone tone : kTones) {
        const std::string name = std::to_string(static_cast<int>(tone));
        // The tone's number is also its row's place from the top: number 0 starts at 200 units,
        // and each later one lies a button's height and a margin lower.
        const float top = 200 + static_cast<float>(tone) * (kButtonSize.y + kMargin);
        SceneObject& row = AddEvenRow(screen, "Row" + name, TopBand(kButtonSize.y, top, kMargin));
        AddButton(row, "Open" + name, Center(kButtonSize), tone, "Build");
        AddButton(row, "Locked" + name, Center(kButtonSize), tone, "Build").button.SetInteractable(false);
    }
    const engine::Bitmap picture = Look("locked");

    // The grey tone is a cooler slate than what is locked, and lighter.
    const glm::ivec4 grey = FaceColor(picture, "Open4");
    EXPECT_GT(grey.b, grey.r + 15);
    const glm::ivec4 lockedGo = FaceColor(picture, "Locked0");
    for (const Tone tone : kTones) {
        const std::string name = std::to_string(static_cast<int>(tone));
        const glm::ivec4 locked = FaceColor(picture, "Locked" + name);
        SCOPED_TRACE(name);
        EXPECT_NEAR(locked.r, locked.g, 2);
        EXPECT_NEAR(locked.b, locked.g, 2);
        // The tones are compared with Go's locked face rather than with a fixed colour, so the
        // locked look may change as long as it changes for all of them.
        EXPECT_NEAR(locked.g, lockedGo.g, 12);
        EXPECT_GT(grey.g, locked.g + 25);
    }
}

TEST_F(Sampler, ShowsTheInterfaceOverAMarchingFigureAndParticles)
{
    // The figure stands in the world and not on the screen. No backdrop is added in this test, as
    // it would hide the scene behind the interface.
    const SceneObject& leg = *AddClearing(world.Top()).FindDescendant("legL");
    AddTitleBar(screen, "Parade");
    AddActions(screen);
    const engine::Bitmap picture = Look("figure");

    const glm::ivec4 go = FaceColor(picture, "Start");
    EXPECT_GT(go.g, go.r + 50);
    // Read after Look(), whose frames set the march going. A leg still in its unturned pose would
    // mean that the animation never reached the bones.
    EXPECT_GT(engine::AngleBetween(leg.LocalRotation(), engine::kNoRotation), 1);
}

TEST_F(Sampler, ShowsAllFiveScripts)
{
    // There are no colours to compare here. The test rests on what Look() checks of each label:
    // that its text fits and that its font has all the glyphs.
    AddScripts(screen);
    Look("scripts");
}

} // namespace
} // namespace game::kit
