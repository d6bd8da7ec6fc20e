#pragma once

#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {

class Label;

/// Shows one of several options, and unfolds them all when it is tapped.
class Dropdown final : public Control {
public:
    static constexpr int kNoChoice = -1;

    int OptionCount() const { return static_cast<int>(options_.size()); }
    const std::string& OptionText(int index) const { return options_.at(index); }
    void SetOptionText(int index, std::string text);
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// A change fires onChanged, except one to kNoChoice, which shows the placeholder.
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Close();

    Event<int> onChanged;
    Ref<Label> caption;
    Ref<SceneObject> placeholder;
    /// A hidden label whose style the unfolded options take.
    Ref<Label> itemLabel;
    /// Makes the unfolded list, whose buttons call SetValue() and Close().
    std::function<SceneObject&(Dropdown&)> buildList;

private:
    void OnClick() override;
    void OnDeactivate() override { Close(); }
    void ShowValue();

    std::vector<std::string> options_;
    int value_ = kNoChoice;
    Ref<SceneObject> list_;
};

} // namespace engine
