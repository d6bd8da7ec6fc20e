/*
 * Builds the options screen and wires it to `OptionsMenu`, the component it puts on the screen
 * object. AddOptions fills one settings list from the top down: volumes, picture, play, then
 * languages. Sliders, levels and check boxes leave references in the menu and report changes
 * through callbacks, while the speed, tutorial and language buttons keep no state and read theirs
 * from Values(). AddWideArrangement needs the finished list, since it looks up rows by name and
 * moves the last four entries to a second window and back as the window changes shape.
 */
#include "scenes/panels/OptionsScreen.h"

#include "base/OptionsMenu.h"
#include "core/DefaultGameValues.h"
#include "core/Fonts.h"
#include "core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Yaml.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"

#include <array>
#include <vector>

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kRowWidth = kSafeWidth - 2 * 36;
constexpr float kRowHeight = 140;
constexpr float kControlsWidth = 650;
constexpr float kNormalSpeed = 1;
constexpr float kFastSpeed = 1.25f;
constexpr float kCaptionLeft = 104;
// The caption gets what the controls leave. It starts at 104 and its width gives up 120, so 16
// stay free between its end and the controls.
constexpr float kCaptionWidth = kRowWidth - kControlsWidth - 120;
constexpr float kRowSpacing = 12;
constexpr float kWindowWidth = kSafeWidth + kGap;
constexpr float kSettingsTop = kTitleBarHeight + kGap;
constexpr float kSettingsHeight = 2130;
constexpr Vec2 kContinueAt{0, 110};
constexpr int kLanguageColumns = 3;
// Rounds up, so that a last row that is not full still counts: 10 languages in 3 columns give (10
// + 2) / 3 = 4 rows, while 9 give 3.
constexpr int kLanguageRows = (kLanguageCount + kLanguageColumns - 1) / kLanguageColumns;
constexpr float kLanguageSpacing = 10;
constexpr float kLanguagesCaptionHeight = 110;
constexpr float kLanguagesHeight = kLanguagesCaptionHeight + kLanguageRows * (kTouchSize + kLanguageSpacing);

// A window wider than tall gives the languages a window of their own under the settings, and folds the picture
// between the two. The last rows of play go with the languages, so that the two parts are about as tall and the
// folded picture as large as the window allows; the settings hold every other row that a screen may show.
constexpr int kMostRows = 9;
// These are object names, which AddOptionRow makes by adding "Option" to the name it gets: "Speed"
// becomes "SpeedOption". AddWideArrangement expects to find both, so a row renamed there must be
// renamed here.
constexpr std::array kRowsBesideLanguages{"SpeedOption", "TutorialOption"};
// Nine rows less the two that move leave 7 for the wide settings window. A row added to the
// settings needs kMostRows raised with it, or the window is too short for its list.
constexpr int kWideRows = kMostRows - static_cast<int>(kRowsBesideLanguages.size());
// Spacing stands between rows only, so there is one less of it than of rows: 7 rows take 7 * 140 +
// 6 * 12 = 1052. The sum holds from one row upwards.
constexpr float RowsHeight(int rows)
{
    return rows * kRowHeight + (rows - 1) * kRowSpacing;
}
constexpr float kWideSettingsHeight = RowsHeight(kWideRows) + 2 * kGap;
// The two rows take 292. With the caption and the grid there are four entries and so three
// spacings: RowsHeight counts the first, and the two added here stand before the caption and
// before the grid. The two gaps are the column's margins above and below.
constexpr float kWideLanguagesHeight =
    RowsHeight(static_cast<int>(kRowsBesideLanguages.size())) + kLanguagesHeight + 2 * kRowSpacing + 2 * kGap;
// Keeps the language window clear of the button under it: the button's own distance from the
// bottom, its height and one gap.
constexpr float kWideLanguagesFoot = kContinueAt.y + kMainButtonSize.y + kGap;
constexpr float kWideSettingsFoot = kSettingsTop + kWideSettingsHeight;
// The language window is placed from the bottom. This turns its upper edge into a distance from
// the top, so that it can be compared with kWideSettingsFoot.
constexpr float kWideLanguagesTop = engine::Screen::kCanvasHeight - kWideLanguagesFoot - kWideLanguagesHeight;
// Midway between the foot of the settings and the top of the languages. The backdrop and the seam
// both take this line, so they must go on sharing it.
constexpr float kBetweenWindows = (kWideSettingsFoot + kWideLanguagesTop) / 2;

