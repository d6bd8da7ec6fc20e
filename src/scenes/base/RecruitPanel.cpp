/*
 * Builds the recruiting panel, switched off, and the two notices that go with it.
 * `AddRecruitPanel` sizes the window from the number of candidates and `AddFoot` adds the roster
 * count and the confirm button. Both store what they make in `RecruitGroup` and `Base`, whose
 * methods the buttons call.
 */
#include "base/RecruitGroup.h"
#include "core/DefaultGameValues.h"
#include "scenes/base/BasePanels.h"
#include "scenes/base/Captions.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/IllustratedPopUp.h"
#include "scenes/panels/RosterRow.h"

#include <algorithm>

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kListTop = 330;
constexpr float kFootHeight = 270;
constexpr float kRowPitch = 212;

void AddFoot(SceneObject& window, RecruitGroup& group)
{
    SceneObject& count = AddPanel(window, "RosterCount", BottomLeft({400, 170}, {kMargin, 56}), PanelLook::Well);
    AddIcon(count, "Icon", Left(Vec2(110), {kGap, 0}), "icons/tent");
    group.maxRosterTxt = AddLabel(count, "Count", Fill({144, 0, kGap, 0}), {}, text::kTitle.OneLine());
    SceneObject& outline = AddPanel(count, "Outline", Fill(), PanelLook::Outline);
    outline.Get<engine::Image>().SetColor(color::kEdge);
    AddBlink(outline);
    group.maxRosterOutline = outline;

    const Button confirm = AddButton(
        window, "ConfirmRecruits", BottomRight({600, 180}, {kMargin, kMargin}), Tone::Go, caption::kRecruit,
        [&group] { group.ConfirmRecruits(); }, "icons/recruit");
    group.confirmButton = confirm.button;
    group.confirmButtonSprite = confirm.face;
    // The order counts for whoever picks by index: 0 is the green face, 1 the grey one.
    group.buttonSprites = {ButtonSprite(Tone::Go), ButtonSprite(Tone::Grey)};
}

} // namespace

void AddRecruitPanel(SceneObject& screen, Base& base)
{
    SceneObject& panel = AddScreen(screen, "RecruitGroup", order::kMenu);
    panel.SetActive(false);
    auto& group = panel.Add<RecruitGroup>();
    base.recruitGroup = panel;
    base.recruitGroupScript = group;

    // The count is read once, while the scene is built, so a province reached later does not
    // resize this window. Three rows make a list of 3 * 212 + kGap, and a window of 330 + 636 +
    // kGap + 270.
    const int rows = std::min(Values().provinceReached, RecruitGroup::kMostCandidates);
    const float listHeight = static_cast<float>(rows) * kRowPitch + kGap;
    AddDimmer(panel);
    SceneObject& window =
        AddPanel(panel, "Window", Center({kSafeWidth + kMargin, kListTop + listHeight + kFootHeight}));
    AddHeader(window, caption::kRecruitsTitle);
    group.closeButton = AddCloseButton(window, [&group] { group.Close(); }).button;
    AddLabel(window, "Advice", TopBand(kListTop - kHeaderHeight, kHeaderHeight, 2 * kMargin), caption::kAboutRecruits);
    SceneObject& well = AddPanel(window, "Well", TopBand(listHeight, kListTop, 36), PanelLook::Well);
    group.recruitList = AddListView(well, "Candidates", Fill({0, 6, 0, 6}), {.spacing = 12, .padding = 12}).content;
    group.recruitPanel = RosterRowTemplate();
    AddFoot(window, group);

    // The notices hang from `screen` and not from the panel, so they can show while the panel is
    // off. Each closes by passing itself to `ShowPopUp`.
    const auto close = [&base](SceneObject& popUp) { base.ShowPopUp(popUp); };
    group.maxRosterPopup =
        AddNotice(screen, "RosterFullPopUp", "icons/tent", caption::kRosterFullTitle, caption::kAboutRosterFull, close)
            .object;
    // The body starts without text; `Base` keeps its label to fill in.
    base.recruitPopUpText = AddNotice(screen, "RecruitPopUp", "icons/recruit", caption::kRecruitsTitle, {}, close).body;
}

} // namespace game::scenes
