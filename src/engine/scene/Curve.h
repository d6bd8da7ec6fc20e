#pragma once

#include <vector>

namespace engine {

/// An authored function of one value: smooth between its keys, and level before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Eases from (0, 0) to (1, 1).
    Curve() = default;
    /// At least one key, by rising time.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;

private:
    std::vector<Key> keys_{{0, 0}, {1, 1}};
};

} // namespace engine