// The parts of a plate that its builder still needs. They are references to scene objects, so this
// is a helper for use while building; whatever must last is stored elsewhere from the objects
// themselves.
struct Choice {
    SceneObject& object;
    SceneObject& mark;
    engine::Label& caption;
};

/// A plate that turns green while its mark is on.
Choice AddChoice(SceneObject& parent, std::string name, const Words& words)
{
    SceneObject& plate = AddImage(parent, std::move(name), Sized(200, kTouchSize - 14), "kit/tab").Object();
    plate.Get<engine::Image>().takesTaps = true;
    SceneObject& mark = AddImage(plate, "Mark", Fill(), "kit/buttonGo").Object();
    // Nothing is chosen yet: a toggle or a follower turns the mark on later.
    mark.SetActive(false);
    return {plate, mark,
            AddLabel(plate, "Caption", Fill({16, 8, 16, 22}), words, text::kBody.Size(46).Outlined().OneLine())};
}

/// A choice that holds no state of its own: it is green while `isInForce` says so.
Choice AddChoiceButton(SceneObject& parent, std::string name, const Words& words, Action choose,
                       std::function<bool()> isInForce)
{
    const Choice choice = AddChoice(parent, std::move(name), words);
    MakeButton(choice.object, std::move(choose)).greys = false;
    // The capture binds to the mark object and not to the local Choice, so it does not dangle when
    // this function returns. A press does not touch the mark: the follower reads the state itself,
    // so a change made elsewhere shows as well.
    choice.object.Add<Follower>(
        [&mark = choice.mark, isInForce = std::move(isInForce)] { mark.SetActive(isInForce()); });
    return choice;
}

// The names given here are relied on: AddCheckBox finds "Caption" by name, and the wide
// arrangement finds some rows by theirs.
SceneObject& AddOptionRow(SceneObject& list, const std::string& name, std::string_view icon, Line words)
{
    SceneObject& row = AddBox(list, name + "Option", Sized(kRowWidth, kRowHeight));
    AddIcon(row, "Icon", Left(Vec2(84)), icon);
    AddLabel(row, "Caption", Left({kCaptionWidth, kRowHeight}, {kCaptionLeft, 0}), words, text::kBody.Size(46).Left());
    return row;
}

// Three plates at their built width of 200 and two gaps of 10 take 620 of the 650 that the
// controls have.
SceneObject& AddChoices(SceneObject& row)
{
    return AddEvenRow(row, "Choices", Right({kControlsWidth, kTouchSize - 6}), 10);
}

// The setters are static functions, so the callbacks carry no reference to the menu; it comes in
// here just to be given the sliders.
void AddVolumes(SceneObject& list, OptionsMenu& menu)
{
    const auto add = [&list](const std::string& name, std::string_view icon, Line words,
                             void (*set)(float)) -> engine::Slider& {
        engine::Slider& slider =
            AddSlider(AddOptionRow(list, name, icon, words), name + "Slider", Right({kControlsWidth, kTouchSize}));
        slider.onChanged.Add(set);
        return slider;
    };
    menu.soundSlider = add("Sound", "icons/sound", caption::kSoundOption, OptionsMenu::Sound);
    menu.musicSlider = add("Music", "icons/music", caption::kMusicOption, OptionsMenu::Music);
    menu.ambienceSlider = add("Ambience", "icons/ambience", caption::kAmbienceOption, OptionsMenu::Ambience);
}

/// The toggles are named after the row and their level: "Scenery0" and so on.
template <std::size_t kLevels>
SceneObject& AddLevels(SceneObject& list, const std::string& name, std::string_view icon, Line words,
                       const std::array<Line, kLevels>& captions,
                       std::array<engine::Ref<engine::Toggle>, kLevels>& toggles,
                       const std::function<void(engine::Toggle&)>& onChanged)
{
    SceneObject& row = AddOptionRow(list, name, icon, words);
    SceneObject& choices = AddChoices(row);
    // The toggles of the row share this group, and a level has the same index in `toggles` as in
    // `captions`. Both arrays take their length from kLevels, so a level without a caption does
    // not compile.
    auto& group = choices.Add<engine::ToggleGroup>();
    for (std::size_t level = 0; level < kLevels; ++level) {
        const Choice choice = AddChoice(choices, name + std::to_string(level), captions.at(level));
        // The toggle gets its mark, its group and its callback before the menu gets the toggle. No
        // level is turned on here.
        auto& toggle = choice.object.Add<engine::Toggle>();
        toggle.mark = choice.mark;
        toggle.group = group;
        toggle.onChanged.Add(onChanged);
        toggles.at(level) = toggle;
    }
    return row;
}

