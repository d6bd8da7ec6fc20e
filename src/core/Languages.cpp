/*
 * Shows the Thai or the general text in a script that fits it; a countdown or an unset language
 * leaves the label as it is.
 */
#include "core/Languages.h"

#include "core/RecruitCaption.h"

namespace game {

void Languages::UpDate() const
{
    if ((checkParent && ShowsRecruitCountdown(textParent->Object())) || Values().gameLanguage == kNoLanguage) {
        return;
    }
    const bool isThai = Values().Language() == LanguageType::th;
    textParent->SetText(isThai ? translations.back() : translations.front());
    textParent->SetFont({isThai ? engine::Script::Thai : engine::Script::LatinCyrillic, engine::FontRole::Title});
}

} // namespace game
