/*
 * Describes the long-lived objects of the game as one template, built under a root named "Shared".
 * When it is copied, the builder adds the game values, the squad, the sound manager, the loading
 * overlay and the save notice, in that order. DefaultGameValues is the hub: it gets the stock of a
 * new game and then references to the storage scripts, goals, missions and music that sit on the
 * same object. The other helpers are independent of it and wire their own components.
 */
#include "scenes/shared/SharedObjects.h"

#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/InternetConnectivity.h"
#include "core/LoadingScreen.h"
#include "core/SaveNotice.h"
#include "core/SoundManager.h"
#include "core/Volume.h"
#include "core/storage/GoalsDbScript.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/StatsDbScript.h"
#include "missions/GameMissions.h"
#include "missions/layouts/MissionWaves.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/profile/GoalsView.h"
#include "scenes/shared/SquadContent.h"

#include <algorithm>

namespace game::scenes {

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::SceneObject;

// Turns the named pairs into a list indexed by the number of the Sound, so the order of the pairs
// does not matter. A Sound without a pair keeps an empty clip.
std::vector<AudioClip> SoundEffects()
{
    const std::vector<std::pair<Sound, AudioClip>> named{
        {Sound::TileRemoved, AudioClip("board/tile")},
        {Sound::BonusTileRemoved, AudioClip("board/bonus_tile")},
        {Sound::Click, AudioClip("ui/click")},
        {Sound::Accept, AudioClip("ui/accept")},
        {Sound::Payment, AudioClip("ui/payment")},
        {Sound::Refusal, AudioClip("ui/refusal")},
        {Sound::RankUp, AudioClip("ui/rank_up")},
        {Sound::LabDoor, AudioClip("battle/lab_door")},
        {Sound::PanelOpen, AudioClip("ui/panel_open")},
        {Sound::Promotion, AudioClip("ui/promotion")},
        {Sound::MoveOut, AudioClip("battle/move_out")},
        {Sound::SquadArrived, AudioClip("battle/arrived")},
        {Sound::LootCrate, AudioClip("ui/loot_crate")},
        {Sound::GoalCollected, AudioClip("ui/goal_collected")},
        {Sound::ScavengeCrate, AudioClip("ui/scavenge_crate")},
        {Sound::Revive, AudioClip("battle/revive")},
        {Sound::ArmourSwitched, AudioClip("ui/armour")},
        {Sound::WeaponSwitched, AudioClip("ui/weapon")},
        {Sound::Swap, AudioClip("board/swap")},
        {Sound::SwapBack, AudioClip("board/swap_back")},
        {Sound::MissA, AudioClip("weapons/miss_a")},
        {Sound::MissB, AudioClip("weapons/miss_b")},
        {Sound::BarFilling, AudioClip("board/bar_filling")},
        {Sound::BarFull, AudioClip("board/bar_full")},
        {Sound::SpecialTileRemoved, AudioClip("board/special_tile")},
        {Sound::TileInfected, AudioClip("board/infected")},
    };
    std::vector<AudioClip> clips(kSoundCount);
    for (const auto& [sound, clip] : named) {
        // The bounds check catches a Sound whose number is not below kSoundCount.
        clips.at(static_cast<std::size_t>(sound)) = clip;
    }
    return clips;
}

// Expects fresh values and is meant to run once: the two item lists at the end are appended to,
// not replaced.
void StartNewGame(DefaultGameValues& values)
{
    values.gold = NewGame().gold;
    values.resources = NewGame().resources;
    values.energy = NewGame().energy;
    values.baseXP = NewGame().baseXP;

    values.weaponsQty.assign(kBaseWeaponCount, kNotOwned);
    // Each kind of armour gets one entry per record in its catalogue, so a position in the list is
    // a position in the catalogue.
    for (const ArmourType slot : kArmourTypes) {
        values.ArmourQty(slot).assign(ArmourCatalogue(slot).size(), kNotOwned);
    }
    // The starting gear is marked only after the lists have been sized. Before that, at() would
    // find no such entry, and a later assign would wipe the marks.
    values.weaponsQty.at(kDefaultWeapon) = kOwned;
    values.headsQty.at(kDefaultHead) = kOwned;
    values.bodiesQty.at(kDefaultBody) = kOwned;
    values.legsQty.at(kDefaultLegs) = kOwned;
    values.equipQty.at(NewGame().belt) = kOwned;
    // Copies the starting quantity of each item in catalogue order, so entry 2 belongs to the
    // third item.
    std::ranges::transform(EquipItemCatalogue(), std::back_inserter(values.eiQty), &EquipClass::itemQuantity);
    std::ranges::transform(PackItemCatalogue(), std::back_inserter(values.piQty), &PackClass::itemQuantity);
}

// GameMissions is added first because each country is given a reference to it.
void AddMissions(SceneObject& object, DefaultGameValues& values)
{
    values.gameMissions = object.Add<GameMissions>();
    // Returns the base type, so one helper serves the four countries and its result can be stored
    // directly.
    const auto linked = [&values](MissionWaves& country) -> MissionWaves& {
        country.gameMissions = values.gameMissions;
        return country;
    };
    values.missionWavesThailand = linked(object.Add<MissionWavesThailand>());
    values.missionWavesCambodia = linked(object.Add<MissionWavesCambodia>());
    values.missionWavesLaos = linked(object.Add<MissionWavesLaos>());
    values.missionWavesVietnam = linked(object.Add<MissionWavesVietnam>());
}

void AddMusic(SceneObject& object, DefaultGameValues& values)
{
    values.musicClips = {AudioClip("music/main"), AudioClip("music/briefing"), AudioClip("music/victory")};
    // The source starts with the first clip, so the order of musicClips decides what plays when
    // the object is activated.
    auto& source = object.Add<AudioSource>(values.musicClips.front());
    source.loop = true;
    source.playOnActivate = true;
    source.level = kMusicLevel;
    values.gameMusicSource = source;
}

// The values get their starting stock before anything else is attached, and AddMissions and
// AddMusic then write their references into the same object.
void AddGameValues(SceneObject& object)
{
    auto& values = object.Add<DefaultGameValues>();
    StartNewGame(values);
    values.rosterdbHeroScript = object.Add<RosterDbHeroScript>();
    values.statsdbScript = object.Add<StatsDbScript>();
    values.goalsdbScript = object.Add<GoalsDbScript>();
    values.gameGoals = object.Add<GameGoals>();
    values.gameGoals->playerGoals = GoalCatalogue();
    values.gameGoals->goalPanel = GoalRowTemplate();
    // The position counts: indices 0 to 2 stay empty, 3 is the gold sprite and 4 the neutral one.
    values.backButtonSprites = {{}, {}, {}, kit::ButtonSprite(kit::Tone::Gold), kit::ButtonSprite(kit::Tone::Neutral)};
    AddMissions(object, values);
    AddMusic(object, values);
    object.Add<InternetConnectivity>();
}

// Both fillers append to the squad's lists, so they need a squad that was just added.
void AddPlayerSquad(SceneObject& object)
{
    auto& squad = object.Add<PlayerSquad>();
    FillCatalogues(squad);
    FillArt(squad);
    object.Add<AudioSource>(AudioClip("ui/bonus_activated"));
}

void AddSoundManager(SceneObject& object)
{
    auto& sounds = object.Add<SoundManager>();
    // This source has no clip of its own; the clips are in soundEffect.
    sounds.sfxSource = object.Add<AudioSource>();
    sounds.soundEffect = SoundEffects();
}

void AddLoadingScreen(SceneObject& parent)
{
    SceneObject& screen = kit::AddScreen(parent, "LoadingScreen", kit::order::kFader);
    kit::AddBackdrop(screen);
    auto& overlay = screen.Add<LoadingScreen>();
    overlay.barFill = kit::AddStatBar(screen, "Bar", kit::Center({kit::kSafeWidth, 60})).fill.Object();
    // The label is 100 high and centred 110 from the middle, and the bar reaches 30 from it, so
    // 110 - 50 - 30 = 30 units stay free between them.
    overlay.percentLoadedText =
        kit::AddLabel(screen, "Percent", kit::Center({400, 100}, {0, -110}), {}, kit::text::kNumber);
}

void AddSaveNotice(SceneObject& parent)
{
    constexpr kit::Vec2 kSize{kit::kSafeWidth, 330};
    constexpr float kBelowTheTitleBar = kit::kTitleBarHeight + kit::kGap;
    constexpr float kStripeWidth = 28;
    SceneObject& screen = kit::AddScreen(parent, "SaveNotice", kit::order::kNotice);
    auto& notice = screen.Add<SaveNotice>();
    SceneObject& banner = kit::AddPanel(screen, "Banner", kit::Top(kSize, {0, kBelowTheTitleBar}));
    // The handler may hold a reference to the notice because the notice sits on the screen, the
    // parent of the banner with the button.
    kit::MakeButton(banner, [&notice] { notice.Hide(); });
    notice.banner = banner;
    // One gap is left above and below the stripe, hence the two gaps taken off the banner's
    // height. It starts in the same colour as failedColor.
    notice.stripe = kit::AddImage(banner, "Stripe", kit::Left({kStripeWidth, kSize.y - 2 * kit::kGap}, {kit::kGap, 0}),
                                  {}, kit::color::kRefuse);
    notice.failedColor = kit::color::kRefuse;
    notice.worksAgainColor = kit::color::kGo;
    // The left inset adds up a gap, the stripe's 28 units and another gap, so a wider stripe
    // pushes the text along.
    notice.text =
        kit::AddLabel(banner, "Text", kit::Fill({2 * kit::kGap + kStripeWidth, kit::kGap, kit::kMargin, kit::kGap}), {},
                      kit::text::kBody.Left());
}

} // namespace

engine::Template SharedObjects()
{
    // The builder captures nothing, so the template does not depend on anything that lives where
    // it was made.
    return {"Shared", [](SceneObject& root) {
                AddGameValues(root.AddChild("GameValues"));
                AddPlayerSquad(root.AddChild("PlayerSquad"));
                AddSoundManager(root.AddChild("SoundManager"));
                AddLoadingScreen(root);
                AddSaveNotice(root);
            }};
}

} // namespace game::scenes
