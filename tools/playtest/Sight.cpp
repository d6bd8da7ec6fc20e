/*
 * Finds objects in the current scene by walking its tree and matching names from the end of a path
 * backwards. The pointers returned belong to the scene.
 */
#include "playtest/Sight.h"

#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"

namespace playtest {
namespace {

using engine::SceneObject;

bool AnswersTo(const SceneObject& object, std::string_view target)
{
    // An empty name is a suffix of any target, so it has to be ruled out.
    if (object.Name().empty() || !target.ends_with(object.Name())) {
        return false;
    }
    // For "GoldPopUp/Close", the object Close leaves "GoldPopUp/", which its direct parent must
    // then answer to; "XClose" leaves "X" and fails.
    target.remove_suffix(object.Name().size());
    return target.empty() || (target.ends_with('/') && object.Parent() &&
                              AnswersTo(*object.Parent(), target.substr(0, target.size() - 1)));
}

void Collect(const SceneObject& parent, std::string_view target, std::vector<SceneObject*>& found)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        // An inactive object hides its whole subtree, even children that are active themselves.
        if (SceneObject& child = parent.Child(i); child.IsActive()) {
            if (AnswersTo(child, target)) {
                found.push_back(&child);
            }
            Collect(child, target, found);
        }
    }
}

} // namespace

std::vector<SceneObject*> FindShown(std::string_view target)
{
    std::vector<SceneObject*> found;
    Collect(engine::World::Current().Top(), target, found);
    return found;
}

bool IsShown(std::string_view target)
{
    return !FindShown(target).empty();
}

std::string TextOf(const SceneObject& object)
{
    for (const engine::Label* label : object.FindAllInChildren<engine::Label>()) {
        if (label->IsActive()) {
            return engine::PlainText(label->Text());
        }
    }
    return "";
}

} // namespace playtest
