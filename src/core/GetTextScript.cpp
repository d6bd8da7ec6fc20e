/*
 * Restyles the label for the current language before filling in its line, unless the countdown
 * owns it or no language is set.
 */
#include "core/GetTextScript.h"

#include "core/Fonts.h"
#include "core/RecruitCaption.h"
#include "core/Text.h"

namespace game {

void GetTextScript::UpDate() const
{
    constexpr float kTightening = 1.6f;

    if ((checkParent && ShowsRecruitCountdown(Object())) || Values().gameLanguage == kNoLanguage) {
        return;
    }
    auto& label = Object().Get<engine::Label>();
    if (isTitle) {
        StyleAsTitle(label, Values().Language());
    } else {
        StyleAsBody(label, Values().Language(), winState ? engine::FontMaterial::Celebratory : BodyMaterial(outline));
    }
    label.SetText(numAfterTxt == 0 ? LineText(lineNum) : LineText(lineNum, numAfterTxt));
    // Styling has just reset the spacing, so repeated calls do not compound: a title's -50 becomes
    // -80 each time.
    if (tightLines) {
        label.SetLineSpacing(label.LineSpacing() * kTightening);
    }
}

} // namespace game
