#include "scenes/panels/LanguagePanel.h"

#include "core/InitialLanguageSetUp.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Yaml.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/TitlePicture.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr Vec2 kListSize{1080, 1040};
/// A wide window shows the title picture beside the choice of language, folded above the choice. The choice is then
/// drawn larger, as wide as the narrowest picture allows, and the fold rises to it, so that the two parts are about as
/// tall and the folded picture as large as half the window's width allows.
constexpr float kWideListScale = 1.14f;
constexpr float kOverList =
    engine::Screen::kCanvasHeight - kMargin - kListSize.y * kWideListScale - engine::Screen::kCanvasHeight / 50;

Languages& Bilingual(engine::Label& label, const engine::Yaml& texts)
{
    auto& script = label.Object().Add<Languages>();
    script.textParent = label;
    script.translations = {texts.Items().at(0).As<std::string>(), texts.Items().at(1).As<std::string>()};
    return script;
}

Placement RowPlace(int row)
{
    constexpr float kFirstRowTop = 170;
    constexpr float kRowHeight = 170;

    return TopBand(kRowHeight, kFirstRowTop + static_cast<float>(row) * (kRowHeight + kGap), kMargin);
}

/// The whole row belongs to the toggle, so its name can be tapped too.
engine::Toggle& AddChoice(SceneObject& list, std::string name, int row, const std::string& caption,
                          InitialLanguageSetUp& panel)
{
    SceneObject& card = AddPanel(list, std::move(name), RowPlace(row), PanelLook::Raised);
    AddLabel(card, "Caption", Fill({kMargin, 0, 170, 0}), caption, text::kBody.Size(kHeadingTextSize).Left());
    SceneObject& mark = AddPanel(card, "Mark", Fill(), PanelLook::Outline);
    mark.Get<engine::Image>().SetColor(color::kGo);
    AddIcon(mark, "Tick", Right(Vec2(100), {kMargin, 0}), "icons/tick");
    mark.SetActive(false);

    auto& toggle = card.Add<engine::Toggle>();
    toggle.mark = mark;
    toggle.group = list.Get<engine::ToggleGroup>();
    toggle.onChanged.Add([&panel](const engine::Toggle& changed) { panel.Languages(changed); });
    return toggle;
}

} // namespace

void AddLanguagePanel(SceneObject& root, engine::Behaviour& base)
{
    const engine::Yaml words = engine::Yaml::Load("text/language_panel.yaml");
    SceneObject& screen = AddScreen(root, "LanguagePanel", order::kTutorial + 1);
    screen.Add<engine::Seam>(kOverList);
    auto& panel = screen.Add<InitialLanguageSetUp>();
    panel.baseScript = base;
    panel.bg = AddTitlePicture(screen);
    // The line crosses the picture: on both sides it goes into the dusk that carries it on.
    for (const FoldSide side : {FoldSide::Above, FoldSide::Below}) {
        AddFoldShade(*panel.bg, kOverList, side);
    }
    SceneObject& choice = AddBox(screen, "Choice");
    panel.languageToggle = choice;

    SceneObject& list = AddPanel(choice, "Languages", Bottom(kListSize, {0, kMargin}));
    list.Add<engine::ToggleGroup>();
    AddHeader(list, words.Get<std::string>("title"));
    panel.changeTxt = Bilingual(
        AddLabel(list, "More", TopBand(150, 570, kMargin), {}, text::kQuiet.Size(kBodyTextSize)), words["more"]);
    AddChoice(list, "English", 0, words.Get<std::string>("english"), panel).SetOnSilently(true);
    AddChoice(list, "Russian", 1, words.Get<std::string>("russian"), panel);

    const Button play = AddButton(list, "ConfirmLanguage", Bottom(kMainButtonSize, {0, 64}), Tone::Go,
                                  words["play"].Items().at(0).As<std::string>(), [&panel] { panel.ConfirmLanguage(); });
    panel.playTxt = Bilingual(*play.caption, words["play"]);

    FollowWindowShape(root, "LanguageArrangement", [&list](bool wide) {
        // The list grows upwards from its foot.
        const float scale = wide ? kWideListScale : 1;
        list.SetLocalScale(scale);
        engine::UiRect::Of(list).Place(Bottom(kListSize, {0, kMargin + kListSize.y * (scale - 1) / 2}));
    });

    panel.bg->SetActive(false);
    choice.SetActive(false);
}

} // namespace game::scenes
