/*
 * Switches the game's language and styles its texts to suit. ApplyLanguage replaces the loaded
 * lines, renames the goals from them and has the enabled captions refresh themselves. The styling
 * methods do nothing while no language is set, and otherwise choose font material and spacing by
 * scene, mission state and language.
 */
#include "core/DefaultGameValues.h"

#include "base/GameGoals.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/Fonts.h"
#include "core/GetTextScript.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/TextField.h"

#include <bit>

namespace game {

namespace {

using engine::FontMaterial;

/// Titles of exactly this size stay plain when a mission ends.
constexpr float kSoberTitleSize = 87;

bool InFestiveScene()
{
    return InScene(SceneName::DailyBonusScene) || InScene(SceneName::WinGameScene);
}

bool MissionIsOver()
{
    // The instance is tested before its state is read, as the board may not exist yet.
    return InScene(SceneName::MissionScene) && PuzzleManager::Instance &&
           PuzzleManager::Instance->state == GameState::MissionOver;
}

FontMaterial TitleMaterial(bool celebratory)
{
    return celebratory ? FontMaterial::Celebratory : FontMaterial::Title;
}

std::string GoalName(GoalTypes type, const GoalItem& goal)
{
    switch (type) {
    case GoalTypes::rank:
        // Ranks are looked up one past the goal's ID, while provinces and islands use the ID as it
        // is.
        return LineText(goal.goalNameNum, Constants::rankName.Text(goal.goalID + 1));
    case GoalTypes::region:
        return LineText(goal.goalNameNum, Constants::provinceName.Text(goal.goalID));
    case GoalTypes::specialMission:
        return LineText(goal.goalNameNum, Constants::islandName.Text(goal.goalID));
    case GoalTypes::kills:
    case GoalTypes::victory:
    case GoalTypes::criticalHits:
        return LineText(goal.goalNameNum, engine::FloatText(goal.goalQuantity));
    default:
        return LineText(goal.goalNameNum);
    }
}

} // namespace

LanguageType DefaultGameValues::Language() const
{
    return gameLanguage == kNoLanguage ? LanguageType::en : static_cast<LanguageType>(gameLanguage);
}

std::vector<std::string> DefaultGameValues::GetLanguageFromResourceData(LanguageType language)
{
    const std::optional<std::string> text = engine::LoadTextResource(fmt::format("lang_{}", NameOf(language)));
    if (!text) {
        engine::LogWarning("txt doesn't exist!");
        // With no lines the game carries on, and textLine ends up empty.
        return {};
    }
    return engine::Split(*text, '\n');
}

void DefaultGameValues::ApplyLanguage(LanguageType language)
{
    // Language and lines are both replaced before goals and captions are touched, so whatever
    // these read here is already new. Passing the English fallback also ends the state of
    // kNoLanguage.
    gameLanguage = static_cast<int>(language);
    textLine = GetLanguageFromResourceData(language);
    UpdateGoalDetails();
    for (const GetTextScript* caption : engine::World::Current().FindAllActive<GetTextScript>()) {
        if (caption->IsEnabled()) {
            caption->UpDate();
        }
    }
}

void DefaultGameValues::UpdateGoalDetails() const
{
    // The method can be const because the goals belong to another behaviour, which must be set by
    // now.
    for (GoalClass& list : gameGoals->playerGoals) {
        for (GoalItem& goal : list.goals) {
            goal.goalName = GoalName(list.goalType, goal);
        }
    }
}

void DefaultGameValues::TextUpDate(engine::Label& label, bool outline, bool isTitle) const
{
    if (gameLanguage == kNoLanguage) {
        return;
    }
    if (!isTitle) {
        StyleAsBody(label, Language(), BodyMaterial(outline));
        return;
    }
    // After a mission a title of size 87 keeps the plain material and one of size 90 turns
    // celebratory. In a festive scene the size does not matter.
    const bool celebratory = InFestiveScene() || (MissionIsOver() && label.FontSize() != kSoberTitleSize);
    StyleAsTitle(label, Language());
    label.SetMaterial(TitleMaterial(celebratory));
    // Festive scenes tighten the lines in every language, the end of a mission only in Thai.
    if (InFestiveScene() || (celebratory && Language() == LanguageType::th)) {
        label.SetLineSpacing(kTightTitleLineSpacing);
    }
}

void DefaultGameValues::InputFieldUpDate(engine::TextField& field, bool outline, bool isTitle) const
{
    if (gameLanguage == kNoLanguage) {
        return;
    }
    engine::Label& label = *field.label;
    if (isTitle) {
        StyleAsTitle(label, Language());
        label.SetMaterial(TitleMaterial(InFestiveScene()));
    } else {
        StyleAsBody(label, Language(), BodyMaterial(outline));
    }
    constexpr std::string_view kEnlarge = "<size=110%>";
    // The test for the opening tag keeps a repeated refresh from wrapping the text again and
    // enlarging it further.
    if (Language() == LanguageType::th && !label.Text().starts_with(kEnlarge)) {
        label.SetText(fmt::format("{}{}</size>", kEnlarge, label.Text()));
    }
}

std::string DefaultGameValues::FirstLetterToUpper(const std::string& text)
{
    // The search below starts at the second byte, which an empty text does not have.
    if (text.empty()) {
        return text;
    }
    // In UTF-8 the later bytes of a character begin with the bits 10.
    const auto continuesCharacter = [](unsigned char byte) { return std::countl_one(byte) == 1; };
    // Finds where the first character ends, so its bytes are converted together. For a two-byte
    // letter such as é the search skips one byte; for a plain a it stops at once.
    const auto second = std::find_if_not(text.begin() + 1, text.end(), continuesCharacter);
    return engine::UpperCase(std::string(text.begin(), second)) + std::string(second, text.end());
}

} // namespace game
