/*
 * Steps a started game frame by frame and checks what its effects leave behind: the opacity of an
 * image, the scale of an object, the text of a label or the clip on the shared sound source.
 * Blinkers are added disabled and switched on once their fields are set, so that their first run
 * already uses them.
 */
#include "core/GetTextScript.h"
#include "core/SoundManager.h"
#include "core/StartedGame.h"
#include "core/effects/ColorBlinker.h"
#include "core/effects/Fader.h"
#include "core/effects/SizeBlinker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

using Effects = StartedGame;

TEST_F(Effects, AColorBlinkerCountsItsBlinksAndEndsOpaque)
{
    engine::SceneObject& object = AddObject();
    auto& blinker = object.AddDisabled<ColorBlinker>();
    blinker.objectImage = object.Add<engine::Image>();
    blinker.blinkTime = 0.2f;
    blinker.repeatBlink = 3;
    blinker.SetEnabled(true);
    int blinks = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const float before = blinker.objectImage->Alpha();
        Step();
        // A blink counts on the frame where the image loses opacity. A fade spread over several
        // frames would count more than once, so each blink has to drop in a single frame.
        blinks += blinker.objectImage->Alpha() < before ? 1 : 0;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_FALSE(blinker.IsEnabled());
    EXPECT_EQ(blinker.objectImage->Alpha(), 1);
}

TEST_F(Effects, APulseRestoresTheScaleButAnEnlargementStays)
{
    engine::SceneObject& object = AddObject();
    auto& blinker = object.AddDisabled<SizeBlinker>();
    blinker.scaleSize = 2;
    blinker.SetEnabled(true);
    Step(65);
    EXPECT_TRUE(blinker.IsEnabled() && object.LocalScale().x > 1);
    blinker.SetEnabled(false);
    Step();
    EXPECT_EQ(object.LocalScale().x, 1);

    // Without repeats the blinker switches itself off within ten frames and keeps the scale of 2;
    // the repeating one above still ran after 65.
    blinker.repeater = 0;
    blinker.SetEnabled(true);
    Step(10);
    EXPECT_FALSE(blinker.IsEnabled());
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(Effects, AFaderStartsOverWhenItIsShownAgain)
{
    engine::SceneObject& object = AddObject();
    const auto& image = object.Add<engine::Image>();
    object.Add<Fader>();
    Step(80);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.06f);
    object.SetActive(false);
    object.SetActive(true);
    // Being shown again resets the time: 59 + 45 = 104 frames are enough to switch the object off,
    // so with the first 80 still counted it would be gone before these 59 were over.
    Step(59);
    EXPECT_EQ(image.Alpha(), 1);
    Step(45);
    EXPECT_FALSE(object.IsSwitchedOn());
}

TEST_F(Effects, ACaptionFollowsTheLanguage)
{
    engine::SceneObject& object = AddObject();
    const auto& label = object.Add<engine::Label>();
    auto& caption = object.Add<GetTextScript>(Line::Day);
    EXPECT_EQ(label.Text(), "DAY@");
    // The number takes the place of the @, so DAY@ becomes DAY12 once UpDate has rebuilt the text.
    caption.numAfterTxt = 12;
    caption.tightLines = true;
    caption.UpDate();
    EXPECT_EQ(label.Text(), "DAY12");
    Values().ApplyLanguage(LanguageType::ru);
    EXPECT_FLOAT_EQ(label.LineSpacing(), -48);
    Values().ApplyLanguage(LanguageType::ja);
    EXPECT_EQ(label.GetFont().script, engine::Script::Japanese);
}

TEST_F(Effects, ARefusalIsHeardOnce)
{
    const engine::AudioSource& source = *SoundManager::Instance->sfxSource;
    RefuseNextPopUp();
    PlayPopUpSound();
    EXPECT_EQ(source.clip, ClipOf(Sound::Refusal));
    PlayPopUpSound();
    EXPECT_EQ(source.clip, ClipOf(Sound::Click));
}

// The base's pop-ups: a refusal cuts in, a click waits for silence.
TEST_F(Effects, AQuietPopUpClickLeavesAPlayingSoundAlone)
{
    const engine::AudioSource& source = *SoundManager::Instance->sfxSource;
    PlaySound(Sound::Payment);
    PlayQuietPopUpSound();
    EXPECT_EQ(source.clip, ClipOf(Sound::Payment));
    RefuseNextPopUp();
    PlayQuietPopUpSound();
    EXPECT_EQ(source.clip, ClipOf(Sound::Refusal));
}

} // namespace
} // namespace game
