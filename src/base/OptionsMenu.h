#pragma once

#include "base/MenuCover.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Label;
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// The options. The game is paused while they are open. A control takes effect at once, and the settings are stored
/// when the panel closes, by whatever means.
class OptionsMenu : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static void Sound(float gameVolume);
    static void Music(float gameMusic);
    static void Ambience(float gameAmbience);
    void ChangeLanguage(int gameLanguage) const;
    void Shadows(const engine::Toggle& toggle) const;
    void Scenery(const engine::Toggle& toggle) const;
    void CameraFX() const;
    void InventoryNotification() const;
    static void Speed(float gameSpeed);
    static void Tutorials(bool on);
    void Continue();

    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> ambienceSlider;
    /// By language.
    std::vector<engine::Ref<engine::Button>> languageButtons;
    /// Both by level.
    std::array<engine::Ref<engine::Toggle>, 2> shadowLevels;
    std::array<engine::Ref<engine::Toggle>, 3> sceneryLevels;
    ObjectRef cameraFXCheckmark;
    ObjectRef inventoryCheckmark;
    engine::Ref<engine::Label> screenRes;

    // The rows that are not always offered.
    ObjectRef sceneryToggle;
    ObjectRef cameraFXToggle;
    ObjectRef inventoryToggle;
    ObjectRef tutorialToggle;

private:
    void OnActivate() override;
    /// A menu over a folded picture keeps it whole, from the frame after it opens on.
    void OnFrame() override;
    void OnDeactivate() override;

    void ShowPictureSize();
    void ShowRows() const;
    void ShowSettings() const;
    void LockCurrentLanguage() const;

    MenuCover cover_;
    glm::ivec2 shownSize_{0};
    int oldLanguage_ = 0;
};

} // namespace game
