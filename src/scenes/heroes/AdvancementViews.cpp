/*
 * Builds the hero editor's rank-up and training views and wires them to the scripts that run them.
 * Both views are a box that starts switched off and carries its own script; the script gets a
 * reference to the editor, and the editor gets the box so that it can show it. The builders then
 * lay out the labels, gauges and buttons and store in the script those it has to write to. Presses
 * go the other way, through handlers that hold the script by reference, so the script has to live
 * as long as its buttons. Cancel and confirm come from one helper used by both views.
 */
#include "heroes/EditHero.h"
#include "heroes/Gauge.h"
#include "heroes/RankUpScript.h"
#include "heroes/TrainUpScript.h"
#include "scenes/heroes/Captions.h"
#include "scenes/heroes/EditorViews.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/RosterRow.h"

namespace game::scenes::hero_editor {

using namespace kit;
using namespace caption;

namespace {

constexpr float kFigureShare = 0.31f;
// The remaining 0.02 of the width is the gutter between the left column and what stands beside it.
constexpr float kBesideFigure = kFigureShare + 0.02f;
constexpr float kFootHeight = kPayButtonSize.y;
// Passed as the bottom distance of the columns above the foot, so that they end one gap over its
// buttons.
constexpr float kFootRoom = kFootHeight + kGap;

/// Cancel and confirm along the view's foot. Returns the latter.
Button AddFoot(SceneObject& view, const std::string& name, Action cancel, Action confirm)
{
    SceneObject& foot = AddRow(view, "Foot", BottomBand(kFootHeight), kMargin);
    AddButton(foot, "Cancel" + name, Sized(400, kFootHeight), Tone::Neutral, kCancel, std::move(cancel))
        .button.answersBack = true;
    // The callers need this button's price label and its button for their script; cancel is
    // complete as it stands.
    return AddPayButton(foot, "Confirm" + name, kConfirm, "icons/resources", std::move(confirm));
}

// The index picks the group in the script and is also what the plus and minus handlers hand back.
// It is captured by value, as the parameter is gone by the time a button is pressed.
void AddStatGroup(SceneObject& column, RankUpScript& script, int index, const std::string& name, std::string_view icon,
                  Line caption)
{
    SceneObject& card = AddPanel(column, name, Sized(760, 190), PanelLook::Raised);
    RankUpScript::StatGroup& group = script.xpGroup.at(index);
    group.minusButton = AddIconButton(card, "Minus", Left(Vec2(kTouchSize), {16, 0}), "icons/minus", [&script, index] {
                            script.MinusButton(index);
                        }).button;
    group.plusButton = AddIconButton(
                           card, "Plus", Right(Vec2(kTouchSize), {16, 0}), "icons/plus",
                           [&script, index] { script.PlusButton(index); }, Tone::Go)
                           .button;
    // Scaled, the gauge's 70 become 56, which lets three rows fit a card of 190. Measured from the
    // card's middle, the stat spans 23 to 93, the gauge about -30 to 26 and the lowest label -92
    // to -32.
    constexpr float kGaugeScale = 0.8f;

    // As tall as lets the stat's words have the body's size.
    group.value = AddStat(card, "Stat", Center({468, 70}, {0, 58}), icon, caption).value;

    SceneObject& gauge = AddGauge(card, "Gauge", Center({kGaugeWidth, 70}, {0, -2}));
    gauge.SetLocalScale(kGaugeScale);
    group.bar = AddGaugeFill(gauge, "Bar", color::kGo);
    group.percentTxt = AddGaugePercent(gauge);
    // The bar is drawn smaller here, its percent not.
    group.percentTxt->SetFontSize(kBodyTextSize / kGaugeScale);
    // The box is enlarged by the same factor as the font: 150 by 60 becomes 187.5 by 75 here, and
    // the gauge's scale of 0.8 brings it back to 150 by 60 on the card.
    engine::UiRect::Of(group.percentTxt->Object()).Place(Center(Vec2(150, 60) / kGaugeScale));
    group.levelUpTxt = AddLabel(card, "Allowed", Center({440, 60}, {0, -62}), {}, text::kQuietBody.OneLine());
}

void AddBoostPoints(SceneObject& view, RankUpScript& script)
{
    // Ends 120 below the view's top; the stat groups start at 136, so a change of this height has
    // to move them too.
    SceneObject& well = AddPanel(view, "BoostPoints", Span(kBesideFigure, 1, 0, 120), PanelLook::Well);
    AddLabel(well, "Caption", Fill({kMargin, 10, 180, 10}), kBoostPoints, text::kHeading.Left().OneLine());
    script.trainingPoints = AddLabel(well, "Points", Right({120, 100}, {kMargin, 0}), {},
                                     text::kNumber.Size(84).Tinted(color::kGold).Right());
    SceneObject& outline = AddPanel(well, "Outline", Fill(), PanelLook::Outline);
    // The script keeps the image that blinks, not the panel, and the tint is set through that same
    // reference.
    script.boostPointsOutline = AddBlink(outline).objectImage;
    script.boostPointsOutline->SetColor(color::kGold);
}

// Needs no script, as its close handler and its button both go to ClosePopUp. It hangs from the
// pop-ups' parent and not from the view that it belongs to.
SceneObject& AddReminder(SceneObject& popUps)
{
    const PopUp popUp =
        AddPopUp(popUps, "ReminderPopUp", {.title = kBoostPoints, .body = kPointsLeft, .onClose = ClosePopUp});
    AddButton(popUp.buttons, "OkButton", Center(kButtonSize), Tone::Go, kUnderstood, ClosePopUp);
    return popUp.object;
}

void AddTrainingSummary(SceneObject& view, EditHero& editor, TrainUpScript& script)
{
    // Distances from the well's top, fitted to each other: the total takes 120 to 190, the gauge
    // 196 to 272, the label under the gauge 274 to 334. The warning, 190 tall and 16 above the
    // foot of a well of 550, starts at 344.
    constexpr float kTotalTop = 120;
    constexpr float kGaugeTop = 196;

    SceneObject& well = AddPanel(view, "Summary", Span(kBesideFigure, 1, 0, kFigureZoneHeight), PanelLook::Well);
    SceneObject& rank = AddRow(well, "Rank", TopBand(110, kGap));
    AddIcon(rank, "Icon", Sized(96, 96), "icons/rank");
    AddLabel(rank, "Caption", Sized(220, 100), kRank, text::kHeading.OneLine());
    script.rankStat = AddLabel(rank, "Now", Sized(120, 100), {}, text::kNumber.Size(80));
    script.newRankStat = AddLabel(rank, "Gain", Sized(140, 100), {}, text::kNumber.Size(80));
    script.xpStat = AddLabel(well, "Total", TopBand(70, kTotalTop, kGap), {}, text::kQuietBody.OneLine());

    SceneObject& gauge = AddGauge(well, "Gauge", Top({kGaugeWidth, 76}, {0, kGaugeTop}));
    // Added before the current bar, so that it lies behind it and shows only where it reaches
    // further.
    AddGaugeFill(gauge, "After", color::kGo);
    AddGaugeFill(gauge, "Now", color::kEnergy);
    AddGaugePercent(gauge);
    AddLabel(gauge, "Needed", Center({680, 60}, {0, -70}), {}, text::kQuietBody.OneLine());
    // Only the gauge is handed over. No reference to its bars or labels is kept, so whoever fills
    // them has to find them as its children; keep their names and order.
    editor.TrainUpXpGroup = gauge;

    SceneObject& warning = AddBox(well, "Warning", BottomBand(190, 16, kMargin));
    AddIcon(warning, "Icon", Left(Vec2(100)), "icons/warning");
    AddLabel(warning, "Text", Fill({130, 0, 0, 0}), kPartnersLeave, text::kBody.Left().Tinted(color::kGold));
}

} // namespace

void AddRankUpView(SceneObject& body, SceneObject& popUps, EditHero& editor)
{
    SceneObject& view = AddBox(body, "RankUpView");
    view.SetActive(false);
    editor.rankUp = view;
    auto& script = view.Add<RankUpScript>();
    script.editHero = editor;

    // Starts under the model, 566 below the view's top, while the boosts at its right may begin
    // much higher, beside it.
    SceneObject& preview = AddEvenColumn(view, "Preview", Pillar(0, kFigureShare, kBelowFigure, kFootRoom));
    script.rankUp = AddStatCard(preview, "Rank", "icons/rank", kRank);
    script.powerUp = AddStatCard(preview, "Power", "icons/power", kPower);
    script.costUp = AddStatCard(preview, "Cost", "icons/cost", kCost);
    script.skillUp = AddStatCard(preview, "Skill", "icons/skill", kSkill);

    AddBoostPoints(view, script);
    SceneObject& groups = AddEvenColumn(view, "Boosts", Pillar(kBesideFigure, 1, 136, kFootRoom));
    // The indices 0 to 4 tie these cards to the script's groups. Reordering the calls moves the
    // cards only; changing a number changes which stat the buttons act on.
    AddStatGroup(groups, script, 0, "Health", "icons/health", kHealth);
    AddStatGroup(groups, script, 1, "Stamina", "icons/stamina", kStamina);
    AddStatGroup(groups, script, 2, "Accuracy", "icons/accuracy", kAccuracy);
    AddStatGroup(groups, script, 3, "Dexterity", "icons/dexterity", kDexterity);
    AddStatGroup(groups, script, 4, "Strength", "icons/strength", kStrength);

    const Button confirm =
        AddFoot(view, "RankUp", [&script] { script.CloseRankUp(false); }, [&script] { script.ConfirmRankUp(); });
    script.confirmButton = confirm.button;
    script.confirmCost = confirm.price;
    // Both sprites are stored with the script, next to the button they belong to.
    script.greenButton = ButtonSprite(Tone::Go);
    script.grayButton = ButtonSprite(Tone::Grey);
    script.reminderPopup = AddReminder(popUps);
}

void AddTrainingView(SceneObject& body, EditHero& editor)
{
    SceneObject& view = AddBox(body, "TrainingView");
    view.SetActive(false);
    editor.training = view;
    auto& script = view.Add<TrainUpScript>();
    script.editHero = editor;
    script.partnerPanel = PartnerRowTemplate();

    AddTrainingSummary(view, editor, script);
    // The list and the label for an empty one share this place, so they would lie over each other
    // if both were shown.
    const Placement listPlace = Pillar(0, 1, kBelowFigure, kFootRoom);
    script.noPartnersTxt = AddLabel(view, "NoPartners", listPlace, kNoPartners, text::kQuietBody).Object();
    // The content is stored, as that is the parent of the rows, not the view that scrolls it.
    script.partnerList = AddListView(view, "Partners", listPlace, {.spacing = 4, .stretchesRows = true}).content;

    const Button confirm =
        AddFoot(view, "Training", [&script] { script.CloseTrainXP(false); }, [&script] { script.ConfirmTrainXP(); });
    script.confirmCost = confirm.price;
    script.confirmButton = confirm.button;
}

} // namespace game::scenes::hero_editor
