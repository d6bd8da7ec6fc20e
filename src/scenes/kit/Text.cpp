/*
 * Makes a label from its words and look, then adds the component that looks after its text or
 * font: GetTextScript for a bound line, LanguageFont for any other text. If Words holds both, the
 * line decides.
 */
#include "scenes/kit/Text.h"

#include "core/DefaultGameValues.h"
#include "core/Fonts.h"
#include "core/GetTextScript.h"

namespace game::kit {
namespace {

/// Gives its label the current language's glyph forms whenever it is shown, and leaves the rest of its look alone.
class LanguageFont final : public engine::Component {
    void OnActivate() override
    {
        // Without the game values there is no language to ask for, and the label keeps the font of
        // its style.
        if (DefaultGameValues::Instance) {
            auto& label = Object().Get<engine::Label>();
            // The role is read back from the label, so a title stays a title when the script
            // changes.
            label.SetFont({ScriptOf(Values().Language()), label.GetFont().role});
        }
    }
};

} // namespace

engine::Label& AddLabel(SceneObject& parent, std::string name, const Placement& place, const Words& words,
                        const TextLook& look)
{
    const bool title = look.role == engine::FontRole::Title;
    const engine::TextStyle style{.font = {.role = look.role},
                                  .material = look.material,
                                  .size = look.size,
                                  .lineSpacing = title ? kTitleLineSpacing : kBodyLineSpacing,
                                  .align = look.align,
                                  .verticalAlign = look.verticalAlign,
                                  .capitals = title,
                                  .wraps = look.wraps};
    SceneObject& object = AddBox(parent, std::move(name), place);
    auto& label = object.Add<engine::Label>(words.text, style);
    label.SetColor(look.color);

    if (words.line) {
        // Added switched off so that both flags are set before it first runs.
        auto& script = object.AddDisabled<GetTextScript>(*words.line, title);
        script.outline = look.material == engine::FontMaterial::Outlined;
        script.winState = look.material == engine::FontMaterial::Celebratory;
        script.SetEnabled(true);
    } else {
        object.Add<LanguageFont>();
    }
    return label;
}

} // namespace game::kit
