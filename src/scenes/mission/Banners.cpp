#include "scenes/mission/Banners.h"

#include "battle/flow/ComboText.h"
#include "battle/flow/EndMissionText.h"
#include "battle/flow/Floater.h"
#include "battle/flow/SkillText.h"
#include "engine/audio/AudioSource.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/TaggedTemplate.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::AudioClip;

/// High enough to leave the crate and what stands behind it in view.
constexpr float kResultLift = 965;

/// The banner shows its pictures half as large again as they are built, and its text twice as large.
SceneObject& AddResultGroup(SceneObject& banner, std::string name, std::string_view burst, std::string_view plate)
{
    SceneObject& group = AddBox(banner, std::move(name), Center({}, {0, kResultLift}));
    AddImage(group, "Burst", Center({620, 620}), burst);
    AddImage(group, "Plate", Center({576, 374}), plate);
    AddLabel(group, "ResultText", Center({274, 134}, {0, -30}), {}, text::kBanner.OneLine());
    group.SetActive(false);
    return group;
}

/// The sounds and the victory group; the battle adds the defeat group.
EndMissionText& AddBannerScript(SceneObject& banner)
{
    auto& victory = banner.Add<engine::AudioSource>(AudioClip("battle/victory"));
    auto& defeat = banner.Add<engine::AudioSource>(AudioClip("battle/defeat"));
    auto& script = banner.Add<EndMissionText>();
    script.sfxSource = {victory, nullptr, nullptr, defeat};
    script.missionStates = {AddResultGroup(banner, "Victory", "battle/victory_burst", "battle/victory_plate")};
    return script;
}

} // namespace

engine::Label& AddComboText(SceneObject& parent)
{
    // Swollen, the ribbon is as wide as the room between the margins.
    constexpr Vec2 kRibbonSize{820, 200};
    constexpr float kRibbonEnds = 120;
    // The cloth lies in the upper part of its art, above the folded ends.
    constexpr float kRibbonDrop = 14;

    SceneObject& ribbon = AddImage(parent, "WaveRibbon", Center(kRibbonSize), "kit/ribbon").Object();
    ribbon.SetActive(false);
    engine::Label& label =
        AddLabel(parent, "ComboText", Center({860, 260}), {}, text::kBanner.OneLine().Tinted(color::kGold));
    auto& sound = label.Object().Add<engine::AudioSource>();
    auto& banner = label.Object().Add<ComboText>();
    banner.sfxSource = sound;
    banner.ribbon = ribbon;
    banner.ribbonDrop = kRibbonDrop;
    banner.ribbonTextWidth = kRibbonSize.x - 2 * kRibbonEnds;
    banner.comboEffect = {AudioClip("battle/combo_1"), AudioClip("battle/combo_2"), AudioClip("battle/combo_3"),
                          AudioClip("battle/combo_4"), AudioClip("battle/combo_5"), AudioClip("battle/combo_6"),
                          AudioClip("battle/combo_7"), AudioClip("battle/combo_8"), AudioClip("battle/wave")};
    label.Object().SetActive(false);
    return label;
}

engine::Label& AddSkillText(SceneObject& parent)
{
    engine::Label& label =
        AddLabel(parent, "SkillText", Center({kSafeWidth, 190}), {}, text::kBody.Outlined().OneLine());
    auto& sound = label.Object().Add<engine::AudioSource>(AudioClip("battle/skill_banner"));
    label.Object().Add<SkillText>().sfxSource = sound;
    label.Object().SetActive(false);
    return label;
}

SceneObject& AddResultBanner(SceneObject& parent)
{
    SceneObject& banner = AddBox(parent, "ResultBanner");
    EndMissionText& script = AddBannerScript(banner);
    script.missionStates.push_back(AddResultGroup(banner, "Defeat", "battle/defeat_burst", "battle/defeat_plate"));
    // It takes the board's place, and stays under the result panel.
    AddImage(banner, "Shade", BottomBand(1700), "roster/shade");
    banner.SetActive(false);
    return banner;
}

SceneObject& AddVictoryBanner(SceneObject& parent)
{
    SceneObject& banner = AddBox(parent, "ResultBanner");
    AddBannerScript(banner);
    return banner;
}

engine::Template HitTextTemplate()
{
    return TaggedTemplate("hit_text", [](SceneObject& root) {
        engine::UiRect::Of(root).Place(Center({}));
        auto& label = root.Add<engine::Label>();
        label.SetFont({.role = engine::FontRole::Title});
        label.SetMaterial(engine::FontMaterial::Outlined);
        label.SetAlignment(engine::Align::Center);
        root.AddDisabled<Floater>();
    });
}

} // namespace game::scenes
