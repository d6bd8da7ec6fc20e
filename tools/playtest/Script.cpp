/*
 * Runs a script against a Player, one line at a time. RunScript strips comments and blanks and
 * hands what remains to RunLine, which looks up the first word in kCommands and passes the handler
 * the rest as Arguments. Handlers consume that one stream word by word, so the order of their
 * reads is the syntax of the command, and words they leave unread are ignored. A Failure from a
 * handler ends the script.
 */
#include "playtest/Script.h"

#include "engine/platform/Strings.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Dump.h"
#include "playtest/Player.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <sstream>

namespace playtest {
namespace {

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T Next()
    {
        T value{};
        if (!(words_ >> value)) {
            throw Failure("an argument is missing or malformed");
        }
        return value;
    }
    // Braces fix the order of the two reads, x before y.
    engine::Vec2 Point() { return {Next<float>(), Next<float>()}; }
    // Peeks without consuming the word. Only a digit counts: a minus sign, a letter or the end of
    // the line gives false.
    bool NextIsNumber() { return std::isdigit((words_ >> std::ws).peek()) != 0; }
    // Keeps inner spaces, so a name or text may have several words; empty when nothing is left.
    std::string Rest()
    {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream words_;
};

void Tap(Player& player, Arguments& arguments)
{
    // "tap 120 300" taps a point and "tap GoldPopUp/Close" an object, so a target's name must not
    // start with a digit here.
    arguments.NextIsNumber() ? player.TapAt(arguments.Point()) : player.Tap(arguments.Rest());
}

void Drag(Player& player, Arguments& arguments)
{
    // Read ahead of the call, because two Point() calls in one argument list could run in either
    // order and swap the ends.
    const engine::Vec2 from = arguments.Point();
    player.Drag(from, arguments.Point());
}

void Swap(Player& player, Arguments& arguments)
{
    const Cell from{arguments.Next<int>(), arguments.Next<int>()};
    const Cell to{arguments.Next<int>(), arguments.Next<int>()};
    BoardPlayer(player).Swap(from, to);
}

/// The key is one of the dump's, or else a shown object whose text is compared.
void Expect(Player& /*player*/, Arguments& arguments)
{
    const auto key = arguments.Next<std::string>();
    const Report dump = Dump();
    const Report value = dump.contains(key) ? dump[key] : Report(Player::Text(key));
    // dump() would put quotes round a string, so strings are taken bare; a number 3 is compared as
    // the text "3".
    const std::string found = value.is_string() ? value.get<std::string>() : value.dump();
    if (found != arguments.Rest()) {
        throw Failure(fmt::format("{} is {}", key, found));
    }
}

using Command = void (*)(Player&, Arguments&);

const std::map<std::string, Command> kCommands{
    {"tap", Tap},
    {"drag", Drag},
    {"swap", Swap},
    {"autoplay", [](Player& player, Arguments&) { BoardPlayer(player).PlayToEnd(); }},
    {"wheel", [](Player& player, Arguments& arguments) { player.Wheel(arguments.Next<float>()); }},
    {"type", [](Player& player, Arguments& arguments) { player.Type(arguments.Rest()); }},
    {"key", [](Player& player, Arguments& arguments) { player.Press(arguments.Rest()); }},
    {"wait", [](Player& player, Arguments& arguments) { player.Wait(arguments.Next<float>()); }},
    {"frame", [](Player& player, Arguments& arguments) { player.StepFor(arguments.Next<float>()); }},
    {"until", [](Player& player, Arguments& arguments) { player.Until(arguments.Rest()); }},
    {"clock",
     [](Player& player, Arguments& arguments) { player.MoveClock(std::chrono::minutes(arguments.Next<int>())); }},
    {"shot", [](Player& player, Arguments& arguments) { player.Shot(arguments.Rest()); }},
    {"expect", Expect},
    {"restart", [](Player& player, Arguments&) { player.Restart(); }},
    {"dump", [](Player&, Arguments&) { fmt::print("{}\n", Dump().dump()); }},
};

void RunLine(Player& player, const std::string& line)
{
    Arguments arguments(line);
    const auto command = kCommands.find(arguments.Next<std::string>());
    if (command == kCommands.end()) {
        throw Failure("there is no such command");
    }
    command->second(player, arguments);
}

} // namespace

void RunScript(Player& player, std::istream& script)
{
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank and comment lines count too, so that the number matches the script as written.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string line(engine::Trimmed(std::string_view(text).substr(0, text.find('#'))));
        try {
            if (!line.empty()) {
                RunLine(player, line);
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {}, \"{}\": {}", number, line, failure.what()));
        }
    }
}

} // namespace playtest
