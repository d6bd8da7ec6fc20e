#pragma once

#include "board/BonusType.h"
#include "board/TileGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class AudioSource;
class SpriteRenderer;
} // namespace engine

namespace game {

class SizeBlinker;

/// One tile. Its type says what it matches: a hero class, a daily-bonus kind, or nothing at all once it is infected.
class Shape : public engine::Component {
public:
    static constexpr float kScale = 0.325f;
    static constexpr int kNoCounter = -1;

    /// The name of a ClassType.
    std::string Type;
    int Row = 0;
    int Column = 0;
    BonusType Bonus = BonusType::tile;
    /// That of the last search for a run that reached this tile.
    DirectionType Direction = DirectionType::None;
    /// 1 once a search for a run has reached it.
    int GroupID = 0;
    /// The rows it travels in the current collapse or refill.
    int Dist = 0;
    /// The countdown has not had its first tick, which only sounds.
    bool StartCounter = false;
    int ReviveCounter = kNoCounter;
    int OverHeatCounter = kNoCounter;

    engine::Ref<engine::SpriteRenderer> tileSprite;
    /// The face that lies under a special tile's icon.
    engine::Sprite originalSprite;
    engine::Ref<SizeBlinker> tileBlinker;
    engine::Ref<engine::SpriteRenderer> bonusIcon;
    engine::Ref<engine::SpriteRenderer> counterSprite;
    engine::Ref<engine::AudioSource> counterAudio;
    engine::Ref<SizeBlinker> counterBlinker;

    /// The ClassType value of its type.
    int Class() const;
    bool IsSameType(const Tile& otherShape) const;
    /// Whether a tile of the group has this tile's GroupID.
    bool CheckJoinedGroups(const TileGroup& group) const;
    void Assign(const std::string& type, int row, int column);

    /// Makes it a plain tile again.
    void OnDefault();
    void OnSpecialRevive();
    void OnSpecialOverheat();
    void OnSpecialInfect();
    void OnSpecialMedikit();
    /// One turn of a revive or overheat tile's countdown.
    void CountDown(int& counter);

private:
    void BecomeSpecial(BonusType kind, const engine::Sprite& face, int icon);
    void ShowCounter(int turns) const;
};

} // namespace game
