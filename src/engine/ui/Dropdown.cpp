/*
 * Keeps the chosen value, the caption and the placeholder in step, and opens a list of the options
 * on a click.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Label.h"

#include <algorithm>

namespace engine {

void Dropdown::SetOptionText(int index, std::string text)
{
    options_.at(index) = std::move(text);
    ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    // With fewer options the choice moves to the last one, and with none to kNoChoice; onChanged
    // stays silent.
    value_ = std::min(value_, OptionCount() - 1);
    ShowValue();
}

void Dropdown::SetValue(int value)
{
    const int before = std::exchange(value_, std::clamp(value, kNoChoice, OptionCount() - 1));
    ShowValue();
    // Compared after clamping, so a value out of range that ends at the old choice fires nothing.
    if (value_ != before && value_ != kNoChoice) {
        onChanged(value_);
    }
}

void Dropdown::Close()
{
    // Cleared first, so a nested call finds no list.
    if (const Ref<SceneObject> list = std::exchange(list_, nullptr)) {
        list->SetActive(false);
        list->Destroy();
    }
}

void Dropdown::OnClick()
{
    Close();
    list_ = buildList(*this);
}

void Dropdown::ShowValue()
{
    if (caption) {
        caption->SetText(value_ == kNoChoice ? std::string() : OptionText(value_));
    }
    if (placeholder) {
        placeholder->SetActive(value_ == kNoChoice);
    }
}

} // namespace engine
