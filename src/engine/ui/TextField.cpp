/*
 * Edits a UTF-8 string by byte offsets that are kept on character boundaries. ReadKeyboard passes
 * keystrokes to Type and Press, whose changes go through Replace to SetText, which moves the
 * cursor, redraws and then notifies. Text still being composed is held apart from the value and
 * only inserted into what the label shows. BeginEditing and EndEditing switch the typing state of
 * Input on and off in pairs.
 */
#include "engine/ui/TextField.h"

#include "engine/platform/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace engine {
namespace {

bool StartsCharacter(char byte)
{
    constexpr int kTopTwoBits = 0xc0;
    constexpr int kUtf8Continuation = 0x80;
    return (static_cast<unsigned char>(byte) & kTopTwoBits) != kUtf8Continuation;
}

// The parameter is unsigned so that the bytes of non-ASCII characters, negative where char is
// signed, do not count as below the space.
bool IsControlCode(unsigned char byte)
{
    constexpr unsigned char kDelete = 0x7f;
    return byte < ' ' || byte == kDelete;
}

std::size_t NextCharacter(const std::string& text, std::size_t at)
{
    do {
        ++at;
    } while (at < text.size() && !StartsCharacter(text[at]));
    return std::min(at, text.size());
}

std::size_t PreviousCharacter(const std::string& text, std::size_t at)
{
    while (at > 0) {
        if (StartsCharacter(text[--at])) {
            break;
        }
    }
    return at;
}

} // namespace

void TextField::SetText(std::string text)
{
    const bool changes = text != text_;
    SetTextSilently(std::move(text));
    if (changes && !notifying_) {
        notifying_ = true;
        // The handler gets a copy, so it may set the text again without changing its own argument;
        // notifying_ keeps that inner call from firing the event once more.
        Guarded(Object(), [&] { onChanged(std::string(text_)); });
        notifying_ = false;
    }
}

void TextField::SetTextSilently(std::string text)
{
    // The cursor keeps its distance from the end, which is right for typing and for a handler that rewrites the text.
    const std::size_t tail = text_.size() - cursor_;
    text_ = std::move(text);
    cursor_ = text_.size() - std::min(tail, text_.size());
    // The kept distance can land inside a character of a different text, so the cursor moves on to
    // the next boundary.
    if (cursor_ < text_.size() && !StartsCharacter(text_[cursor_])) {
        cursor_ = NextCharacter(text_, cursor_);
    }
    Show();
}

void TextField::BeginEditing()
{
    if (editing_) {
        return;
    }
    Service<PointerRouter>().GiveKeyboardTo(*this);
    Service<Input>().SetTyping(true);
    editing_ = true;
    cursor_ = text_.size();
    Show();
    onSelect();
}

void TextField::EndEditing()
{
    // The flag is cleared before anything else, so a second call, such as one from an onEndEdit
    // handler, returns at once.
    if (!std::exchange(editing_, false)) {
        return;
    }
    Service<Input>().SetTyping(false);
    composition_.clear();
    Show();
    onEndEdit(std::string(text_));
}

void TextField::ReadKeyboard(const Input& input)
{
    constexpr double kBlinkSeconds = 1;
    constexpr double kShownShare = 0.6;

    for (const Keystroke& keystroke : input.Keystrokes()) {
        if (const auto* typed = std::get_if<std::string>(&keystroke)) {
            Type(*typed);
        } else {
            Press(std::get<Key>(keystroke));
        }
        // Return, Escape or a handler of onChanged may have ended the editing; the remaining
        // keystrokes are then dropped.
        if (!editing_) {
            return;
        }
    }
    composition_ = input.Composition();
    Show();
    if (caret) {
        // In an empty field the caret stands before the prompt.
        Label& shown = placeholder && placeholder->IsActive() ? placeholder->Get<Label>() : *label;
        const Vec2 position = shown.CaretPosition(cursor_ + composition_.size());
        caret->Object().SetLocalPosition(Vec3(position, 0));
        caret->Object().SetActive(std::fmod(UnscaledTime(), kBlinkSeconds) < kShownShare * kBlinkSeconds);
    }
}

void TextField::Type(const std::string& typed)
{
    if (!IsValidUtf8(typed)) {
        return;
    }
    std::string accepted = typed;
    std::erase_if(accepted, IsControlCode);
    if (characterLimit > 0) {
        // Counts characters, not bytes. With a limit of 5 and 4 characters in the text, typing
        // "abc" runs the loop once and keeps "a"; at the limit end stays 0 and nothing is
        // accepted.
        std::size_t end = 0;
        for (auto count = std::ranges::count_if(text_, StartsCharacter); count < characterLimit; ++count) {
            end = NextCharacter(accepted, end);
        }
        accepted.resize(end);
    }
    Replace(cursor_, cursor_, accepted);
}

void TextField::Press(Key key)
{
    switch (key) {
    case Key::Return:
    case Key::Escape:
        EndEditing();
        break;
    case Key::Backspace:
        Replace(PreviousCharacter(text_, cursor_), cursor_, {});
        break;
    case Key::Delete:
        Replace(cursor_, NextCharacter(text_, cursor_), {});
        break;
    case Key::Left:
        cursor_ = PreviousCharacter(text_, cursor_);
        break;
    case Key::Right:
        cursor_ = NextCharacter(text_, cursor_);
        break;
    case Key::Home:
        cursor_ = 0;
        break;
    case Key::End:
        cursor_ = text_.size();
        break;
    }
}

void TextField::Replace(std::size_t from, std::size_t to, const std::string& with)
{
    // SetTextSilently keeps the distance from the end, so the cursor must first stand behind the
    // replaced part. Backspace at 2 in "abcd" replaces 1 to 2: the distance is 2, and in "acd" the
    // cursor lands at 1.
    cursor_ = to;
    SetText(std::string(text_).replace(from, to - from, with));
}

void TextField::Show()
{
    if (label) {
        label->SetText(EscapeRichText(std::string(text_).insert(cursor_, composition_)));
    }
    if (placeholder) {
        placeholder->SetActive(text_.empty() && composition_.empty());
    }
    if (caret) {
        // Hidden by default; ReadKeyboard shows it again after this call, while the field is being
        // edited.
        caret->Object().SetActive(false);
    }
}

} // namespace engine
