#pragma once

#include <functional>

namespace game {

/// What a save point writes when it creates the file (a service): every row of the game as it stands.
struct FirstRows {
    std::function<void()> write = [] {};
};

/// False when the data folder holds no save, which is a new game: its first save point creates the file.
bool SaveExists();
/// Reads the whole save without writing to it. Throws a FatalError if the file is damaged, lacks a table, has no Stats
/// or no Heroes row, or a row does not decode or names something that the catalogues do not have.
void CheckSaveFile();
/// Turns any error of `read` into such a FatalError: to play on would be to overwrite what could not be read.
void ReadSave(const std::function<void()>& read);
/// Stores everything that `writes` hands to WriteSave in one transaction, or none of it if the disk refuses or the
/// program is killed. A save point opened inside another is part of it. The outcome goes to the SaveHealth.
void AtOneSavePoint(const std::function<void()>& writes);
/// Runs `write` at the open save point, or at one of its own, and once that has ended hands `settled` whether the
/// write was stored. A failure is logged.
void WriteSave(const std::function<void()>& write, const std::function<void(bool stored)>& settled);

} // namespace game
