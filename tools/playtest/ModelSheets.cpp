/*
 * Photographs models and collects the pictures on labelled sheets. A plan first decides which
 * models share a sheet; then each model gets a Sitting of its own, which builds and dresses it
 * once and adds its pictures to that sheet. Without an animation controller a model is taken as it
 * stands, once for each view; with one, its clips become strips of frames. A sheet is saved only
 * after all its models have had their turn.
 */
#include "playtest/ModelSheets.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"
#include "engine/render/Library.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/model/Blueprint.h"
#include "playtest/Sheet.h"

#include <algorithm>
#include <map>

namespace playtest {
namespace {

using engine::SceneObject;
using engine::Vec2;

// These sizes apply only when the options give no cell size of their own.
constexpr int kUsualCell = 236;
constexpr int kLargeCell = 410;
constexpr int kStripCell = 200;
constexpr Vec2 kUsualView{30, 22};
constexpr std::array<Vec2, 4> kFourSides{{{30, 15}, {0, 0}, {90, 0}, {200, 40}}};
/// The radius that a strip frames, as a share of the longest side of all its poses.
constexpr float kStripRadius = 0.6f;
/// What reaches deeper below its origin than this share of its height, as a weapon does, gets no floor.
constexpr float kDeepestFooting = 0.4f;

/// Dresses one model as the options ask and puts its pictures on a sheet.
class Sitting {
public:
    // Keeps references to the renderer, the options and the sheet, so all three must outlive the
    // sitting.
    Sitting(engine::Renderer& renderer, const ModelSheetOptions& options, const std::string& name, Sheet& sheet)
        : renderer_(renderer), options_(options), name_(name), sheet_(sheet), model_(name)
    {
        engine::BuildModel(model_, name);
        for (const std::string& object : options.show) {
            // One list serves all the models, so a name that this one lacks is passed over. A
            // missing marker in `hold` throws instead.
            if (const auto shown = model_.FindDescendant(object)) {
                shown->SetActive(true);
            }
        }
        if (!options.material.empty()) {
            engine::PaintModel(model_, engine::Material(options.material));
        }
        // Comes after `show`, so that what was switched on there no longer counts as a variant,
        // and before `hold`, so that switched-off objects inside a held model do not become
        // variants. Held models also arrive after the painting and keep their own materials.
        variants_ = FindVariants();
        for (const std::string& pair : options.hold) {
            // "Hand=Rifle" puts the model Rifle on the object Hand.
            const std::vector<std::string> words = engine::Split(pair, '=');
            engine::AddModel(Part(words.front()), words.back());
        }
    }

    void TakePictures()
    {
        if (variants_.empty()) {
            Pose(name_);
        }
        // Each variant is switched off again before the next, so no two of them share a picture. A
        // model with variants is not taken without one.
        for (SceneObject* variant : variants_) {
            variant->SetActive(true);
            Pose(fmt::format("{} {}", engine::LastWordOf(name_), variant->Name()));
            variant->SetActive(false);
        }
    }

private:
    SceneObject& Part(const std::string& name) const
    {
        const auto part = model_.FindDescendant(name);
        if (!part) {
            // This is no AssetError, so it is not caught for the single model but ends the writing
            // of sheets.
            throw std::runtime_error(fmt::format("{} has no object {}", name_, name));
        }
        return *part;
    }

    /// The switched-off objects that would show a mesh by being switched on.
    std::vector<SceneObject*> FindVariants() const
    {
        std::vector<SceneObject*> variants;
        const std::function<void(const SceneObject&)> search = [&](const SceneObject& parent) {
            for (SceneObject* child : parent.Children()) {
                // Only objects that are on are searched further. A switched-off object is taken as
                // a whole, and others that are off inside it are not listed.
                if (child->IsSwitchedOn()) {
                    search(*child);
                } else if (child->FindInChildren<engine::MeshRenderer>() &&
                           child->Name().starts_with(options_.each.value_or(""))) {
                    variants.push_back(child);
                }
            }
        };
        // Naming objects in `show` replaces the tour of the variants, unless `each` asks for it as
        // well. An empty `each` admits every name.
        if (options_.show.empty() || options_.each) {
            search(model_);
        }
        return variants;
    }

    void Pose(const std::string& title)
    {
        if (options_.controller.empty()) {
            // The clamp keeps a negative side of an extent out of the label, which then reads 0.0.
            const engine::Vec3 size = glm::max(engine::ExtentOf(model_).Size(), 0.0f);
            for (const Vec2& view : Views()) {
                Take(Framing(view), fmt::format("{}<br>{} tris, {:.1f} x {:.1f} x {:.1f}", title,
                                                engine::TriangleCount(model_), size.x, size.y, size.z));
            }
            return;
        }
        // Pose runs once for each variant on the same model, so the animator is added the first
        // time only. A model that already has one keeps it.
        if (!model_.Find<engine::Animator>()) {
            model_.Add<engine::Animator>(engine::AnimatorController(options_.controller));
        }
        for (const auto& [name, clip] : model_.Get<engine::Animator>().Controller().Set().clips) {
            if (options_.clips.empty() || std::ranges::find(options_.clips, name) != options_.clips.end()) {
                TakeStrips(name, clip);
            }
        }
    }

