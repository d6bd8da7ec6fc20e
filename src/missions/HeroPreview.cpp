/*
 * Puts up a hero's model with his class colours and takes it down again. The model from ShowFigure
 * is the one GetChildWithName searches, so a figure must be standing before parts are asked for.
 */
#include "missions/HeroPreview.h"

#include "core/PlayerSquad.h"
#include "engine/render/Model.h"
#include "engine/ui/Image.h"
#include "missions/SquadSetup.h"

namespace game {

void HeroPreview::ShowFigure(const SquadHero& hero)
{
    _heroColor->SetColor(Squad().heroColors.at(hero.classType));
    _heroSprite->SetSprite(Squad().heroSprites.at(hero.classType));
    heroModel = SquadSetup::Instance->PreviewModel(hero).Copy(modelStand);
    heroModel->SetActive(true);
}

void HeroPreview::ClearFigure()
{
    _heroColor->SetColor(defaultColor);
    _heroSprite->SetSprite({});
    // The member is emptied before the model goes, so a second call finds nothing to destroy.
    if (const auto model = std::exchange(heroModel, nullptr)) {
        model->SetActive(false);
        model->Destroy();
    }
}

engine::Ref<engine::SceneObject> HeroPreview::GetChildWithName(std::string_view partName,
                                                               const engine::Material& skin) const
{
    // The parts are already children of the model, so dressing means showing one, not creating it.
    const engine::Ref<engine::SceneObject> part = heroModel->FindChild(partName);
    if (part) {
        engine::PaintModel(*part, skin);
        part->SetActive(true);
    }
    return part;
}

} // namespace game
