/*
 * Reads colours as model files write them. ReadPaint splits the text into a colour or name and a
 * factor that it leaves as text, because the factor may use parameters only its caller knows.
 * ReadColor finishes the job where there are no parameters.
 */
#include "engine/render/model/Palette.h"

#include "engine/platform/HexColor.h"
#include "engine/platform/Strings.h"
#include "engine/render/Library.h"
#include "engine/render/model/Expression.h"

namespace engine {

Paint ReadPaint(const Yaml& node)
{
    const auto text = node.As<std::string>();
    // The first star divides the text, so "wood*2*0.4" has the factor "2*0.4".
    const std::size_t star = text.find('*');
    const std::string_view word = Trimmed(std::string_view(text).substr(0, star));
    Paint paint{.factor = star == std::string::npos ? "1" : text.substr(star + 1)};
    if (word.starts_with('#')) {
        paint.color = ParseHexColor(word);
        if (!paint.color) {
            node.Fail("expected a colour such as \"#rrggbb\"");
        }
        return paint;
    }
    paint.name = word;
    // A name that is not found is no mistake yet: the colour stays empty and the caller decides.
    if (const Yaml* common = FindLibraryEntry("models", "palette/" + paint.name)) {
        paint.color = common->As<Color>();
    }
    return paint;
}

Color ReadColor(const Yaml& node)
{
    const Paint paint = ReadPaint(node);
    if (!paint.color) {
        node.Fail("no colour is called " + paint.name);
    }
    // A generator of its own and an empty set of variables: a factor that names a parameter fails
    // here.
    Random random;
    return Shaded(*paint.color, Evaluate(paint.factor, {}, random, node));
}

Color Shaded(Color color, float factor)
{
    return color * Color{factor, factor, factor};
}

} // namespace engine
