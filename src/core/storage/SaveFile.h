#pragma once

#include <functional>

namespace game {

/// Reads the whole save without writing to it. Throws a FatalError if the file is damaged, a row does not decode or a
/// row names something that the catalogues do not have.
void CheckSaveFile();
/// Turns any error of `read` into such a FatalError: to play on would be to overwrite what could not be read.
void ReadSave(const std::function<void()>& read);
/// Logs any error of `write`, and then gives false.
bool WriteSave(const std::function<void()>& write);

} // namespace game
