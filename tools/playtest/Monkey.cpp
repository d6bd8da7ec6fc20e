/*
 * Plays the game with random input until its time is up, an error is logged or the game stalls.
 * Each round looks at the screen, does one weighted random thing and rests for a moment. The look
 * has to come first, because it refreshes the list of controls that the actions draw from and lets
 * the stall watch judge the screen. A hook around the player's frames feeds both the run's clock
 * and that watch. A stall travels as an exception up to RunMonkey, which notes it in the report.
 */
#include "playtest/Monkey.h"

#include "board/PuzzleManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace playtest {
namespace {

using engine::Vec2;
using game::GameState;
using game::PuzzleManager;

bool CanMove()
{
    return PuzzleManager::Instance && IsPlayersTurn();
}

/// Whether the board is doing something by itself, rather than waiting for the player.
bool IsBoardBusy()
{
    constexpr std::array kBusy{GameState::Animating, GameState::PlayerTurn, GameState::EnemyTurn,
                               GameState::SquadMoving, GameState::InventoryAnime};
    return PuzzleManager::Instance && std::ranges::count(kBusy, PuzzleManager::Instance->state) > 0;
}

/// Notices a battle that never hands the turn back, and a screen on which nothing that is done changes anything.
class StallWatch {
public:
    // Only adds up time; the verdict waits for Check, so that a stall is thrown between two
    // actions and not from within a frame. A board in a state that is neither None nor busy leaves
    // the busy time as it was.
    void AfterFrame()
    {
        const bool waitsForPlayer = PuzzleManager::Instance && PuzzleManager::Instance->state == GameState::None;
        if (waitsForPlayer || !PuzzleManager::Instance) {
            busySeconds_ = 0;
        } else if (IsBoardBusy()) {
            busySeconds_ += engine::UnscaledFrameTime();
        }
        sameSeconds_ += engine::UnscaledFrameTime();
    }

    void Check(std::string screen)
    {
        // Stores the new description and compares it with the previous one in a single step. Any
        // difference starts the count again.
        if (screen != std::exchange(screen_, screen)) {
            sameSeconds_ = 0;
        }
        if (busySeconds_ > Player::kPatienceSeconds) {
            throw Stall("the battle does not come back to the player");
        }
        if (sameSeconds_ > Player::kPatienceSeconds) {
            throw Stall("there is no way out of " + screen_);
        }
    }

private:
    std::string screen_;
    float busySeconds_ = 0;
    float sameSeconds_ = 0;
};

class Monkey {
public:
    Monkey(Player& player, Report& report) : player_(player), report_(report), random_(player.Options().seed)
    {
        // The hook captures this object, so the player must not run frames once the monkey is
        // gone. The frame runs first, so that the time added is its own.
        player_.aroundFrame = [this](const std::function<void()>& frame) {
            frame();
            seconds_ += engine::UnscaledFrameTime();
            watch_.AfterFrame();
        };
    }

    void Play(int minutes)
    {
        // The minutes are the sum of frame times, not time on the wall clock.
        while (std::chrono::duration<double>(seconds_) < std::chrono::minutes(minutes) && engine::ErrorCount() == 0) {
            Look();
            DoSomething();
            Rest();
        }
    }

private:
    struct Spot {
        std::string name;
        Vec2 point;
    };

    // Puts the screen into words: the scene, the controls that can be tapped and the state of the
    // board, as in "BaseScene MapButton Close". Two equal texts in a row count as a screen on
    // which nothing has changed.
    void Look()
    {
        std::string screen = engine::ActiveSceneName();
        if (!screen.empty()) {
            // Stored before the controls are appended, so that the set counts scenes and not their
            // changing contents.
            scenes_.insert(screen);
        }
        inReach_.clear();
        for (const engine::Control* control : engine::World::Current().FindAllActive<engine::Control>()) {
            if (const auto point = Player::TapPoint(control->Object())) {
                inReach_.push_back({control->Object().Name(), *point});
                screen += ' ' + control->Object().Name();
            }
        }
        if (PuzzleManager::Instance) {
            screen += fmt::format(" (board state {})", static_cast<int>(PuzzleManager::Instance->state));
        }
        report_["scenes"] = scenes_.size();
        watch_.Check(std::move(screen));
    }

