/*
 * Builds the AnimationSet of a controller from its YAML file and from those it extends, and keeps
 * files and sets by path in static maps, so later calls share them.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationSet.h"
#include "engine/platform/Containers.h"
#include "engine/platform/Yaml.h"

#include <map>

namespace engine {
namespace {

const Yaml& FileOf(const std::string& path)
{
    static std::map<std::string, Yaml> files;
    return FindOrMake(files, path, [&] { return Yaml::Load("animations/" + path + ".yaml"); });
}

void Gather(const Yaml& file, int depth, std::vector<Yaml>& files)
{
    // The controller's own file is depth 0, so a chain of 16 bases passes and a 17th is reported.
    constexpr int kDeepest = 16;
    if (depth > kDeepest) {
        file.Fail("the controller extends itself");
    }
    if (const Yaml* bases = file.Find("extends")) {
        for (const Yaml& base : bases->IsList() ? bases->Items() : std::vector{*bases}) {
            Gather(FileOf(base.As<std::string>()), depth + 1, files);
        }
    }
    // Added after its bases, so the controller's own file comes last.
    files.push_back(file);
}

} // namespace

const AnimationSet& AnimatorController::Set() const
{
    static std::map<std::string, AnimationSet> sets;
    return FindOrMake(sets, path_, [this] {
        std::vector<Yaml> files;
        // An empty path reads nothing and gives a set made from no files.
        if (*this) {
            Gather(FileOf(path_), 0, files);
        }
        return AnimationSet(files);
    });
}

} // namespace engine
