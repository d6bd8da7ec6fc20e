/*
 * Builds the card that shows a squad member's name, skill, stats, specials and experience, and
 * hands its labels and images to the SkillPopUpScript that sits on the card's window. AddSkillCard
 * creates the window and the script first, because each section helper adds its panel to the one
 * and stores what it made in the other. The stat tiles also yield pop-ups with explanations, which
 * are passed on so that they can be moved when the window turns wide or narrow. Last, the finished
 * card is switched off and registered with the battle.
 */
#include "scenes/mission/SkillCard.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/SkillPopUpScript.h"
#include "engine/platform/Screen.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"
#include "scenes/mission/Captions.h"

namespace game::scenes {
namespace {

using namespace kit;

// The sections are stacked with gaps of 16: the name bar takes 30 to 180, the skill 196 to 466,
// the stats 482 to 774 and the specials 790 to 1052. The remaining 204 at the foot hold the
// experience, so a taller section means moving those below it.
constexpr Vec2 kCardSize{1226, 1256};
constexpr float kInset = 36;
// Three tiles and two gaps of 16 take 3 * 372 + 2 * 16 = 1148 of the 1154 between the insets. Two
// rows take 2 * 138 + 16 = 292, the height of the grid's band.
constexpr Vec2 kStatSize{372, 138};

void AddNameBar(SceneObject& window, SkillPopUpScript& card)
{
    SceneObject& header = AddPanel(window, "Header", TopBand(150, 30, kInset), PanelLook::Tintable);
    card.headerColor = header.Get<engine::Image>();
    card.heroName =
        AddLabel(header, "HeroName", Left({610, 110}, {kInset, 0}), {}, text::kHeading.Size(76).Left().OneLine());
    // The offset of 160 leaves the right end to the close button. In a header 1154 wide the stars
    // start at 654, just past the name's end at 646, so neither can grow without the other giving
    // way.
    card.stars = AddStars(header, "Stars", Right({340, 60}, {160, 0}), 54, engine::Align::Right);
    AddCloseButton(header, SkillPopUpScript::Close, Right(Vec2(kTouchSize), {10, 0}));
}

void AddSkill(SceneObject& window, SkillPopUpScript& card)
{
    SceneObject& skill = AddPanel(window, "Skill", TopBand(270, 196, kInset), PanelLook::Raised);
    card.skillColor = AddImage(skill, "Glow", Left({260, 260}), "kit/glow");
    card.skillSprite = AddIcon(skill, "ClassIcon", Left({180, 180}, {40, 0}));
    card.skillHeader = AddLabel(skill, "SkillTitle", Fill({260, 14, kGap, 190}), {},
                                text::kBody.Left().OneLine().Tinted(color::kGold));
    // A description starts with a line break, which leaves room for the title.
    card.skillDescription =
        AddLabel(skill, "SkillDescription", Fill({260, 24, kGap, 14}), {}, text::kSmall.Left().Top());
}

/// A tap on it explains the stat.
engine::Label& AddStatTile(SceneObject& grid, SkillPopUpScript& card, const std::string& name, std::string_view icon,
                           Line title, Line explanation, std::vector<PopUp>& infos)
{
    // Closing goes through the same ShowPopUp as opening. popupActive is read when the pop-up is
    // closed, not when the tile is built.
    const auto closeInfo = [&card] { card.ShowPopUp(*card.popupActive); };
    const PopUp& popUp = infos.emplace_back(AddPopUp(
        card.Object(), name + "Info",
        {.title = title, .body = explanation, .size = {1080, 560}, .hasButtons = false, .onClose = closeInfo}));
    // Refers to the scene object itself and not to the vector's element, so the tile's handler
    // stays valid when a later emplace_back moves the elements. The popUp reference above doesn't
    // outlast that.
    SceneObject& info = popUp.object;

    SceneObject& tile = AddPanel(grid, name, Center(kStatSize), PanelLook::Raised);
    MakeButton(tile, [&card, &info] { card.ShowPopUp(info); });
    AddIcon(tile, "Icon", Left({84, 84}, {18, 0}), icon);
    AddLabel(tile, "Caption", Fill({116, 10, 14, 78}), title, text::kQuiet.Left().OneLine());
    return AddLabel(tile, "Value", Fill({116, 58, 14, 12}), {}, text::kNumber.Left());
}

/// Returns what the stats' tiles explain.
std::vector<PopUp> AddStats(SceneObject& window, SkillPopUpScript& card)
{
    using namespace caption;
    std::vector<PopUp> infos;
    SceneObject& grid = AddGrid(window, "Stats", TopBand(292, 482, kInset), kStatSize, 3, 16);
    card.healthStat = AddStatTile(grid, card, "Health", "icons/health", kCardHealth, kAboutHealth, infos);
    card.staminaStat = AddStatTile(grid, card, "Stamina", "icons/stamina", kCardStamina, kAboutStamina, infos);
    card.staminaRefillStat = AddStatTile(grid, card, "Refill", "icons/skill", kCardRefill, kAboutRefill, infos);
    card.maxDmgStat = AddStatTile(grid, card, "Damage", "icons/damage", kCardDamage, kAboutDamage, infos);
    card.accStat = AddStatTile(grid, card, "Accuracy", "icons/accuracy", kCardAccuracy, kAboutAccuracy, infos);
    card.dexStat = AddStatTile(grid, card, "Dexterity", "icons/dexterity", kCardDexterity, kAboutDexterity, infos);
    return infos;
}

/// A wide window shows the field beside the board, where the card stands: what a stat means then stands in the middle
/// of the field, beside the card, rather than across the fold. The screen is always active, so that they stand there
/// before they open.
void RaiseInWideWindow(SceneObject& screen, const std::vector<PopUp>& infos, float fieldFoot)
{
    // The distance from the middle of the canvas to the middle of the field. For example, with a
    // canvas 2000 high and the field ending at 1408, the middles lie at 1000 and 704, so the lift
    // is 296.
    const float lift = (engine::Screen::kCanvasHeight - fieldFoot) / 2;
    std::vector<engine::Ref<SceneObject>> parts;
    for (const PopUp& info : infos) {
        // The body is listed beside its window because the two are shifted separately.
        parts.insert(parts.end(), {info.window, info.body.Object()});
    }
    screen.Add<Follower>([parts = std::move(parts), lift, wide = false]() mutable {
        const glm::ivec2 size = engine::Service<engine::Screen>().WindowSize();
        // Acts only when the shape of the window changes. Without this check the lift would be
        // added again on every run. A square window counts as narrow, which is also the state
        // assumed at the start.
        if (wide == (size.x > size.y)) {
            return;
        }
        wide = !wide;
        for (const engine::Ref<SceneObject>& part : parts) {
            engine::UiRect& rect = engine::UiRect::Of(*part);
            // The shift is relative, so going wide and back again restores whatever position the
            // pop-up was built with.
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, wide ? lift : -lift));
        }
    });
}

