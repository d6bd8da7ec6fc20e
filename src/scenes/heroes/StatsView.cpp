/*
 * Builds the editor's view of a hero's stats and the pop-ups for promotion and revival. The
 * labels, buttons and gauges are stored in the editor, which the buttons' handlers call back by
 * reference, so it has to outlive them. The view is stacked from fixed heights: the stat columns
 * beside the model at the top, then the descriptions, which take up what is left, the line of
 * experience and the actions over the tabs. Two parts depend on the window's width and on the
 * texts, which are not known while the view is being built; followers place those later.
 */
#include "base/Updater_Recovery.h"
#include "engine/text/TextLayout.h"
#include "heroes/EditHero.h"
#include "heroes/Gauge.h"
#include "scenes/heroes/Captions.h"
#include "scenes/heroes/EditorViews.h"
#include "scenes/kit/Follower.h"

#include <algorithm>
#include <string>

namespace game::scenes::hero_editor {

using namespace kit;
using namespace caption;

namespace {

// Taken at both sides, which leaves 0.38 of the width in the middle for the model or the med bay.
constexpr float kColumnShare = 0.31f;
constexpr float kActionHeight = 130;
/// One line, as tall as the body's text needs.
constexpr float kExperienceHeight = 60;
/// The actions stand a little closer over the tabs than the other views' contents, to leave the bar of experience
/// clear of both.
constexpr float kActionsFoot = kTabHeight + 10;
// Counted from the view's foot: the actions span 140 to 270, and the experience follows from 280
// to 340.
constexpr float kExperienceFoot = kActionsFoot + kActionHeight + 10;
/// The descriptions come as close under the model as its stars allow.
constexpr float kDescriptionsTop = kFigureZoneHeight + 8;

/// Splits the width between the class's and the skill's description where the taller of the two is the least tall,
/// so that both keep the body's size; each hero's texts differ in length, most of all between languages.
class DescriptionSplit {
public:
    // The two labels must share a parent, as the width to split is read from the left one's.
    DescriptionSplit(engine::Label& left, engine::Label& right, float gutter)
        : left_(left), right_(right), gutter_(gutter)
    {
    }

    void operator()()
    {
        // The parent's width and not a label's own, which this very call changes.
        const float width = engine::UiRect::Of(*left_.Object().Parent()).Size().x;
        // A search lays out the texts 74 times, so it is run only when a text or the width has
        // changed. Without a width there is nothing to split yet. The stored width starts at 0, so
        // the first real one always gets through, even with both texts empty.
        if (width <= 0 || (left_.Text() == leftText_ && right_.Text() == rightText_ && width == width_)) {
            return;
        }
        leftText_ = left_.Text();
        rightText_ = right_.Text();
        width_ = width;
        const float share = BestShare(width);
        engine::UiRect::Of(left_.Object()).Place(Pillar(0, share, 0, 0));
        // Anchors are fractions, so the gutter is turned into one: with a width of 1000, a gutter
        // of 30 and a share of 0.62 the right text starts at 0.65.
        engine::UiRect::Of(right_.Object()).Place(Pillar(share + gutter_ / width, 1, 0, 0));
    }

private:
    /// The class's share of the width, in hundredths.
    static constexpr int kLeastShare = 40;
    // Both bounds are tried, which makes 36 candidates, and they keep either text from being
    // squeezed into a sliver.
    static constexpr int kMostShare = 75;
    // Where the search starts, and so what it falls back on.
    static constexpr int kUsualShare = 62;

    // Works on a copy of the style, so that the label itself stays as it is. A smallest scale of 1
    // rules out shrinking: the result is the height that the text needs at its full size.
    static float HeightAt(const engine::Label& label, float width)
    {
        engine::TextStyle style = label.Style();
        style.smallestScale = 1;
        return engine::TextLayout(label.Text(), style, {{0, 0}, {width, 0}}).Size().y;
    }

    // The taller text decides how much height a split needs. A width of 1000 with a gutter of 30
    // and a share of 62 gives the texts 620 and 350.
    float TallerAt(float width, int share) const
    {
        const float left = width * static_cast<float>(share) / 100;
        return std::max(HeightAt(left_, left), HeightAt(right_, width - left - gutter_));
    }