    void DoSomething()
    {
        struct Whim {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 1000, so each is a chance in a thousand: a restart comes about
        // once in a thousand actions.
        static constexpr std::array kWhims{
            Whim{330, &Monkey::TapControl},  Whim{70, &Monkey::HeadForBattle}, Whim{300, &Monkey::PlayBoard},
            Whim{100, &Monkey::TapAnywhere}, Whim{60, &Monkey::TapTwice},      Whim{70, &Monkey::Drag},
            Whim{20, &Monkey::Type},         Whim{15, &Monkey::TurnWheel},     Whim{30, &Monkey::SlowFrame},
            Whim{4, &Monkey::JumpClock},     Whim{1, &Monkey::Restart}};
        constexpr int kTotal = std::accumulate(kWhims.begin(), kWhims.end(), 0,
                                               [](int sum, const Whim& whim) { return sum + whim.weight; });

        // The upper bound is exclusive, so the draw is 0 to 999 and some whim always brings it
        // below zero. A draw of 350 becomes 20 after TapControl and -50 after HeadForBattle, which
        // is chosen.
        int draw = random_.Int(0, kTotal);
        const auto* whim =
            std::ranges::find_if(kWhims, [&draw](const Whim& next) { return (draw -= next.weight) < 0; });
        (this->*whim->act)();
    }

    /// Mostly too short for an animation to end, which is when screens are caught unready.
    void Rest()
    {
        constexpr int kRestsPerLongOne = 4;
        constexpr float kLongRest = 2;
        constexpr float kShortRest = 0.3f;
        // One rest in four may last up to 2 seconds, the others up to 0.3.
        player_.Wait(random_.Float(0, OneIn(kRestsPerLongOne) ? kLongRest : kShortRest));
    }

    void TapControl()
    {
        // Left to itself it would give up every battle within a few moves.
        constexpr int kTurnsPerTap = 8;
        // While a move is possible, seven in eight of these turns go to the board instead.
        if (CanMove() && !OneIn(kTurnsPerTap)) {
            PlayBoard();
        } else {
            Tap(AnyControl());
        }
    }

    /// Pure chance would spend nearly all its time in the menus.
    void HeadForBattle()
    {
        // The order is a ranking, so a button that goes on is preferred to one that leads back to
        // the map. The names are beginnings: "Mission" also finds "Mission12". With none in reach,
        // this turn passes without a tap.
        for (const std::string_view way :
             {"GoOnButton", "StartButton", "Mission", "Close", "MapButton", "BaseButton"}) {
            const auto leadsThere = [way](const Spot& spot) { return spot.name.starts_with(way); };
            if (const auto spot = std::ranges::find_if(inReach_, leadsThere); spot != inReach_.end()) {
                Tap(spot->point);
                return;
            }
        }
    }

    void PlayBoard()
    {
        if (CanMove()) {
            BoardPlayer(player_).MakeBestMove();
        } else {
            Tap(AnyControl());
        }
    }

    void TapAnywhere() { Tap(AnyPoint()); }

    void TapTwice()
    {
        // Both points are fixed before the first tap, so the second may land on whatever that tap
        // has brought up.
        const Vec2 first = AnyControl();
        const Vec2 second = OneIn(2) ? first : AnyControl();
        Tap(first);
        Tap(second);
    }

    void Drag()
    {
        const Vec2 from = OneIn(2) ? AnyControl() : AnyPoint();
        player_.Drag(from, AnyPoint());
    }

    void Type()
    {
        // Mixes quotes, markup, format signs, several scripts and one very long word, to try what
        // a text field and its font can take.
        static constexpr std::array kTexts{"Ann",  "O'Neil; --", "<b>@</color>", "Сергей",
                                           "น้ำผึ้ง", "ゾンビ",     "\"{}%s,|\\",   "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
        static constexpr std::array kKeys{"return", "return", "escape", "backspace", "left", "home", "delete"};
        player_.Type(AnyOf(kTexts));
        player_.Press(AnyOf(kKeys));
    }

    void TurnWheel()
    {
        constexpr int kMostNotches = 5;
        // One is added because the upper bound is exclusive: the wheel turns by -5 to 5 notches, 0
        // among them.
        player_.Wheel(static_cast<float>(random_.Int(-kMostNotches, kMostNotches + 1)));
    }

    void SlowFrame()
    {
        constexpr float kSlightHitch = 0.05f;
        player_.StepFor(random_.Float(kSlightHitch, 1));
    }

    void JumpClock()
    {
        constexpr int kDay = 24 * 60;
        // A day is listed twice to make it twice as likely as the others. Negative entries turn
        // the clock back.
        static constexpr std::array kMinutes{5, 45, 240, kDay, kDay, 3 * kDay, 400 * kDay, -90, -kDay, -1000 * kDay};
        player_.MoveClock(std::chrono::minutes(AnyOf(kMinutes)));
    }

    void Restart() { player_.Restart(); }

    void Tap(Vec2 point)
    {
        // Two taps in one action count as two. The count is written at once, so it survives a run
        // that a stall cuts short.
        report_["taps"] = report_.value("taps", 0) + 1;
        player_.TapAt(point);
    }

    // Falls back to any point when nothing is in reach, which also keeps AnyOf from an empty list.
    Vec2 AnyControl() { return inReach_.empty() ? AnyPoint() : AnyOf(inReach_).point; }
    Vec2 AnyPoint() { return {random_.Int(0, player_.Options().size.x), random_.Int(0, player_.Options().size.y)}; }
    bool OneIn(int cases) { return random_.Int(0, cases) == 0; }
    template <class List>
    typename List::value_type AnyOf(const List& list)
    {
        return list.at(random_.Int(0, static_cast<int>(list.size())));
    }

    Player& player_;
    Report& report_;
    engine::Random random_;
    StallWatch watch_;
    std::vector<Spot> inReach_;
    std::set<std::string> scenes_;
    double seconds_ = 0;
};

} // namespace

void RunMonkey(const RunOptions& options, int minutes, int mission, Report& report)
{
    // The zeros go in first, so that the keys exist however early the run ends.
    report.update({{"taps", 0}, {"scenes", 0}, {"stalls", 0}});
    try {
        Player player(options);
        // With a mission of 0 or less, no scene is chosen and the monkey begins wherever the new
        // player is.
        if (mission > 0) {
            player.StartIn("BaseScene", mission);
        }
        Monkey(player, report).Play(minutes);
    } catch (const Stall& stall) {
        // The seed is logged because it fixes the monkey's draws, which helps to repeat the run.
        // Exceptions other than a stall pass on to the caller.
        engine::LogWarning("{} (seed {})", stall.what(), options.seed);
        report["stalls"] = 1;
    }
}

} // namespace playtest