/// Two buttons, "Speed0" and "Speed1" for instance.
SceneObject& AddButtonPair(SceneObject& list, const std::string& name, std::string_view icon, Line words,
                           const std::array<Line, 2>& captions, void (*choose)(bool second), bool (*isSecond)())
{
    SceneObject& row = AddOptionRow(list, name, icon, words);
    SceneObject& choices = AddChoices(row);
    for (const int index : {0, 1}) {
        // Index 0 stands for false and 1 for true. A button is green when `isSecond()` equals its
        // own value, so one of the pair is green and the other is not: at a speed of 1.25
        // `isSecond()` gives true, which lights "Speed1" and leaves "Speed0" dark.
        const bool second = index == 1;
        AddChoiceButton(
            choices, name + std::to_string(index), captions.at(index), [choose, second] { choose(second); },
            [isSecond, second] { return isSecond() == second; });
    }
    return row;
}

SceneObject& AddCheckBox(SceneObject& row, std::string name, Action onClick)
{
    // A check box takes one touch size instead of the 650 kept for other controls, so the caption
    // may run on until just before it. The row must come from AddOptionRow, which makes the
    // "Caption" looked up here.
    row.FindChild("Caption")->Get<engine::UiRect>().Place(Fill({kCaptionLeft, 0, kTouchSize + kGap, 0}));
    return AddCheckButton(row, std::move(name), Right(Vec2(kTouchSize)), std::move(onClick)).mark;
}

void AddPicture(SceneObject& list, OptionsMenu& menu)
{
    AddLevels(list, "Shadows", "icons/shadows", caption::kShadowsOption,
              std::array{caption::kOptionOff, caption::kOptionOn}, menu.shadowLevels,
              [&menu](const engine::Toggle& toggle) { menu.Shadows(toggle); });
    // The menu gets the whole row as `sceneryToggle` and the three toggles in it through
    // `sceneryLevels`; `cameraFXToggle` is a whole row too.
    menu.sceneryToggle = AddLevels(list, "Scenery", "icons/map", caption::kSceneryOption,
                                   std::array{caption::kOptionLow, caption::kOptionMedium, caption::kOptionHigh},
                                   menu.sceneryLevels, [&menu](const engine::Toggle& toggle) { menu.Scenery(toggle); });
    menu.cameraFXToggle = AddOptionRow(list, "CameraEffects", "icons/video", caption::kCameraEffectsOption);
    menu.cameraFXCheckmark = AddCheckBox(*menu.cameraFXToggle, "CameraEffectsBox", [&menu] { menu.CameraFX(); });
}

void AddPlay(SceneObject& list, OptionsMenu& menu)
{
    menu.inventoryToggle = AddOptionRow(list, "Reminder", "icons/backpack", caption::kReminderOption);
    menu.inventoryCheckmark =
        AddCheckBox(*menu.inventoryToggle, "ReminderBox", [&menu] { menu.InventoryNotification(); });

    // Whatever lies above normal speed counts as fast, so the second button does not depend on the
    // exact 1.25. The lambdas capture nothing, because AddButtonPair takes plain function
    // pointers.
    AddButtonPair(
        list, "Speed", "icons/clock", caption::kSpeedOption, {caption::kOptionNormal, caption::kOptionFast},
        [](bool fast) { OptionsMenu::Speed(fast ? kFastSpeed : kNormalSpeed); },
        [] { return Values().gameSpeed > kNormalSpeed; });
    // Tutorials takes the choice itself, false for Off and true for On, so it needs no wrapper as
    // the speed does.
    menu.tutorialToggle = AddButtonPair(list, "Tutorial", "icons/hand", caption::kTutorialOption,
                                        {caption::kOptionOff, caption::kOptionOn}, OptionsMenu::Tutorials,
                                        [] { return Values().InTutorial(); });
}

