/*
 * Sets position and scale afresh at each activation, and hides the attached object on closing.
 */
#include "core/effects/PopUpAnime.h"

namespace game {

void PopUpAnime::OnActivate()
{
    Object().SetLocalPosition({posX, posY, 0});
    Object().SetLocalScale(1);
}

void PopUpAnime::OnDeactivate()
{
    if (specialActivate) {
        specialActivate->SetActive(false);
    }
}

} // namespace game