    /// All frames share one framing, so that the movement shows.
    void TakeStrips(const std::string& name, const engine::AnimationClip& clip)
    {
        // The last frame of a looping clip stops one step short of the end, where the first pose
        // would come again; any other clip ends on its final pose. With 8 frames, a loop of 1.6 s
        // has steps of 0.2 s and ends at 1.4 s, and a single run of 1.4 s has the same steps and
        // ends at 1.4 s too. The inner maximum avoids a division by zero when one frame is asked
        // for.
        const float step = clip.seconds / static_cast<float>(std::max(options_.frames - (clip.loop ? 0 : 1), 1));
        const auto showFrame = [&](int frame) {
            model_.Get<engine::Animator>().ShowPose(name, step * static_cast<float>(frame));
        };
        engine::Bounds reach;
        // A first pass through the poses only measures them; the pictures need the bounds of the
        // whole movement before the first is taken.
        for (int frame = 0; frame < options_.frames; ++frame) {
            showFrame(frame);
            reach.Include(engine::ExtentOf(model_));
        }
        // If the longest side of the joint bounds is 2, the radius is 1.2.
        const float radius = std::max({reach.Size().x, reach.Size().y, reach.Size().z}) * kStripRadius;
        for (const Vec2& view : Views()) {
            engine::Portrait portrait = Framing(view);
            // A focus from the options, already set by Framing, wins over the measured one.
            portrait.focus = portrait.focus.value_or(engine::Vec4(reach.Center(), radius));
            for (int frame = 0; frame < options_.frames; ++frame) {
                showFrame(frame);
                Take(portrait, fmt::format("{} {:.2f} s", name, step * static_cast<float>(frame)));
            }
        }
    }

    std::vector<Vec2> Views() const
    {
        if (!options_.views.empty()) {
            return options_.views;
        }
        if (options_.large) {
            return {kFourSides.begin(), kFourSides.end()};
        }
        // Without views in the options, a model's own icon view comes before the usual one.
        return {engine::BlueprintOf(name_).iconView.value_or(kUsualView)};
    }

    engine::Portrait Framing(Vec2 view) const
    {
        const int usual = !options_.controller.empty() ? kStripCell : options_.large ? kLargeCell : kUsualCell;
        const engine::Bounds extent = engine::ExtentOf(model_);
        // A figure from 0 to 1.8 stands, as 0 is above -0.72. A rifle from -0.3 to 0.2 does not,
        // as -0.3 is below -0.08. Animated models skip the test, so a pose that dips low does not
        // lose the floor.
        const bool stands = !options_.controller.empty() || extent.min.y > -kDeepestFooting * extent.max.y;
        engine::Portrait portrait{glm::ivec2(options_.cell > 0 ? options_.cell : usual), view, std::nullopt,
                                  options_.floor && stands};
        if (const std::vector<float>& focus = options_.focus; !focus.empty()) {
            // The four numbers are the centre's x, y and z and the radius; with fewer, at()
            // throws.
            portrait.focus = engine::Vec4(focus.at(0), focus.at(1), focus.at(2), focus.at(3));
        }
        return portrait;
    }

    void Take(const engine::Portrait& portrait, const std::string& label)
    {
        sheet_.Add(renderer_.Photograph(model_, portrait), options_.labels ? label : "");
    }

    engine::Renderer& renderer_;
    const ModelSheetOptions& options_;
    std::string name_;
    Sheet& sheet_;
    SceneObject model_;
    // Points to objects within model_, so it is of use only as long as that lives.
    std::vector<SceneObject*> variants_;
};

/// The names of the models on each sheet.
std::map<std::string, std::vector<std::string>> PlanSheets(const std::vector<std::string>& prefixes)
{
    std::map<std::string, std::vector<std::string>> sheets;
    for (const std::string& prefix : prefixes) {
        // A full name stands for that model alone, even if longer names begin with it.
        const std::vector<std::string> names =
            engine::ModelExists(prefix) ? std::vector{prefix} : engine::ListModels(prefix);
        if (names.empty()) {
            engine::LogError("no model's name starts with {}", prefix);
        }
        sheets["models"].insert(sheets["models"].end(), names.begin(), names.end());
    }
    if (prefixes.empty()) {
        for (const std::string& name : engine::ListModels()) {
            // Slashes would make the title a path of nested folders when it is joined to the
            // output folder: units/enemies becomes models-units-enemies.
            sheets["models-" + engine::ReplaceAll(std::string(engine::FolderOf(name)), "/", "-")].push_back(name);
        }
    }
    return sheets;
}

} // namespace

std::vector<std::filesystem::path> WriteModelSheets(engine::Renderer& renderer, const ModelSheetOptions& options,
                                                    const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& [title, names] : PlanSheets(options.models)) {
        Sheet sheet(options.controller.empty() ? 0 : options.frames);
        for (const std::string& name : names) {
            try {
                Sitting(renderer, options, name, sheet).TakePictures();
            } catch (const engine::AssetError& error) {
                // An asset that fails costs only the rest of this model's pictures; those already
                // on the sheet stay, and the next model follows.
                engine::LogError("{} (in the model {})", error.what(), name);
            }
        }
        std::ranges::copy(sheet.Save(folder / title), std::back_inserter(files));
    }
    return files;
}

} // namespace playtest
