/*
 * Announces recruits, counts a new day or shows the time to midnight, in that order of priority on
 * every frame.
 */
#include "base/Updater_Recruits.h"

#include "base/DayClock.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/Text.h"
#include "core/TimeStamp.h"
#include "core/effects/SizeBlinker.h"
#include "engine/ui/Label.h"

namespace game {

void Updater_Recruits::OnFrame()
{
    DefaultGameValues& values = Values();
    if (values.newRecruitsReady) {
        sizeBlinker->SetEnabled(true);
        ShowText(*recruitText, Line::RecruitsReady, TextStyle::Title);
    } else if (NewDaySince(values.recruitLastUpdate)) {
        // This flag sends later frames to the announcement, so the day is counted once. The new
        // stamp is set before the save below.
        values.newRecruitsReady = true;
        ++values.consecutiveDays;
        values.recruitLastUpdate = NowStamp();
        values.statsChanges = false;
        values.SetPlayerData();
    } else {
        ShowText(*recruitText, CountdownText(TimeToMidnight()), TextStyle::Outlined);
    }
}

} // namespace game
