/*
 * Sets up a command line with one subcommand for each kind of playtest, runs the chosen one and
 * turns its report into an exit code. The Add functions only register options and callbacks on the
 * shared Tool. The work happens inside the call to parse, which fills the options first and then
 * calls the command's callback. Commands put their figures into the Tool's report or throw; Run
 * catches what they throw, prints the report and looks through it for faults.
 */
#include "app/PictureSize.h"
#include "engine/platform/Log.h"
#include "playtest/AmbienceRecording.h"
#include "playtest/Bench.h"
#include "playtest/Gallery.h"
#include "playtest/Layouts.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "playtest/Sweep.h"
#include "playtest/campaign/Campaign.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

namespace playtest {
namespace {

/// The command line. Each command keeps its own options alive in its callback.
struct Tool {
    CLI::App commandLine{"Plays Brindlemark without a screen, for tests and pictures."};
    RunOptions options{.explainFailure = true};
    // An object from the start, so that it can be printed and searched even if no command got as
    // far as writing to it.
    Report report = Report::object();
};

void AddCommonOptions(Tool& tool)
{
    CLI::App& line = tool.commandLine;
    RunOptions& options = tool.options;
    // Exactly one command must be given. With fallthrough, an option that the command doesn't know
    // is passed up to this level, so both "--seed 7 sweep" and "sweep --seed 7" work.
    line.require_subcommand(1)->fallthrough();
    line.add_option("--data-dir", options.dataFolder, "Where the saves live (default: a fresh temporary folder)");
    // capture_default_str takes the text for the help from the field as it is now, so a default
    // needs changing only where the field is declared.
    line.add_option("--seed", options.seed, "Of all random numbers")->capture_default_str();
    line.add_option("--now", options.now, "The local time at the start")->capture_default_str();
    // This runs during parse, after the function has returned. The capture still holds, because
    // `options` is itself a reference to the member of the Tool.
    line.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.size = game::ParsePictureSize(size); }, "Such as 540x960");
    line.add_option("--fps", options.fps, "The fixed step")->check(CLI::PositiveNumber)->capture_default_str();
    line.add_option("--language", options.language, "Of a prepared save, and of the gallery")->capture_default_str();
    line.add_option("--squad-of", options.squadOf, "Give a prepared save the squad of this mission instead");
    line.add_flag_callback(
        "--verbose", [] { engine::SetConsoleLogLevel(engine::LogLevel::Info); }, "Show the whole log");
}

void AddScript(Tool& tool)
{
    struct Arguments {
        std::string file;
        std::string scene;
        int mission = 0;
    };
    // add_option keeps a reference to the field and writes to it during parse, when a local
    // variable of this function would be gone. The copy of the pointer in the callback is what
    // keeps the struct alive until then.
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = tool.commandLine.add_subcommand("script", "Run a script from the splash on");
    command->add_option("file", arguments->file, "- for standard input")->required();
    command->add_option("--scene", arguments->scene, "Start in this scene, from a prepared save");
    command->add_option("--mission", arguments->mission, "The prepared save's mission; alone, start in its battle");
    command->callback([&tool, arguments] {
        // Opened before there is a Player, so that a wrong path fails at once. Standard input is
        // read through its device file, which ties "-" to systems that have one.
        std::ifstream file(arguments->file == "-" ? "/dev/stdin" : arguments->file);
        if (!file) {
            throw Failure("cannot read " + arguments->file);
        }
        Player player(tool.options);
        // With neither option the script begins at the splash. "--mission 3" alone starts in
        // MissionScene at mission 3, and "--scene" alone gets a save at mission 1. A mission of 0
        // or less counts as not given.
        if (!arguments->scene.empty() || arguments->mission > 0) {
            player.StartIn(arguments->scene.empty() ? "MissionScene" : arguments->scene,
                           std::max(arguments->mission, 1));
        }
        RunScript(player, file);
    });
}

void AddLayouts(Tool& tool)
{
    tool.commandLine.add_subcommand("layouts", "Print every mission's layout and waves")->callback([&tool] {
        PrintLayouts(tool.options, std::cout, tool.report);
    });
}

