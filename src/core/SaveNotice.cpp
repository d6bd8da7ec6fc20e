/*
 * Turns the outcome of saving into words for the player and shows them on a timed banner. Each
 * frame it asks SaveHealth for news; news sets the text, colour and remaining time, and the
 * countdown then hides the banner. The two free functions give the same kind of text to callers
 * that do not use the banner.
 */
#include "core/SaveNotice.h"

#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

namespace {

Line LineOf(SaveTrouble trouble)
{
    switch (trouble) {
    case SaveTrouble::none:
        return Line::SaveWorksAgain;
    case SaveTrouble::diskFull:
        return Line::SaveFailedDiskFull;
    case SaveTrouble::readOnly:
        return Line::SaveFailedReadOnly;
    case SaveTrouble::noPermission:
        return Line::SaveFailedNoPermission;
    case SaveTrouble::inUse:
        return Line::SaveFailedInUse;
    case SaveTrouble::other:
        break;
    }
    return Line::SaveFailed;
}

// Gives an empty string when the loaded text has no such line, instead of throwing.
std::string TextOf(Line line)
{
    const std::vector<std::string>& lines = Values().textLine;
    const auto number = static_cast<std::size_t>(line);
    return number < lines.size() ? lines.at(number) : std::string();
}

} // namespace

std::string SaveNews(SaveTrouble trouble)
{
    return TextOf(LineOf(trouble));
}

std::string UnsavedAtClose()
{
    return TextOf(Line::UnsavedAtClose);
}

void SaveNotice::OnFirstFrame()
{
    Hide();
}

void SaveNotice::Hide() const
{
    banner->SetActive(false);
}

void SaveNotice::OnFrame()
{
    if (const std::optional<SaveTrouble> news = engine::Service<SaveHealth>().TakeNews()) {
        const bool worksAgain = *news == SaveTrouble::none;
        ShowText(*text, LineOf(*news));
        engine::LogWarning("the player is told: {}", text->Text());
        stripe->SetColor(worksAgain ? worksAgainColor : failedColor);
        // Set anew with each piece of news, so news that arrives while the banner is up replaces
        // the text and restarts the time.
        secondsLeft_ = worksAgain ? kRecoverySeconds : kFailureSeconds;
        banner->SetActive(true);
    }
    if (banner->IsActive()) {
        // Unscaled time lets the banner run out even while game time is slowed or stopped.
        secondsLeft_ -= engine::UnscaledFrameTime();
        if (secondsLeft_ <= 0) {
            Hide();
        }
    }
}

} // namespace game