    float BestShare(float width) const
    {
        // Less than a line's fraction lower is no gain over the usual split.
        constexpr float kWorthMoving = 1;
        int best = kUsualShare;
        float bestHeight = TallerAt(width, best);
        for (int share = kLeastShare; share <= kMostShare; ++share) {
            // Compares with the best so far, not with the usual split alone. If that needs 200, a
            // share with 199.5 is passed over; one with 150 is taken, and a later one then has to
            // get below 149. Among equals the smallest share wins, unless the usual one is as
            // good.
            if (const float height = TallerAt(width, share); height < bestHeight - kWorthMoving) {
                best = share;
                bestHeight = height;
            }
        }
        return static_cast<float>(best) / 100;
    }

    // Held by reference, so the labels must live as long as the follower that runs this.
    engine::Label& left_;
    engine::Label& right_;
    float gutter_;
    // What the last split was made for.
    std::string leftText_;
    std::string rightText_;
    float width_ = 0;
};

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

    // Ends at the foot of the model's zone, from 490 to 550, just before the descriptions begin at
    // 558.
    editor.stars = AddStars(view, "Stars", Top({360, 60}, {0, kFigureZoneHeight - 60}), 56, engine::Align::Center);
}

void AddDescriptions(SceneObject& view, EditHero& editor)
{
    constexpr float kGutter = kGap;
    constexpr TextLook kLook = text::kQuietBody.Left().Top();
    constexpr float kInset = 4;
    // Comes to 280 + 60 + 4 = 344 above the view's foot, so the well keeps clear of the experience
    // when one of those heights changes.
    const float bottom = kExperienceFoot + kExperienceHeight + kInset;
    SceneObject& well = AddPanel(view, "Descriptions", Pillar(0, 1, kDescriptionsTop, bottom), PanelLook::Well);
    SceneObject& inside = AddBox(well, "Text", Fill({kGap * 2 / 3, kInset, kGap * 2 / 3, kInset}));
    // The halves are only a start; the follower replaces them once the box has a width.
    engine::Label& classText = AddLabel(inside, "Class", Pillar(0, 0.5f, 0, 0), {}, kLook);
    engine::Label& skillText = AddLabel(inside, "Skill", Pillar(0.5f, 1, 0, 0), {}, kLook);
    // Lines as close as the font allows, so that a description keeps the body's size.
    for (engine::Label* description : {&classText, &skillText}) {
        description->SetLineSpacing(-30);
    }
    editor.classDescription = classText;
    editor.skillDescription = skillText;
    // Sits on the box that holds both labels, the one whose width it reads.
    inside.Add<Follower>(DescriptionSplit(classText, skillText, kGutter));
}

/// The total, the bar and what the next rank needs, side by side on one line.
void AddExperience(SceneObject& view, EditHero& editor)
{
    constexpr float kIconSize = 72;
    constexpr float kTextLeft = kIconSize + 12;
    constexpr float kTotalWidth = 330;
    // Adds up what stands before the gauge: 72 for the icon, 12 between, 330 for the total and
    // half a gap.
    constexpr float kGaugeLeft = kTextLeft + kTotalWidth + kGap / 2;
    constexpr TextLook kLook = text::kQuietBody.Left().OneLine();

    SceneObject& band = AddBox(view, "Experience", BottomBand(kExperienceHeight, kExperienceFoot));
    AddIcon(band, "Icon", Left(Vec2(kIconSize)), "icons/xp");
    editor.xpStat = AddLabel(band, "Total", Left({kTotalWidth, kExperienceHeight}, {kTextLeft, 0}), {}, kLook);

    SceneObject& gauge = AddGauge(band, "Gauge", Left({kGaugeWidth, kExperienceHeight}, {kGaugeLeft, 0}));
    AddGaugeFill(gauge, "Bar", color::kEnergy);
    AddGaugePercent(gauge);
    // From the bar's right end to the band's, however wide the window makes the band.
    const auto besideBar = [](float width) {
        // Anchored to the gauge's right edge with the pivot at its own left, so it grows to the
        // right only. In a band too narrow for it the width stops at 0 instead of turning
        // negative.
        return Placement{.anchorMin{1, 0},
                         .anchorMax{1, 1},
                         .pivot{0, 0.5f},
                         .position{kGap / 2, 0},
                         .size{std::max(width, 0.0f), 0}};
    };
    // A child of the gauge, although its width comes from the band; it starts at 0 because the
    // band's is not known yet.
    SceneObject& rest = AddLabel(gauge, "Needed", besideBar(0), {}, kLook.Right()).Object();
    band.Add<Follower>([&band, &rest, besideBar] {
        // Takes off the gauge's start and length and then the half gap before the label, so that
        // the text, set to the right, ends at the band's edge.
        const float width = engine::UiRect::Of(band).Size().x - kGaugeLeft - kGaugeWidth - kGap / 2;
        engine::UiRect::Of(rest).Place(besideBar(width));
    });
    // As in the training view, only the gauge is handed over, so its children's names and order
    // matter.
    editor.StatsXpGroup = gauge;
}

void AddActions(SceneObject& view, EditHero& editor)
{
    SceneObject& row = AddEvenRow(view, "Actions", BottomBand(kActionHeight, kActionsFoot), kGap / 2);
    const Placement place = Sized(kButtonSize.x, kActionHeight);
    editor.trainButton =
        AddButton(row, "TrainButton", place, Tone::Go, kTrain, [&editor] { editor.TrainHero(); }, "icons/train").button;

    // Kept whole for a moment, since the blink needs the object and the editor the button.
    const Button rankUp =
        AddButton(row, "RankUpButton", place, Tone::Go, kRankUp, [&editor] { editor.RankUpHero(); }, "icons/up");
    AddBlink(rankUp.object);
    editor.rankUpButton = rankUp.button;

    // Has no words yet; the editor gets the caption's label to set them.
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
    // Not part of the group below, so the sign and the group are switched separately. Both start
    // off.
    editor.medBaySprite = AddIcon(zone, "MedBaySign", Top(Vec2(180)), "icons/medBay").Object();
    editor.medBaySprite->SetActive(false);

    SceneObject& group = AddBox(zone, "MedBay");
    AddLabel(group, "Caption", TopBand(110, 180, kGap), kRecovering, text::kBody.Outlined());
    editor.medBayStat = AddLabel(group, "TimeLeft", TopBand(90, 285, kGap), {}, text::kNumber.Size(72));
    auto& clock = group.Add<Updater_Recovery>();
    clock.editHeroScript = editor;
    // Reads the label back from the editor, so it has to come after that label is stored.
    clock.recoveryText = editor.medBayStat;
    // This press goes to MedBayHero; the revival itself is called from the pop-up's own button.
    AddButton(group, "MedBayButton", BottomBand(kActionHeight, 0, kGap), Tone::Go, kRevive,
              [&editor] { editor.MedBayHero(); });
    group.SetActive(false);
}

void AddReviveTile(SceneObject& parent, EditHero& editor)
{
    editor.promoteSpecialTile = AddIcon(parent, "Tile", Left(Vec2(240), {0, -110}));
    // The badge and the number hang from the tile, so they move and vanish with it.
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
    // Keeps the tile and its text in one box, so that the editor can switch them together.
    editor.promoteSpecial = AddBox(popUp.content, "ReviveTile");
    AddReviveTile(*editor.promoteSpecial, editor);

    const Button pay = AddPayButton(popUp.buttons, "PromoteCostButton", Line::Promote, "icons/gold",
                                    [&editor] { editor.PromoteHero(); });
    editor.promoteCostButton = pay.button;
    editor.promotionCostTxt = pay.price;
    // The price's holder, which carries the currency icon too. The lock is placed over the same
    // tag, so the two would overlap if both were shown.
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
    // Left switched on, while the weapons, armour, training and rank-up views start switched off.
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
    // Only the price is kept, as the title and the question above it are fixed.
    editor.medBayReviveCostTxt = AddPriceButton(revive.buttons, "ReviveButton", Center(kPayButtonSize), Tone::Go,
                                                kRevive, "icons/gold", [&editor] { editor.ReviveHero(); })
                                     .price;
}

} // namespace game::scenes::hero_editor
