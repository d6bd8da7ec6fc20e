#pragma once

#include "core/SquadHero.h"

#include <chrono>

namespace playtest {

class Hands;

// The squad is always the five heroes that the game starts with; recruits serve to train them.

bool IsAnyRankDue();
/// Until the last of the squad leaves the med bay.
std::chrono::minutes TimeToRecover();

/// What a player does in the squad set-up. Each step starts and ends at the list of heroes.
class Barracks {
public:
    explicit Barracks(Hands& hands) : hands_(hands) {}

    /// Puts those who are back from the med bay into their slots.
    void Muster();
    /// Ranks up, promotes and trains as far as the means go.
    void Advance();
    void Equip(bool pistolsOnly);
    void LoadItems();

private:
    void Edit(const game::SquadHero& hero);
    void RankUp(const game::SquadHero& hero);
    void Train(const game::SquadHero& hero, const game::SquadHero& partner);
    void Wear(game::SquadHero now, game::SquadHero planned);

    Hands& hands_;
};

} // namespace playtest
