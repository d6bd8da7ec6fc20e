#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Label;

/// One line that the player can type. A tap begins the editing; Return, Escape or a press elsewhere ends it.
/// The value is kept apart from the label, which shows it as typed.
class TextField final : public Control {
public:
    TextField() { sinks = false; }

    const std::string& Text() const { return text_; }
    /// A change fires onChanged, unless it is made by one of that event's handlers.
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    bool IsEditing() const { return editing_; }
    void BeginEditing();
    void EndEditing();

    Event<> onSelect;
    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;
    /// The most characters that can be typed; 0 sets no limit.
    int characterLimit = 0;
    Ref<Label> label;
    /// Has a label in the same place as the text, and is shown while the field is empty.
    Ref<SceneObject> placeholder;
    /// A child of the label.
    Ref<UiRect> caret;

private:
    friend class PointerRouter;

    void OnClick() override { BeginEditing(); }
    void OnDeactivate() override { EndEditing(); }

    void ReadKeyboard(const Input& input);
    void Type(const std::string& typed);
    void Press(Key key);
    void Replace(std::size_t from, std::size_t to, const std::string& with);
    void Show();

    std::string text_;
    std::string composition_;
    std::size_t cursor_ = 0;
    bool editing_ = false;
    bool notifying_ = false;
};

} // namespace engine
