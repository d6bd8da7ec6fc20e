#include "app/PictureSize.h"
#include "engine/platform/Log.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace playtest {
namespace {

/// The command line. Each command keeps its own options alive in its callback.
struct Tool {
    CLI::App commandLine{"Plays Brindlemark without a screen, for tests and pictures."};
    RunOptions options;
    Report report = Report::object();
};

void AddCommonOptions(Tool& tool)
{
    CLI::App& line = tool.commandLine;
    RunOptions& options = tool.options;
    line.require_subcommand(1)->fallthrough();
    line.add_option("--data-dir", options.dataFolder, "Where the saves live (default: a fresh temporary folder)");
    line.add_option("--seed", options.seed)->capture_default_str();
    line.add_option("--now", options.now, "The local time at the start")->capture_default_str();
    line.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.size = game::ParsePictureSize(size); }, "Such as 540x960");
    line.add_option("--fps", options.fps, "The fixed step")->check(CLI::PositiveNumber)->capture_default_str();
    line.add_option("--language", options.language, "The language of a prepared save")->capture_default_str();
    line.add_flag_callback("--verbose", [] { engine::SetConsoleLogLevel(engine::LogLevel::Info); }, "Show the whole log");
}

void AddScript(Tool& tool)
{
    struct Arguments {
        std::string file;
        std::string scene;
        int mission = 0;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = tool.commandLine.add_subcommand("script", "Run a script from the splash on");
    command->add_option("file", arguments->file, "- for standard input")->required();
    command->add_option("--scene", arguments->scene, "Start in this scene, from a prepared save");
    command->add_option("--mission", arguments->mission, "The prepared save's mission; alone, start in its battle");
    command->callback([&tool, arguments] {
        std::ifstream file(arguments->file == "-" ? "/dev/stdin" : arguments->file);
        if (!file) {
            throw Failure("cannot read " + arguments->file);
        }
        Player player(tool.options);
        if (!arguments->scene.empty() || arguments->mission > 0) {
            player.StartIn(arguments->scene.empty() ? "MissionScene" : arguments->scene, std::max(arguments->mission, 1));
        }
        RunScript(player, file);
    });
}

int Run(int argc, char** argv)
{
    Tool tool;
    AddCommonOptions(tool);
    AddScript(tool);
    try {
        tool.commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return tool.commandLine.exit(error);
    } catch (const std::exception& error) {
        engine::LogError("{} (seed {})", error.what(), tool.options.seed);
    }
    const int errors = tool.report.value("errors", 0) + engine::ErrorCount();
    tool.report["errors"] = errors;
    std::cout << tool.report << '\n';
    return errors == 0 && tool.report.value("stalls", 0) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv)
{
    return playtest::Run(argc, argv);
}
