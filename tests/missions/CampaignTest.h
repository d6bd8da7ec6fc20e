#pragma once

#include "PlayedGame.h"
#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Sight.h"

#include <gmock/gmock.h>

namespace game {

/// Plays the screens round a battle by taps.
class CampaignTest : public PlayedGame {
protected:
    static SquadHero& Hero(int rosterID) { return *Values().FindHero(rosterID); }

    static void Bench(int rosterID)
    {
        Hero(rosterID).inSquad = SquadHero::kInRoster;
        Hero(rosterID).squadMember = SquadHero::kNone;
    }

    /// Makes that mission the next one, whatever the squad is fit for.
    static void StandAt(int mission)
    {
        DefaultGameValues& values = Values();
        values.missionReached = values.currentMission = mission;
        values.provinceReached = values.currentProvinceNum = ProvinceOfMission(mission);
        values.currentCountryNum = CountryOfProvince(values.provinceReached);
    }

    void StartBattle()
    {
        player.Tap("StartButton");
        player.Until("MissionScene");
    }

    /// Returns when the loot has been shown.
    void FightToResult()
    {
        playtest::BoardPlayer(player).PlayToEnd();
        player.Until("ContinueButton");
    }
};

} // namespace game