/// The caption and the grid of buttons.
std::array<engine::Ref<SceneObject>, 2> AddLanguages(SceneObject& list, OptionsMenu& menu)
{
    // Three cells and the two spacings between them fill the row's width exactly.
    constexpr Vec2 kCell{(kRowWidth - (kLanguageColumns - 1) * kLanguageSpacing) / kLanguageColumns, kTouchSize};

    engine::Label& caption = AddLabel(list, "Languages", Sized(kRowWidth, kLanguagesCaptionHeight),
                                      caption::kLanguageOption, text::kHeading.Tinted(color::kGold));
    // Counts a spacing for each row, the last one included, just as kLanguagesHeight does. The two
    // must change together, or the wide window no longer fits its grid.
    SceneObject& grid = AddGrid(list, "LanguageButtons", Sized(kRowWidth, kLanguageRows * (kCell.y + kLanguageSpacing)),
                                kCell, kLanguageColumns, kLanguageSpacing);
    // Names are matched by position: the list must hold one for each language, in the order of
    // LanguageType.
    const auto names = engine::Yaml::Load("text/language_panel.yaml")["names"].AsList<std::string>();
    for (int number = 0; number < kLanguageCount; ++number) {
        const auto language = static_cast<LanguageType>(number);
        const Choice choice = AddChoiceButton(
            grid, "Language_" + std::string(NameOf(language)), names.at(number),
            [&menu, number] { menu.ChangeLanguage(number); }, [language] { return Values().Language() == language; });
        // Replaces the width of 200 that AddChoice sets with the width of the grid's cell.
        engine::UiRect::Of(choice.object).Place(Sized(kCell.x, kCell.y));
        // A name is set in the script of its own language, whichever language is in force.
        choice.caption.SetFont({.script = ScriptOf(language)});
        // The buttons are added in number order, by the same numbers that ChangeLanguage gets.
        menu.languageButtons.emplace_back(choice.object.Get<engine::Button>());
    }
    return {caption.Object(), grid};
}

/// Moves the languages between the settings and a window of their own whenever the window turns wide or narrow.
void AddWideArrangement(SceneObject& root, SceneObject& screen, SceneObject& settings,
                        std::array<engine::Ref<SceneObject>, 2> languages)
{
    SceneObject& window =
        AddPanel(screen, "LanguageWindow", Bottom({kWindowWidth, kWideLanguagesHeight}, {0, kWideLanguagesFoot}));
    window.SetActive(false);
    SceneObject& list = AddColumn(window, "Rows", Fill(kGap), kRowSpacing, engine::VerticalAlign::Middle);
    // It is never a fold in a narrow window.
    screen.Add<engine::Seam>(kBetweenWindows);
    // Collected once, while the parts still stand in the settings: after a move they could not be
    // found there. They are the last four entries of that list, in its order. The move names no
    // position, so this order and their place at the end must stay as they are.
    std::vector<engine::Ref<SceneObject>> parts;
    for (const char* row : kRowsBesideLanguages) {
        parts.emplace_back(*settings.FindChild("Rows")->FindChild(row));
    }
    parts.insert(parts.end(), languages.begin(), languages.end());
    FollowWindowShape(root, "OptionsArrangement", [&settings, &window, &list, parts](bool wide) {
        // The same loop serves both directions; just the receiving list differs.
        SceneObject& rows = wide ? list : *settings.FindChild("Rows");
        for (const engine::Ref<SceneObject>& part : parts) {
            part->SetParent(rows);
        }
        // Without the four parts the settings need room for 7 rows, 1052 and two gaps, instead of
        // the 2130 of the full list.
        engine::UiRect::Of(settings).Place(
            Top({kWindowWidth, wide ? kWideSettingsHeight : kSettingsHeight}, {0, kSettingsTop}));
        window.SetActive(wide);
    });
}

} // namespace

SceneObject& AddOptions(SceneObject& root)
{
    SceneObject& screen = AddScreen(root, "OptionsMenu", order::kFullMenu);
    screen.SetActive(false);
    auto& menu = screen.Add<OptionsMenu>();
    AddBackdrop(screen, kBetweenWindows);
    AddTitleBar(screen, caption::kOptions);

    SceneObject& window = AddPanel(screen, "Settings", Top({kWindowWidth, kSettingsHeight}, {0, kSettingsTop}));
    SceneObject& list = AddColumn(window, "Rows", Fill(kGap), kRowSpacing, engine::VerticalAlign::Middle);
    AddVolumes(list, menu);
    AddPicture(list, menu);
    AddPlay(list, menu);
    // AddLanguages runs first, being an argument, and so puts the languages at the end of the
    // list. AddPlay must have run before this, because two of its rows are looked up by name.
    AddWideArrangement(root, screen, window, AddLanguages(list, menu));

    const Button resume = AddButton(screen, "CloseOptions", Bottom(kMainButtonSize, kContinueAt), Tone::Go,
                                    Line::Continue, [&menu] { menu.Continue(); });
    resume.button.answersBack = true;
    // Built without words and handed to the menu.
    menu.screenRes = AddLabel(screen, "ScreenSize", BottomBand(60, 30, kMargin), {}, text::kQuiet);
    return screen;
}

} // namespace game::scenes