void AddSpecials(SceneObject& window, SkillPopUpScript& card)
{
    SceneObject& well = AddPanel(window, "Specials", TopBand(262, 790, kInset), PanelLook::Well);
    AddLabel(well, "Caption", TopBand(54, 12, kGap), caption::kCardSpecials, text::kQuiet.Left());
    card.weaponSpecial = AddLabel(well, "SpecialsText", Fill({kGap, 66, kGap, 10}), {}, text::kSmall.Left().Top());
    SceneObject& none = AddLabel(well, "NoSpecials", Fill(kGap), caption::kNoSpecials, text::kQuiet).Object();
    // Checked repeatedly rather than once, because the specials' text is still empty while the
    // card is built and is filled in later.
    well.Add<Follower>([&none, &card] { none.SetActive(card.weaponSpecial->Text().empty()); });
}

/// The percentage rides over the end of the bar, at the height of the group's middle.
void AddExperience(SceneObject& window, SkillPopUpScript& card)
{
    constexpr Vec2 kBarSize{SkillPopUpScript::kXpBarWidth, 36};
    // Half the width is added because the offset is that of the bar's middle: its left end then
    // falls at kXpPercentStart from the middle of the group.
    constexpr Vec2 kBarOffset{SkillPopUpScript::kXpPercentStart + kBarSize.x / 2, -46};

    AddIcon(window, "XpIcon", BottomLeft({110, 110}, {kInset, 56}), "icons/xp");
    card.xpStat = AddLabel(window, "XpText", BottomLeft({390, 130}, {164, 46}), {}, text::kQuiet.Left());

    SceneObject& group = AddBox(window, "Experience", BottomRight({kBarSize.x, 60}, {84, 138}));
    // Being 12 larger both ways, the backing shows as a rim of 6 around the bar.
    AddPanel(group, "Backing", Center(kBarSize + 12.0f, kBarOffset), PanelLook::Well);
    // The pivot on the left edge keeps that end fixed when the bar's width or scale changes.
    AddBarFill(group, "Bar", color::kGold).GetRect().Place(Center(kBarSize, kBarOffset).WithPivot({0, 0.5f}));
    AddLabel(group, "XpPercent", Center({130, 50}), {}, text::kNumber.Size(kSmallTextSize));
    AddLabel(group, "XpToGo", Center({640, 50}, {0, -98}), {}, text::kQuiet.OneLine());
    // Only the group is handed over, not the bar or the two labels in it, so check the card's
    // script before renaming or reordering these children.
    card.StatsXpGroup = group;
}

} // namespace

void AddSkillCard(SceneObject& screen, ActionManager& battle, float fieldFoot)
{
    SceneObject& window = AddPanel(screen, "SkillCard", Bottom(kCardSize, {0, 8}));
    auto& card = window.Add<SkillPopUpScript>();
    AddNameBar(window, card);
    AddSkill(window, card);
    RaiseInWideWindow(screen, AddStats(window, card), fieldFoot);
    AddSpecials(window, card);
    AddExperience(window, card);
    window.SetActive(false);

    battle.skillPopUp = window;
    battle.skillPopUpScript = card;
}

} // namespace game::scenes
