/*
 * Lets the player change the settings while the game stands still. Opening covers the scene, stops
 * time and fills the controls from the game values; each handler then writes its setting straight
 * back there. OnDeactivate() stores the preferences and releases the cover, which sets time
 * running again. Continue() differs from other ways of closing only in that it first brings back
 * the panel that was open below.
 */
#include "base/OptionsMenu.h"

#include "base/Player_Stencil.h"
#include "battle/flow/ActionManager.h"
#include "battle/flow/SceneSetter.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Strings.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

void Flip(int& setting, engine::SceneObject& checkmark)
{
    // Any value other than 1 counts as off and becomes 1.
    setting = setting == 1 ? 0 : 1;
    checkmark.SetActive(setting == 1);
}

int LevelOf(const auto& toggles, const engine::Toggle& chosen)
{
    // The level is the toggle's place in the array, so the third one gives 2. A toggle that is not
    // in the array would give the array's size, which is no valid level.
    return static_cast<int>(std::ranges::find_if(toggles, [&](const auto& toggle) { return toggle == &chosen; }) -
                            toggles.begin());
}

void FlipAnimatedProps(const ActionManager& battle)
{
    for (const auto& panel : battle.sceneBoards) {
        for (const auto& prop : panel->Child(SceneSetter::kGround).Get<SceneSetter>().animatedProps) {
            // Each prop is turned over from its present state, not set from the setting, so this
            // must run exactly once per change.
            prop->SetActive(!prop->IsSwitchedOn());
        }
    }
    if (battle.Location().addSpores) {
        // Not flipped: a battle starts with its spores on, whatever the setting.
        battle.flyingSpores->SetActive(Values().gameWeather != 0);
    }
}

} // namespace

void OptionsMenu::OnActivate()
{
    ShowPictureSize();
    // Remembered so that OnDeactivate() can tell whether the language differs from the one at
    // opening.
    oldLanguage_ = Values().gameLanguage;
    cover_.Cover(Object());
    engine::SetTimeScale(0);
    ShowRows();
    ShowSettings();
}

void OptionsMenu::OnFrame()
{
    if (engine::Service<engine::Screen>().PictureSize() != shownSize_) {
        ShowPictureSize();
    }
}

void OptionsMenu::ShowPictureSize()
{
    shownSize_ = engine::Service<engine::Screen>().PictureSize();
    screenRes->SetText(
        fmt::format("{} / {}x{}", engine::FloatText(Values().missionFontSize), shownSize_.x, shownSize_.y));
}

void OptionsMenu::OnDeactivate()
{
    // While the world is being unloaded the scene objects that the cover reaches for can no longer
    // be relied on.
    if (engine::World::Current().IsUnloading()) {
        return;
    }
    Values().SetPlayerPreferences();
    // Compared once on closing, not at each press of a language button. Going from language 0 to 2
    // and back to 0 therefore updates nothing.
    if (Values().gameLanguage != oldLanguage_) {
        engine::LogInfo("different lang, so update goals texts");
        Values().UpdateGoalDetails();
    }
    // The shadow level takes effect here; Shadows() only notes it.
    engine::SetQualityLevel(Values().gameShadows);
    cover_.Release();
}

void OptionsMenu::Continue()
{
    PlaySound(game::Sound::Click);
    // Must come before the panel is switched off. OnDeactivate() calls Release(), which forgets
    // the old panel without opening it again.
    cover_.Uncover(Object());
    Object().SetActive(false);
}

void OptionsMenu::ShowRows() const
{
    const bool inDailyBonus = InScene(SceneName::DailyBonusScene);
    sceneryToggle->SetActive(!inDailyBonus && !InScene(SceneName::MissionScene));
    cameraFXToggle->SetActive(!inDailyBonus);
    inventoryToggle->SetActive(!inDailyBonus);
    // The tutorial leads to the first win and no further.
    tutorialToggle->SetActive(Values().missionReached == 1);
}

