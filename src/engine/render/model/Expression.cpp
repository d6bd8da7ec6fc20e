/*
 * Works out a piece of text as one number by recursive descent, straight from the characters and
 * without building a tree. Evaluate makes a Parser for a single call and Whole starts it. Control
 * then goes down from comparisons through sums, products and random ranges to single values, and a
 * bracket leads back up to the comparisons. The methods share rest_, the text not yet read, which
 * is shortened from the front as symbols, names and numbers are taken. A mistake ends in Fail,
 * which does not return.
 */
#include "engine/render/model/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// One function for each level of precedence, loosest first.
class Parser {
public:
    Parser(std::string_view text, const Variables& variables, Random& random, const Yaml& place)
        : text_(text), rest_(text), variables_(variables), random_(random), place_(place)
    {
    }

    float Whole()
    {
        const float value = Comparison();
        SkipSpaces();
        // Text left over, as in "2 3", is a mistake, and so is a result such as 1/0, which is
        // infinite.
        if (!rest_.empty() || !std::isfinite(value)) {
            Fail("it is not a number");
        }
        return value;
    }

private:
    float Comparison()
    {
        const float left = Sum();
        const auto truth = [](bool holds) { return holds ? 1.0f : 0.0f; };
        // The longer symbols come first: if "<" were tried before "<=", it would match and leave
        // "=" behind. Only one comparison is read, so "1<2<3" leaves "<3" over and fails in Whole.
        return Take("==")   ? truth(left == Sum())
               : Take("!=") ? truth(left != Sum())
               : Take("<=") ? truth(left <= Sum())
               : Take(">=") ? truth(left >= Sum())
               : Take("<")  ? truth(left < Sum())
               : Take(">")  ? truth(left > Sum())
                            : left;
    }

    float Sum()
    {
        float value = Product();
        while (true) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product()
    {
        float value = Range();
        while (true) {
            if (Take("*")) {
                value *= Range();
            } else if (Take("/")) {
                value /= Range();
            } else if (Take("%")) {
                // The result has the sign of the left side: -5 % 3 is -2.
                value = std::fmod(value, Range());
            } else {
                return value;
            }
        }
    }

    float Range()
    {
        const float from = Single();
        // Binds tighter than the products, so "2*1~3" doubles a number drawn between 1 and 3. Each
        // evaluation draws anew.
        return Take("~") ? random_.Float(from, Single()) : from;
    }

    float Single()
    {
        if (Take("-")) {
            // The minus belongs to the single value alone, so "-1~2" runs from -1 to 2.
            return -Single();
        }
        if (Take("(")) {
            const float value = Comparison();
            if (!Take(")")) {
                Fail("a bracket is not closed");
            }
            return value;
        }
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            return Named();
        }
        float value = 0;
        // Spaces are already gone here, which matters because from_chars does not skip them: each
        // Take above skips them even when it finds nothing.
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) {
            Fail("it is not a number");
        }
        rest_ = {end, rest_.end()};
        return value;
    }

    // A name ends at the first character that is neither letter nor digit, an underscore included.
    // Parameters are looked up first, so one called "sin" hides the function.
    float Named()
    {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length]))) {
            ++length;
        }
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);

        if (const auto found = variables_.find(name); found != variables_.end()) {
            const float* number = std::get_if<float>(&found->second);
            // A word counts as a truth value: "none" is 0 and any other word is 1.
            return number ? *number : std::get<std::string>(found->second) == "none" ? 0.0f : 1.0f;
        }
        if (name == "true" || name == "false") {
            return name == "true" ? 1 : 0;
        }
        if (name == "sin" || name == "cos") {
            // Angles are in degrees. The argument is one single value, so "sin 30*2" is sin(30)*2,
            // which is 1.
            const float angle = glm::radians(Single());
            return name == "sin" ? std::sin(angle) : std::cos(angle);
        }
        if (name == "abs" || name == "floor") {
            return name == "abs" ? std::abs(Single()) : std::floor(Single());
        }
        Fail(fmt::format("there is no parameter \"{}\"", name));
    }

    void SkipSpaces()
    {
        while (rest_.starts_with(' ')) {
            rest_.remove_prefix(1);
        }
    }

    bool Take(std::string_view symbol)
    {
        SkipSpaces();
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    [[noreturn]] void Fail(std::string_view reason) const
    {
        place_.Fail(fmt::format("cannot work out \"{}\": {}", text_, reason));
    }

    std::string_view text_;
    std::string_view rest_;
    const Variables& variables_;
    Random& random_;
    const Yaml& place_;
};

} // namespace

float Evaluate(std::string_view text, const Variables& variables, Random& random, const Yaml& place)
{
    return Parser(text, variables, random, place).Whole();
}

} // namespace engine
