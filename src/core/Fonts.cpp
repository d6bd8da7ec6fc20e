/*
 * Chooses a label's font, line spacing and material from the language and from whether it holds a
 * title or body text.
 */
#include "core/Fonts.h"

namespace game {

namespace {

constexpr float kRussianBodyLineSpacing = -30;

} // namespace

engine::Script ScriptOf(LanguageType language)
{
    switch (language) {
    case LanguageType::th:
        return engine::Script::Thai;
    case LanguageType::zh:
        return engine::Script::Chinese;
    case LanguageType::ja:
        return engine::Script::Japanese;
    case LanguageType::ko:
        return engine::Script::Korean;
    // English, Russian and the other European languages share one script. A new language with a
    // script of its own needs a case above, or it lands here.
    default:
        return engine::Script::LatinCyrillic;
    }
}

engine::FontMaterial BodyMaterial(bool outline)
{
    return outline ? engine::FontMaterial::Outlined : engine::FontMaterial::Plain;
}

void StyleAsBody(engine::Label& label, LanguageType language, engine::FontMaterial material)
{
    label.SetFont({ScriptOf(language), engine::FontRole::Body});
    label.SetLineSpacing(language == LanguageType::ru ? kRussianBodyLineSpacing : kBodyLineSpacing);
    label.SetMaterial(material);
}

void StyleAsTitle(engine::Label& label, LanguageType language)
{
    label.SetFont({ScriptOf(language), engine::FontRole::Title});
    label.SetLineSpacing(kTitleLineSpacing);
}

} // namespace game
