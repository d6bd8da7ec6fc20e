#include "missions/LootHandOut.h"

#include "core/DefaultGameValues.h"
#include "core/effects/ItemBounceIn.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace game {

void SlideInLootPanel(engine::SceneObject& panel)
{
    engine::Tween(panel, 0.25f).MoveLocal({0, kLootPanelY, 0});
}

void FlyLootCard(engine::SceneObject& card, engine::SceneObject& stage, engine::ScrollView& row)
{
    constexpr engine::Vec3 kOverCrate{0, 150, 0};
    constexpr engine::Vec3 kHover{0, 300, 0};

    card.SetParent(stage);
    card.SetLocalPosition(kOverCrate);
    card.SetActive(true);

    engine::Tween flight(card, 0.25f);
    flight.MoveLocal(kHover).Scale(1.5f).Easing(engine::Ease::QuadOut).Pause(0.5f);
    flight.Then(0.15f).MoveLocal({0, kLootPanelY, 0}).Scale(0.5f).Easing(engine::Ease::QuadIn);
    flight.OnComplete([&card, &row] { LandLootCard(card, row); });
}

void LandLootCard(engine::SceneObject& card, engine::ScrollView& row)
{
    auto& bounce = card.Get<ItemBounceIn>();
    bounce.newParent = row.content->Object();
    bounce.SetEnabled(true);
    card.SetActive(true);
    engine::LayOutNow(row.Object());
    row.SetHorizontalPosition(1);
}

void CreditResources(int amount)
{
    DefaultGameValues& values = Values();
    values.resources = std::max(values.resources, std::min(values.resources + amount, values.resourcesMax));
}

} // namespace game
