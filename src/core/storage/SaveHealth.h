#pragma once

#include <array>
#include <exception>
#include <optional>
#include <system_error>

namespace game {

/// Why the latest save did not reach the disk, in the terms the player is told.
enum class SaveTrouble { none, diskFull, readOnly, noPermission, inUse, other };

/// Tells a failed write apart by the database's error code and the operating system's.
SaveTrouble TroubleOf(const std::exception& error, int systemError);
SaveTrouble TroubleOf(const std::error_code& error);

/// Whether saving works (a service): the outcome of the latest write of the database and of the preferences.
class SaveHealth {
public:
    enum class Store { database, preferences };

    void Report(Store store, SaveTrouble trouble) { troubles_.at(static_cast<std::size_t>(store)) = trouble; }
    /// That of the database before that of the preferences.
    SaveTrouble Trouble() const;
    /// What the player has not been told yet: a new trouble, or `none` once saving works again after one.
    std::optional<SaveTrouble> TakeNews();

private:
    std::array<SaveTrouble, 2> troubles_{};
    SaveTrouble told_ = SaveTrouble::none;
};

} // namespace game
