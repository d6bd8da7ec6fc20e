/*
 * Builds the player's avatar when it is first switched on and dresses it in the chosen uniform.
 * The model is copied from a template that holds the parts as children, and WearSkin() paints and
 * shows the three that were picked. Later activations keep the model and only set its pose again.
 * The functions for placeholder names are also used by the profile and the options.
 */
#include "base/Player_Stencil.h"

#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Strings.h"
#include "engine/render/Model.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

constexpr int kAvatarBody = 7;
constexpr const char* kEnglishPlaceholder = "PLAYERNAME";
constexpr const char* kThaiPlaceholder = "ชื่อผู้เล่น";

} // namespace

std::string PlaceholderPlayerName()
{
    const LanguageType language = Values().Language();
    // Empty for every language but these two, so a caller may still have no name.
    return language == LanguageType::en ? kEnglishPlaceholder : language == LanguageType::th ? kThaiPlaceholder : "";
}

bool IsPlaceholderName(std::string_view name)
{
    // The first two names match in any language. The default name is known only in the current
    // language and matches only in upper case.
    return name == kEnglishPlaceholder || name == kThaiPlaceholder ||
           name == engine::UpperCase(LineText(Line::DefaultPlayerName));
}

void Player_Stencil::OnActivate()
{
    if (!avatarModel) {
        MakeAvatar();
        ShowNameAndLevel();
    }
    avatarModel->Get<engine::Animator>().SetBool("isGuarding", true);
}

void Player_Stencil::MakeAvatar()
{
    avatarModel = avatarTemplate.Copy(Object());
    avatarModel->SetLocalScale(stencilScale);
    avatarModel->SetLocalPosition({0, -(stencilPosY + kDrop), kDistance});
    // Parts are found by the names of the squad's own parts, so the template's children must bear
    // the same names.
    playerHeadPart = avatarModel->FindChild(Squad().heroHeads.at(kDefaultHead).Name());
    playerBodyPart = avatarModel->FindChild(Squad().heroBodies.at(kAvatarBody).Name());
    playerLegsPart = avatarModel->FindChild(Squad().heroLegs.at(kDefaultLegs).Name());
    WearSkin();
}

void Player_Stencil::WearSkin() const
{
    for (const auto& part : {playerHeadPart, playerBodyPart, playerLegsPart}) {
        // A part that was not found in the template is skipped.
        if (part) {
            engine::PaintModel(*part, Squad().heroSkins.at(Values().playerSkin));
            part->SetActive(true);
        }
    }
}

void Player_Stencil::ShowNameAndLevel() const
{
    if (!playerName) {
        return;
    }
    DefaultGameValues& values = Values();
    // The placeholder is written into the game values, not just shown.
    if (values.playerName.empty()) {
        values.playerName = PlaceholderPlayerName();
    }
    values.UpdatePlayerLevel();
    playerName->SetText(engine::EscapeRichText(values.playerName));
    playerLevel->SetText(std::to_string(values.playerLevel));
}

} // namespace game