void OptionsMenu::ShowSettings() const
{
    const DefaultGameValues& values = Values();
    soundSlider->SetValueSilently(values.gameVolume);
    musicSlider->SetValueSilently(values.gameMusic);
    ambienceSlider->SetValueSilently(values.gameAmbience);
    LockCurrentLanguage();
    shadowLevels.at(values.gameShadows != 0 ? 1 : 0)->SetOnSilently(true);
    // The setting is a float: 0 picks the first toggle, exactly 1 the second and any other value
    // the third.
    sceneryLevels.at(values.gameScenery == 0 ? 0 : values.gameScenery == 1 ? 1 : 2)->SetOnSilently(true);
    cameraFXCheckmark->SetActive(values.gameWeather != 0);
    inventoryCheckmark->SetActive(values.invNotice != 0);
}

void OptionsMenu::LockCurrentLanguage() const
{
    for (int language = 0; language < kLanguageCount; ++language) {
        // The button of the language in use is the one that cannot be pressed. `languageButtons`
        // needs an entry for each language, or at() throws.
        languageButtons.at(language)->SetInteractable(language != Values().gameLanguage);
    }
}

void OptionsMenu::Sound(float gameVolume)
{
    Values().gameVolume = gameVolume;
    Values().InitVolumes();
}

void OptionsMenu::Music(float gameMusic)
{
    Values().gameMusic = gameMusic;
    Values().InitVolumes();
}

void OptionsMenu::Ambience(float gameAmbience)
{
    Values().gameAmbience = gameAmbience;
    Values().InitVolumes();
}

void OptionsMenu::ChangeLanguage(int gameLanguage) const
{
    // Asked before the language changes, because the default name is looked up in the current
    // language. Afterwards a default name in the old language would pass for one that the player
    // typed.
    const bool isNameless = IsPlaceholderName(Values().playerName);
    Values().ApplyLanguage(static_cast<LanguageType>(gameLanguage));
    if (isNameless) {
        Values().playerName = LineText(Line::DefaultPlayerName);
    }
    PlayerSquad::TranslateDefaultNames();
    LockCurrentLanguage();
}

void OptionsMenu::Shadows(const engine::Toggle& toggle) const
{
    // Switching one toggle on may switch another off. Only the one that is now on decides the
    // level, so a report of "off" is ignored.
    if (toggle.IsOn()) {
        PlaySound(game::Sound::Click);
        Values().gameShadows = LevelOf(shadowLevels, toggle);
    }
}

void OptionsMenu::Scenery(const engine::Toggle& toggle) const
{
    if (!toggle.IsOn()) {
        return;
    }
    PlaySound(game::Sound::Click);
    Values().gameScenery = static_cast<float>(LevelOf(sceneryLevels, toggle));
    if (InScene(SceneName::MissionScene)) {
        ActionManager::Instance->currentSideProps->SetActive(true);
        ActionManager::Instance->currentMiddleProps->SetActive(Values().gameScenery != 0);
    }
}

void OptionsMenu::CameraFX() const
{
    // The setting is flipped first, since FlipAnimatedProps() reads the new value for the spores.
    Flip(Values().gameWeather, *cameraFXCheckmark);
    if (InScene(SceneName::MissionScene)) {
        FlipAnimatedProps(*ActionManager::Instance);
    }
}

void OptionsMenu::InventoryNotification() const
{
    Flip(Values().invNotice, *inventoryCheckmark);
    PlaySound(game::Sound::Click);
}

void OptionsMenu::Speed(float gameSpeed)
{
    PlaySound(game::Sound::Click);
    // Only noted here. Time stands still while the panel is open, and the cover applies the speed
    // when it is released.
    Values().gameSpeed = gameSpeed;
}

void OptionsMenu::Tutorials(bool on)
{
    Values().gameTutorials = on ? 1 : 0;
}

} // namespace game