void AddSweep(Tool& tool)
{
    struct Arguments {
        std::string missions;
        int jobs = 1;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = tool.commandLine.add_subcommand("sweep", "Fight missions to their end, from prepared saves");
    command->add_option("--missions", arguments->missions, "Such as 1-15,1000 (default: all)");
    command->add_option("--jobs", arguments->jobs, "How many at a time")->check(CLI::PositiveNumber);
    command->callback(
        [&tool, arguments] { Sweep(tool.options, ParseMissions(arguments->missions), arguments->jobs, tool.report); });
}

void AddCampaign(Tool& tool)
{
    const auto campaign = std::make_shared<CampaignOptions>();
    CLI::App* command =
        tool.commandLine.add_subcommand("campaign", "Play the game from its first start, by taps alone");
    // The field's default is read here, before parse, and so doubles as the upper bound: raising
    // the default also widens what is accepted.
    command->add_option("--until", campaign->until, "Stop when this mission is the next one")
        ->check(CLI::Range(2, campaign->until));
    // The leading "!" makes the flag store false, so `upgrades` keeps its default unless the flag
    // is given.
    command->add_flag("!--no-upgrades", campaign->upgrades, "Keep the first squad as it is, until it is stuck");
    command->callback([&tool, campaign] {
        Player player(tool.options);
        PlayCampaign(player, *campaign, std::cout, tool.report);
    });
}

void AddMonkey(Tool& tool)
{
    struct Arguments {
        int minutes = 0;
        int mission = 0;
    };
    const auto arguments = std::make_shared<Arguments>();
    CLI::App* command = tool.commandLine.add_subcommand("monkey", "Tap, drag and type at random");
    command->add_option("--minutes", arguments->minutes, "Of game time")->required();
    // Left out, it stays 0 and is handed to RunMonkey like that.
    command->add_option("--mission", arguments->mission, "Start from a prepared save that has come this far");
    command->callback(
        [&tool, arguments] { RunMonkey(tool.options, arguments->minutes, arguments->mission, tool.report); });
}

void AddBench(Tool& tool)
{
    const auto bench = std::make_shared<BenchOptions>();
    CLI::App* command = tool.commandLine.add_subcommand("bench", "Time the heaviest battle and the loads");
    command->add_option("--mission", bench->mission, "The battle to time")->capture_default_str();
    command->add_option("--missions", bench->missionsForMemory, "How many to watch memory over")->capture_default_str();
    command->callback([&tool, bench] { Bench(tool.options, *bench, tool.report); });
}

void AddAmbience(Tool& tool)
{
    struct Arguments {
        AmbienceOptions ambience;
        std::filesystem::path file;
    };
    const auto arguments = std::make_shared<Arguments>();
    // Only a shorthand for the options below; it is the pointer in the callback that keeps them
    // alive.
    AmbienceOptions& ambience = arguments->ambience;
    CLI::App* command = tool.commandLine.add_subcommand("ambience", "Record a battle's ambience as the game plays it");
    command->add_option("file", arguments->file, "The WAVE file to write")->required();
    command->add_option("--mission", ambience.mission, "From a prepared save")->capture_default_str();
    command->add_option("--location", ambience.location, "Play this location's instead, such as jungle");
    command->add_option("--seconds", ambience.seconds, "How long")->check(CLI::PositiveNumber)->capture_default_str();
    command->callback([&tool, arguments] {
        // The recording is an argument and so is finished before the writing begins; if it throws,
        // WriteAmbience is never called.
        WriteAmbience(RecordAmbience(tool.options, arguments->ambience), arguments->file, tool.report);
    });
}

// The options are bound to the fields of `sheets`, which therefore has to live until parse is
// over. AddGallery passes a part of the struct that its callback holds.
void AddSheetOptions(CLI::App& command, ModelSheetOptions& sheets)
{
    command.add_flag("--large", sheets.large, "Large pictures from four sides");
    // The numbers are taken in pairs and added to the end of the list: 30,15 becomes one view, 30
    // degrees round and 15 above.
    command
        .add_option_function<std::vector<std::pair<float, float>>>(
            "--view",
            [&sheets](const auto& views) {
                for (const auto& [round, above] : views) {
                    sheets.views.emplace_back(round, above);
                }
            },
            "Degrees round from the front, and above: 30,15")
        ->delimiter(',');
    command.add_option("--cell", sheets.cell, "The side of one picture in pixels")->check(CLI::Range(32, 2000));
    // Exactly four numbers, with commas between them; any other count is a parse error, before a
    // picture is made.
    command.add_option("--focus", sheets.focus, "What to frame: x,y,z,radius")->delimiter(',')->expected(4);
    command.add_flag("!--no-floor", sheets.floor, "Leave out the floor and the shadow");
    command.add_flag("!--no-labels", sheets.labels, "Leave out the names and sizes");
    command.add_option("--material", sheets.material, "Paint the models with this");
    command.add_option("--show", sheets.show, "Objects to switch on");
    command.add_option("--each", sheets.each, "A picture for each switched-off object whose name starts so");
    command.add_option("--hold", sheets.hold, "MARKER=MODEL");
    command.add_option("--controller", sheets.controller, "A strip of frames for each of its clips");
    command.add_option("--clip", sheets.clips, "Only these clips");
    command.add_option("--frames", sheets.frames, "Pictures in a strip")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
}

void AddGallery(Tool& tool)
{
    const auto gallery = std::make_shared<GalleryOptions>();
    CLI::App* command = tool.commandLine.add_subcommand("gallery", "Write pictures of the game's screens and art");
    command->add_option("folder", gallery->folder, "Where the pictures go")->required();
    // May be given without a value, to ask for the screens as such, or with one to narrow them
    // down.
    command->add_option("--screens", gallery->screens, "Only the screens, or those whose names start so")
        ->expected(0, 1)
        ->default_str("");
    command->add_option("--models", gallery->sheets.models, "Only the models whose names start so");
    command->add_option("--effects", gallery->effects, "Only the particle effects whose names start so");
    command->add_flag("--locations", gallery->locations, "Only a battle in each type of location");
    command->add_flag("--clips", gallery->clips, "Only a strip of frames for every clip of every figure");
    AddSheetOptions(*command, gallery->sheets);
    command->callback([&tool, gallery] { WriteGallery(*gallery, tool.options, tool.report); });
}

int Run(int argc, char** argv)
{
    // The callbacks hold references to this object, so it has to stay in place until parse has
    // returned.
    Tool tool;
    // Has to come first: a subcommand takes over the fallthrough setting when it is added, and one
    // added earlier would reject the common options after its name.
    AddCommonOptions(tool);
    AddScript(tool);
    AddLayouts(tool);
    AddSweep(tool);
    AddCampaign(tool);
    AddMonkey(tool);
    AddGallery(tool);
    AddBench(tool);
    AddAmbience(tool);
    try {
        // Runs the command as well, so what it throws also ends up in the handlers below.
        tool.commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too.
        if (tool.commandLine.exit(error) == EXIT_SUCCESS) {
            // Leaves before the report is printed, so that the help stands alone.
            return EXIT_SUCCESS;
        }
        // Makes a wrong command line go the same way as a failed run: a report with an error in it
        // and a failing exit code.
        tool.report["errors"] = 1;
    } catch (const std::exception& error) {
        // With the seed in the message, the run can be repeated with the same random numbers.
        // Nothing is added to the report here; the sum below takes in ErrorCount.
        engine::LogError("{} (seed {})", error.what(), tool.options.seed);
    }
    // A command's own count is kept and added to: 2 in the report and 1 from the engine make 3. A
    // report without the key counts as 0.
    const int errors = tool.report.value("errors", 0) + engine::ErrorCount();
    tool.report["errors"] = errors;
    // Printed after a failure too, with whatever figures the command had put in by then.
    std::cout << tool.report << '\n';
    // The keys that fail a run when above 0. A command that doesn't report one of them passes on
    // it, and other figures, such as "stuckAt", don't affect the exit code. A new kind of fault
    // has to be added here to count.
    constexpr std::array kFaults{"errors", "stalls", "overflows", "missingGlyphs", "cuts"};
    const auto occurred = [&tool](const char* fault) { return tool.report.value(fault, 0) > 0; };
    return std::ranges::any_of(kFaults, occurred) ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv)
{
    return playtest::Run(argc, argv);
}
