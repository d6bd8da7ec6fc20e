#include "base/Updater_Recovery.h"
#include "heroes/EditHero.h"
#include "heroes/Gauge.h"
#include "scenes/heroes/Captions.h"
#include "scenes/heroes/EditorViews.h"

namespace game::scenes::hero_editor {

using namespace kit;
using namespace caption;

namespace {

constexpr float kColumnShare = 0.31f;
constexpr float kActionHeight = 130;
constexpr float kExperienceHeight = 116;
constexpr float kExperienceFoot = kTabRoom + kActionHeight + 8;
/// The share of the descriptions' width that the class takes; the skill has the rest.
constexpr float kClassShare = 0.62f;

void AddStatColumns(SceneObject& view, EditHero& editor)
{
    SceneObject& left = AddEvenColumn(view, "Abilities", Span(0, kColumnShare, 0, kFigureZoneHeight));
    editor.healthStat = AddStatCard(left, "Health", "icons/health", kHealth);
    editor.staminaStat = AddStatCard(left, "Stamina", "icons/stamina", kStamina);
    editor.accuracyStat = AddStatCard(left, "Accuracy", "icons/accuracy", kAccuracy);
    editor.dexterityStat = AddStatCard(left, "Dexterity", "icons/dexterity", kDexterity);
    editor.strengthStat = AddStatCard(left, "Strength", "icons/strength", kStrength);

    SceneObject& right = AddEvenColumn(view, "Career", Span(1 - kColumnShare, 1, 0, kFigureZoneHeight));
    editor.rankStat = AddStatCard(right, "Rank", "icons/rank", kRank);
    editor.powerStat = AddStatCard(right, "Power", "icons/power", kPower);
    editor.costStat = AddStatCard(right, "Cost", "icons/cost", kCost);
    editor.skillStat = AddStatCard(right, "Skill", "icons/skill", kSkill);
    editor.missionStat = AddStatCard(right, "Missions", "icons/flag", kMissions);

    editor.stars = AddStars(view, "Stars", Top({360, 60}, {0, kFigureZoneHeight - 60}), 56, engine::Align::Center);
}

void AddDescriptions(SceneObject& view, EditHero& editor)
{
    constexpr float kGutter = 0.03f;
    constexpr TextLook kLook = text::kQuietBody.Left().Top();
    constexpr float kInset = 6;
    const float bottom = kExperienceFoot + kExperienceHeight + kInset;
    SceneObject& well = AddPanel(view, "Descriptions", Pillar(0, 1, kBelowFigure, bottom), PanelLook::Well);
    SceneObject& inside = AddBox(well, "Text", Fill({kGap, kInset, kGap, kInset}));
    editor.classDescription = AddLabel(inside, "Class", Pillar(0, kClassShare, 0, 0), {}, kLook);
    editor.skillDescription = AddLabel(inside, "Skill", Pillar(kClassShare + kGutter, 1, 0, 0), {}, kLook);
    // Lines as close as the font allows, so that a description keeps the body's size.
    for (engine::Label* description : {&*editor.classDescription, &*editor.skillDescription}) {
        description->SetLineSpacing(-30);
    }
}

void AddExperience(SceneObject& view, EditHero& editor)
{
    constexpr float kTextLeft = 110;
    constexpr Vec2 kLineSize{450, kExperienceHeight / 2};
    constexpr TextLook kLook = text::kQuietBody.Left().OneLine();

    SceneObject& band = AddBox(view, "Experience", Bottom({kSafeWidth, kExperienceHeight}, {0, kExperienceFoot}));
    AddIcon(band, "Icon", Left(Vec2(84), {10, 0}), "icons/xp");
    editor.xpStat = AddLabel(band, "Total", TopLeft(kLineSize, {kTextLeft, 0}), {}, kLook);

    SceneObject& gauge =
        AddGauge(band, "Gauge", Left({kGaugeWidth, kExperienceHeight}, {kTextLeft + kLineSize.x + kGap, 0}));
    AddGaugeFill(gauge, "Bar", color::kEnergy);
    AddGaugePercent(gauge);
    AddLabel(gauge, "Needed", BottomLeft(kLineSize, {-kLineSize.x - kGap, 0}), {}, kLook);
    editor.StatsXpGroup = gauge;
}

void AddActions(SceneObject& view, EditHero& editor)
{
    SceneObject& row = AddEvenRow(view, "Actions", BottomBand(kActionHeight, kTabRoom), kGap / 2);
    const Placement place = Sized(kButtonSize.x, kActionHeight);
    editor.trainButton =
        AddButton(row, "TrainButton", place, Tone::Go, kTrain, [&editor] { editor.TrainHero(); }, "icons/train").button;

    const Button rankUp =
        AddButton(row, "RankUpButton", place, Tone::Go, kRankUp, [&editor] { editor.RankUpHero(); }, "icons/up");
    AddBlink(rankUp.object);
    editor.rankUpButton = rankUp.button;

    const Button promote =
        AddButton(row, "PromoteButton", place, Tone::Gold, {}, [&editor] { editor.Promotion(); }, "icons/promote");
    AddBlink(promote.object);
    editor.promoteButton = promote.button;
    editor.promotionButtonTxt = promote.caption;
}

/// Stands in for the model of a hero who is recovering.
void AddMedBay(SceneObject& view, EditHero& editor)
{
    SceneObject& zone = AddBox(view, "Ward", Span(kColumnShare, 1 - kColumnShare, 0, kFigureZoneHeight - kMargin));
    editor.medBaySprite = AddIcon(zone, "MedBaySign", Top(Vec2(180)), "icons/medBay").Object();
    editor.medBaySprite->SetActive(false);

    SceneObject& group = AddBox(zone, "MedBay");
    AddLabel(group, "Caption", TopBand(110, 180, kGap), kRecovering, text::kBody.Outlined());
    editor.medBayStat = AddLabel(group, "TimeLeft", TopBand(90, 285, kGap), {}, text::kNumber.Size(72));
    auto& clock = group.Add<Updater_Recovery>();
    clock.editHeroScript = editor;
    clock.recoveryText = editor.medBayStat;
    AddButton(group, "MedBayButton", BottomBand(kActionHeight, 0, kGap), Tone::Go, kRevive,
              [&editor] { editor.MedBayHero(); });
    group.SetActive(false);
}

void AddReviveTile(SceneObject& parent, EditHero& editor)
{
    editor.promoteSpecialTile = AddIcon(parent, "Tile", Left(Vec2(240), {0, -110}));
    SceneObject& tile = editor.promoteSpecialTile->Object();
    editor.promoteSpecialIcon = AddIcon(tile, "Badge", Center(Vec2(170)));
    editor.promoteSpecialNumIcon = AddIcon(tile, "Moves", BottomRight(Vec2(110), Vec2(-16)));
    AddLabel(parent, "TileText", Fill({290, 220, 0, 0}), kReviveTileText, text::kBody.Left());
}

void AddPromotionPopUp(SceneObject& popUps, EditHero& editor)
{
    const PopUp popUp =
        AddPopUp(popUps, "PromotePopUp", {.title = kPromotion, .size{1100, 1136}, .onClose = ClosePopUp});
    editor.promotePopUp = popUp.object;
    AddIcon(popUp.content, "Star", TopLeft(Vec2(190), {25, 10}), "icons/star0");
    AddLabel(popUp.content, "StarText", TopRight({700, 210}), kPromotionText, text::kBody.Left());
    editor.promoteSpecial = AddBox(popUp.content, "ReviveTile");
    AddReviveTile(*editor.promoteSpecial, editor);

    const Button pay = AddPayButton(popUp.buttons, "PromoteCostButton", Line::Promote, "icons/gold",
                                    [&editor] { editor.PromoteHero(); });
    editor.promoteCostButton = pay.button;
    editor.promotionCostTxt = pay.price;
    editor.promoteUnlock = pay.price->Object().Parent();
    SceneObject& lock = AddBox(pay.object, "Lock", Center({260, 80}, {0, -26}));
    AddIcon(lock, "Icon", Left(Vec2(72)), "icons/lock");
    editor.promoteUnlockTxt = AddLabel(lock, "Rank", Fill({84, 0, 0, 0}), {}, text::kNumber.Left());
    editor.promoteLock = lock;
}

} // namespace

void AddStatsView(SceneObject& body, EditHero& editor)
{
    SceneObject& view = AddBox(body, "StatsView");
    editor.stats = view;
    AddStatColumns(view, editor);
    AddDescriptions(view, editor);
    AddExperience(view, editor);
    AddActions(view, editor);
    AddMedBay(view, editor);
}

void AddPopUps(SceneObject& popUps, EditHero& editor)
{
    AddPromotionPopUp(popUps, editor);

    const PopUp revive = AddPopUp(popUps, "MedBayPopUp", {.title = kRevive, .body = kReviveNow, .onClose = ClosePopUp});
    editor.medBayPopUp = revive.object;
    editor.medBayReviveCostTxt = AddPriceButton(revive.buttons, "ReviveButton", Center(kPayButtonSize), Tone::Go,
                                                kRevive, "icons/gold", [&editor] { editor.ReviveHero(); })
                                     .price;
}

} // namespace game::scenes::hero_editor
