/*
 * Passes log lines to standard error and, once asked, to a file, through one logger made on first
 * use. WriteLog() is the way in for every line: it counts errors, logs, then calls the watcher.
 * The sinks are the kind without locks, so logging belongs on one thread.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

struct Logbook {
    // The threshold sits on the console sink, not on the logger, so that a log file still gets
    // Info lines.
    Logbook() { console->set_level(spdlog::level::warn); }

    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"", console};
    std::function<void(LogLevel, std::string_view)> watcher;
    std::vector<std::string> notices;
    int errors = 0;
};

Logbook& Book()
{
    static Logbook book;
    return book;
}

spdlog::level::level_enum LibraryLevel(LogLevel level)
{
    if (level == LogLevel::Info) {
        return spdlog::level::info;
    }
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void WriteLog(LogLevel level, std::string_view line)
{
    Logbook& book = Book();
    // Counted first, so that a watcher that asks for ErrorCount() finds this error in it.
    book.errors += level == LogLevel::Error ? 1 : 0;
    book.logger.log(LibraryLevel(level), line);
    if (book.watcher) {
        book.watcher(level, line);
    }
}

void SetConsoleLogLevel(LogLevel level)
{
    Book().console->set_level(LibraryLevel(level));
}

void LogToFile(const std::filesystem::path& file)
{
    try {
        // If the file cannot be opened, this throws before the assignment and the old sinks stay.
        // A second call replaces the earlier file.
        Book().logger.sinks() = {Book().console, std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true)};
        // Info is the lowest level here, so each line is flushed and a crash does not lose the
        // last ones.
        Book().logger.flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("no log file: {}", error.what());
    }
}

int ErrorCount()
{
    return Book().errors;
}

int TakeErrorCount()
{
    return std::exchange(Book().errors, 0);
}

void PostNotice(std::string notice)
{
    // Logged first, because the next line moves the text away.
    WriteLog(LogLevel::Warning, notice);
    Book().notices.push_back(std::move(notice));
}

std::vector<std::string> TakeNotices()
{
    return std::exchange(Book().notices, {});
}

void WatchLog(std::function<void(LogLevel, std::string_view)> watcher)
{
    Book().watcher = std::move(watcher);
}

} // namespace engine
