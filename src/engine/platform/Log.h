#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// An error fails a test or a playtest run; the shipped game goes on.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines of at least this level go to standard error. It starts at Warning.
void SetConsoleLogLevel(LogLevel level);
/// From now on every line goes to this file too, which starts afresh.
void LogToFile(const std::filesystem::path& file);

/// The number of errors logged since the last call of TakeErrorCount().
int ErrorCount();
int TakeErrorCount();
/// Fires for every line; an empty function ends that.
void WatchLog(std::function<void(LogLevel, std::string_view)> watcher);

/// Words that the player must read once, such as why the settings were reset. They are logged as a warning, and the
/// program shows them as it can.
void PostNotice(std::string notice);
/// The notices posted since the last call.
std::vector<std::string> TakeNotices();

/// Ends the program with a message to the player. Unlike other errors it passes through the engine's callbacks.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
