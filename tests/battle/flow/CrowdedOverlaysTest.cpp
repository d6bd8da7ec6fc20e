#include "battle/flow/HealthBar.h"
#include "battle/units/HitText.h"
#include "battle/units/Skirmish.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::UiRect;
using S = Skirmish;

Rect Moved(const Rect& box, engine::Vec2 by)
{
    return {box.min + by, box.max + by};
}

/// Where a shown part of the bar lies on the canvas.
Rect OnCanvas(SceneObject& part, engine::Vec2 barPosition)
{
    const UiRect& rect = UiRect::Of(part);
    return Moved(rect.LocalBounds(), barPosition + rect.AnchoredPosition());
}

bool Overlap(const Rect& one, const Rect& other)
{
    return !one.Intersection(other).IsEmpty();
}

// Three enemies close together in the front rows, all stunned and all hit at once, as a crowded street gives them.
TEST(CrowdedOverlaysTest, BarsIconsAndNumbersOfNeighboursNeverCoverEachOtherAndTheNearestIsOnTop)
{
    Skirmish skirmish;
    std::vector<Zombie_actions*> crowd{&S::Place(EnemyClassName::zombie, 2, 4), &S::Place(EnemyClassName::zombie, 3, 4),
                                       &S::Place(EnemyClassName::zombiePolice, 3, 3)};
    skirmish.player.Step();
    for (Zombie_actions* enemy : crowd) {
        enemy->healthScript->Object().FindChild("FirstStun")->SetActive(true);
        units::GiveHitText(*enemy, enemy->Object());
        units::WriteHitNumber(*enemy->hitTextGUI, "1234", units::HitColor::Damage);
    }
    skirmish.player.Step();
    skirmish.player.Step();

    std::vector<Rect> values;
    for (Zombie_actions* enemy : crowd) {
        SceneObject& bar = enemy->healthScript->Object();
        const engine::Vec2 at = UiRect::Of(bar).AnchoredPosition();
        values.push_back(Moved(UiRect::Of(bar).LocalBounds(), at));
        values.push_back(OnCanvas(*bar.FindChild("FirstStun"), at));
        // The digits as they are set, with their outline.
        auto& label = *enemy->hitTextGUI;
        const float size = label.FontSize();
        const float wide = label.CaretPosition(std::string::npos).x - label.CaretPosition(0).x + 0.2f * size;
        const float scale = enemy->hitText->LocalScale().x;
        values.push_back(Rect::Around(UiRect::Of(*enemy->hitText).AnchoredPosition(), {wide * scale, 0.8f * size}));
    }
    for (std::size_t one = 0; one < values.size(); ++one) {
        for (std::size_t other = one + 1; other < values.size(); ++other) {
            // An enemy's own number may stand over its own bar; a neighbour's may not.
            if (one / 3 != other / 3) {
                EXPECT_FALSE(Overlap(values[one], values[other])) << one << " and " << other;
            }
        }
    }
    // The enemy in the third row is the farthest from the camera, so its bar is drawn first.
    const auto order = [](const Zombie_actions* enemy) { return enemy->healthScript->Object().SiblingIndex(); };
    EXPECT_LT(order(crowd[2]), order(crowd[0]));
    EXPECT_LT(order(crowd[2]), order(crowd[1]));
}

// An enemy that falls in front of another shows its last number, but lies under the living: the living one's bar stays
// where it stands, and its number is drawn over the fallen's.
TEST(CrowdedOverlaysTest, TheFallenMakeWayForTheLivingAndLieUnderThem)
{
    Skirmish skirmish;
    Zombie_actions& living = S::Place(EnemyClassName::zombie, 2, 3);
    Zombie_actions& fallen = S::Place(EnemyClassName::zombie, 2, 4, 5);
    skirmish.player.Step();
    units::GiveHitText(living, living.Object());
    units::WriteHitNumber(*living.hitTextGUI, "7", units::HitColor::Damage);
    fallen.TakeDamage(5, DamagedBy::Bullet);
    ASSERT_TRUE(fallen.isDead);
    ASSERT_FALSE(fallen.hitTextGUI->Text().empty());
    skirmish.player.Step();
    skirmish.player.Step();

    SceneObject& bar = living.healthScript->Object();
    const engine::Vec2 withTheFallen = UiRect::Of(bar).AnchoredPosition();
    EXPECT_LT(fallen.hitText->SiblingIndex(), living.hitText->SiblingIndex());
    fallen.hitTextGUI->SetText({});
    skirmish.player.Step();
    // It breathes, but it was not pushed.
    EXPECT_LT(glm::distance(UiRect::Of(bar).AnchoredPosition(), withTheFallen), 2);
}

// A number at the enemy's waist would cover the enemy that it is about.
TEST(CrowdedOverlaysTest, AnEnemysNumberStartsOverItsHeadAndItsBar)
{
    Skirmish skirmish;
    for (const EnemyClassName kind : {EnemyClassName::zombie, EnemyClassName::zombieTank}) {
        skirmish.ClearField();
        Zombie_actions& enemy = S::Place(kind, 2, 3);
        skirmish.player.Step();
        units::GiveHitText(enemy, enemy.Object());
        const float bar = UiRect::Of(enemy.healthScript->Object()).AnchoredPosition().y;
        EXPECT_GT(UiRect::Of(*enemy.hitText).AnchoredPosition().y, bar) << enemy.enemyName;
    }
}

// A bitten or thrown enemy moves while its number shows; a number left behind would sit on another's face.
TEST(CrowdedOverlaysTest, ANumberGoesWhereItsEnemyGoesAndStaysWhollyAboveItsBar)
{
    Skirmish skirmish;
    Zombie_actions& enemy = S::Place(EnemyClassName::zombie, 2, 3);
    skirmish.player.Step();
    units::GiveHitText(enemy, enemy.Object());
    units::WriteHitNumber(*enemy.hitTextGUI, "21", units::HitColor::Damage);
    skirmish.player.Step();
    enemy.Object().SetPosition(enemy.Object().Position() + engine::Vec3(1.5f, 0, 0));
    skirmish.player.Step();
    // Over the whole second that it shows, rising as it goes, it stays over the head that it is about.
    SceneObject& text = *enemy.hitText;
    const auto& label = *enemy.hitTextGUI;
    for (int frame = 0; !label.Text().empty(); ++frame) {
        SceneObject& bar = enemy.healthScript->Object();
        const Rect barBox = Moved(UiRect::Of(bar).LocalBounds(), UiRect::Of(bar).AnchoredPosition());
        const engine::Vec2 number = UiRect::Of(text).AnchoredPosition();
        const float size = label.FontSize();
        EXPECT_GT(number.x, barBox.min.x) << frame;
        EXPECT_LT(number.x, barBox.max.x) << frame;
        EXPECT_GE(number.y - 0.4f * size, barBox.max.y) << frame;
        EXPECT_LE(number.y - 0.4f * size, barBox.max.y + size) << frame;
        skirmish.player.Step();
    }
}

} // namespace
} // namespace game
