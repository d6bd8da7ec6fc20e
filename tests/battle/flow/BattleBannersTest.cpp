#include "battle/flow/ActionManager.h"
#include "battle/flow/ComboText.h"
#include "battle/units/Skirmish.h"
#include "core/DefaultGameValues.h"
#include "core/LanguageType.h"
#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picking.h"
#include "engine/ui/UiRect.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using S = Skirmish;

/// Where a stretch of an object's own space lies on the screen.
Rect OnScreen(const SceneObject& object, const Rect& local)
{
    const Vec2 one(object.ToWorld({local.min, 0}));
    const Vec2 other(object.ToWorld({local.max, 0}));
    return {glm::min(one, other), glm::max(one, other)};
}

Rect OnScreen(SceneObject& object)
{
    return OnScreen(object, engine::UiRect::Of(object).LocalBounds());
}

/// The letters themselves, which are narrower than the label's rectangle: from caret to caret, on every line.
Rect LettersOf(engine::Label& label)
{
    const std::size_t length = engine::PlainText(label.Text()).size();
    Rect carets{label.CaretPosition(0), label.CaretPosition(0)};
    for (std::size_t byte = 1; byte <= length; ++byte) {
        carets.min = glm::min(carets.min, label.CaretPosition(byte));
        carets.max = glm::max(carets.max, label.CaretPosition(byte));
    }
    const float half = label.FontSize() / 2;
    return OnScreen(label.Object(), {{carets.min.x, carets.min.y - half}, {carets.max.x, carets.max.y + half}});
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

class BattleBannersTest : public testing::TestWithParam<glm::ivec2> {};

INSTANTIATE_TEST_SUITE_P(Windows, BattleBannersTest,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920}, glm::ivec2{720, 405},
                                         glm::ivec2{414, 896}));

// Every class's skill named in every language: each letter drawn, nothing cut, and clear of the corner buttons.
TEST_P(BattleBannersTest, EverySkillsNameFitsBetweenTheCornerButtonsInEveryLanguage)
{
    Skirmish skirmish(30, {}, GetParam());
    engine::Label& banner = *PuzzleManager::Instance->SkillText;
    ActionManager& battle = units::Battle();
    SceneObject& screen = *banner.Object().Parent()->Parent();
    battle.optionButton->SetActive(true);
    battle.inventoryButton->SetActive(true);

    for (int language = 0; language < kLanguageCount; ++language) {
        Values().ApplyLanguage(static_cast<LanguageType>(language));
        for (int slot = S::kGunner; slot <= S::kFamiliar; ++slot) {
            S::Member(slot).UseSkill();
            skirmish.player.Step();
            SCOPED_TRACE(banner.Text());
            ASSERT_TRUE(banner.Object().IsActive());
            EXPECT_FALSE(banner.Overflows());
            EXPECT_EQ(banner.MissingGlyphs(), 0);
            const Rect letters = LettersOf(banner);
            // On one line, as high as the room that the banner is given over the fight.
            EXPECT_LE(letters.max.y - letters.min.y, banner.FontSize() + 1);
            EXPECT_TRUE(Inside(letters, OnScreen(screen)));
            for (SceneObject* button : {battle.optionButton.Get(), battle.inventoryButton.Get()}) {
                EXPECT_TRUE(letters.Intersection(OnScreen(*button)).IsEmpty()) << button->Name();
            }
            skirmish.SquadTurn();
        }
    }
}

// The announcement comes while the squad runs in: it must not stand where the squad's hats will be, nor under a
// skill's name.
TEST_P(BattleBannersTest, TheWavesRibbonStandsClearOfTheSquadAndOfASkillsName)
{
    constexpr float kHatHeight = 2.4f;
    constexpr float kSwellSeconds = 1.2f;

    playtest::Player player({.size = GetParam()});
    player.StartIn("MissionScene", 12);
    const PuzzleManager& board = *PuzzleManager::Instance;
    ComboText& wave = board.ComboText->Object().Get<ComboText>();
    player.Until([&] { return wave.ribbon->IsActive(); }, "the wave's announcement");
    Hero_actions& gunner = *units::Battle().squadMemberScript.at(S::kGunner);
    gunner.UseSkill();
    player.Wait(kSwellSeconds);
    ASSERT_TRUE(wave.ribbon->IsActive());

    const float ribbonHalf =
        engine::UiRect::Of(*wave.ribbon).Size().y * wave.ribbon->LocalScale().y / 2 / engine::Screen::kCanvasHeight;
    const float ribbonFoot = engine::ViewportPointOf(*wave.ribbon).y - ribbonHalf;
    const engine::Camera& camera = *engine::Camera::Main();
    for (int slot = S::kGunner; slot <= S::kFamiliar; ++slot) {
        const SceneObject& figure = S::Member(slot).Object();
        const engine::Vec3 hat{field::LaneX(static_cast<float>(slot)), Hero_actions::kLineY, -kHatHeight};
        EXPECT_GT(ribbonFoot, camera.WorldToViewport(figure.Parent()->ToWorld(hat)).y) << slot;
    }

    engine::Label& skill = *board.SkillText;
    if (skill.Object().IsActive()) {
        const float skillHalf = skill.FontSize() / 2 / engine::Screen::kCanvasHeight;
        const float skillAt = engine::ViewportPointOf(skill.Object()).y;
        EXPECT_TRUE(skillAt + skillHalf < ribbonFoot || skillAt - skillHalf > ribbonFoot + 2 * ribbonHalf);
    }
}

// A skill's name that was up when the wave's banner came has been read: it goes rather than stand over a packed
// field, and stays where the field leaves it room.
TEST(BattleBanners, ASkillsNameGivesWayToTheWavesBannerRatherThanCoverTheEnemies)
{
    for (const bool packed : {false, true}) {
        Skirmish skirmish;
        if (packed) {
            for (int row = 1; row <= field::kFrontRow; ++row) {
                for (int lane = 0; lane < field::kLanes; ++lane) {
                    S::Place(EnemyClassName::zombie, lane, row);
                }
            }
            skirmish.player.Step();
        }
        const engine::Label& skill = *PuzzleManager::Instance->SkillText;
        S::Member(S::kSniper).UseSkill();
        skirmish.player.Step();
        ASSERT_TRUE(skill.Object().IsActive()) << packed;
        PuzzleManager::Instance->ShowComboText(true);
        skirmish.player.Step();
        EXPECT_EQ(skill.Object().IsActive(), !packed) << packed;
    }
}

} // namespace
} // namespace game
