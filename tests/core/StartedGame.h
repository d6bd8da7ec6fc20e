#pragma once

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/TimeStamp.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "playtest/TemporaryFolder.h"
#include "scenes/shared/SharedObjects.h"

#include <gmock/gmock.h>

#include <optional>

namespace game {

/// The shared objects over an empty data folder, without any scene: for tests of the rules.
class StartedGame : public testing::Test {
protected:
    static constexpr engine::Instant kMondayNoon =
        std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(12);

    void SetUp() override { Start(); }

    /// Drops the running game without saving and starts another over the same folder.
    void Start(engine::Instant now = kMondayNoon)
    {
        world_.reset();
        world_.emplace();
        world_->Get<engine::DataFolder>().Open(folder_.Path());
        world_->Get<engine::Clock>().Set(now);
        scenes::SharedObjects().Copy();
        Step();
    }

    void SaveAndRestart(engine::Instant now = kMondayNoon)
    {
        Values().languageConfirmed = true;
        Values().SaveEverything();
        Start(now);
    }

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            world_->Step(1.0f / engine::kFramesPerSecond);
        }
    }

    engine::SceneObject& AddObject() { return world_->Top().AddChild("Object"); }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    playtest::TemporaryFolder folder_;
    std::optional<engine::World> world_;
};

} // namespace game
