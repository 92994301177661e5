/*
 * Runs the logo's fade as a small state machine while the next scene loads in the background. Init
 * starts the load and the intro, then Update moves through Start, Check, Wait and Last, handling
 * one step per frame, with timer shared by the timed steps. At the end IntroEnd lets the loaded
 * scene take over. A tap can cut this short through LeaveFor, which changes scene itself.
 */
#include "game/ui/meta/UI_TitleScene.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/Managers.h"
#include "game/core/SceneManagerEx.h"

#include <algorithm>

namespace {

constexpr std::size_t kSceneBehindTheLogo = 1;  // the build's second scene: the lobby

// Clamping t matters because the timer can run past the step's length in its last frame: 1.02 of 1
// second would otherwise overshoot the target colour.
engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

void UI_TitleScene::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("inTime", inTime);
    fields.Read("waitTime", waitTime);
    fields.Read("EndTime", EndTime);
    fields.Read("mStartColor", mStartColor);
    fields.Read("mEndColor", mEndColor);
}

bool UI_TitleScene::Init() {
    if (!UI_Scene::Init()) return false;
    BindImage<Images>(false);
    // A load already under way with its intro running is kept, so a second one isn't started.
    if (!(async && isIntro)) {
        async = Managers::Scene().LoadSceneAsync(kSceneBehindTheLogo);
        IntroStart();
    }
    SetLogoColor(mEndColor);
    return true;
}

void UI_TitleScene::Update() {
    if (!async || !isIntro) return;
    switch (mStep) {
        case Step::Start:
            if (timer < inTime) {
                timer += engine::Time::deltaTime();
                // The logo goes from mEndColor to mStartColor here. With the default colours and
                // inTime 1, a timer of 0.25 gives an alpha of 0.25.
                SetLogoColor(Blend(mEndColor, mStartColor, timer / inTime));
                break;
            }
            timer = 0;
            SetLogoColor(mStartColor);
            mStep = Step::Check;
            break;
        case Step::Check:
            // The logo stays fully shown until the load is at least 0.9 along but not yet done;
            // however long that takes, the fade-out doesn't begin earlier.
            if (!async->isDone() && async->progress() >= 0.9f) {
                mStep = Step::Wait;
                timer = 0;
            }
            break;
        case Step::Wait:
            if (StepDone(waitTime)) mStep = Step::Last;
            break;
        case Step::Last:
            // The timer enters at 0 because StepDone reset it. An EndTime of 0 skips the fade and
            // ends the intro in this same frame.
            if (timer < EndTime) {
                timer += engine::Time::deltaTime();
                SetLogoColor(Blend(mStartColor, mEndColor, timer / EndTime));
                break;
            }
            timer = 0;
            SetLogoColor(mEndColor);
            IntroEnd();
            mStep = Step::End;
            break;
        case Step::End:
            break;
    }
}

bool UI_TitleScene::StepDone(float length) {
    timer += engine::Time::deltaTime();
    if (timer < length) return false;
    timer = 0;
    return true;
}

void UI_TitleScene::IntroEnd() {
    if (async) async->AllowSceneActivation();
}

void UI_TitleScene::OnClickBG() { LeaveFor(EnumTypes::SceneType::LobbyScene); }

void UI_TitleScene::OnClickJumpMode() { LeaveFor(EnumTypes::SceneType::JumpMapScene); }

void UI_TitleScene::LeaveFor(EnumTypes::SceneType scene) {
    // Taps count only after ReadyToStart, and not once the intro has ended or a scene was already
    // chosen, so only one departure happens.
    if (!_isLoaded || mStep == Step::End) return;
    // The scene change cancels the load behind the logo.
    Managers::Scene().ChangeScene(scene);
    // End also stops Update from reaching IntroEnd, which would activate the background scene
    // after another was chosen.
    mStep = Step::End;
}

void UI_TitleScene::OnClickMessage(std::string_view message) {
    if (message == "OnClickBG") OnClickBG();
    else if (message == "OnClickJumpMode") OnClickJumpMode();
}

void UI_TitleScene::SetLogoColor(const engine::Color& color) {
    if (engine::Image* logo = GetImage(Images::LogoImage)) logo->color = color;
}
