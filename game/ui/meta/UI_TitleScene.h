#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "game/core/BackgroundSceneLoad.h"
#include "game/ui/UI_Scene.h"

#include <memory>
#include <string_view>

// The title: the logo fades in while the lobby loads behind it, waits, fades out, and the lobby
// takes over. Once the title scene says it may be left (ReadyToStart, a frame after it opens),
// a tap anywhere goes to the lobby at once and the jump-mode button to the jump map; either
// cancels the load behind the logo.
class UI_TitleScene final : public UI_Scene, public engine::ClickReceiver {
public:
    enum class Step { Start = 0, Check = 1, Wait = 2, Last = 3, End = 4 };
    UI_ENUM(Images, LogoImage);
    UI_ENUM(Buttons, BasicModeButton);
    UI_ENUM(Texts, StartText);

    bool _isLoaded = false;
    float timer = 0;
    float inTime = 1;
    float waitTime = 0.5f;
    float EndTime = 0.5f;
    std::shared_ptr<BackgroundSceneLoad> async;
    bool isIntro = false;
    engine::Color mStartColor{1, 1, 1, 1};
    engine::Color mEndColor{1, 1, 1, 0};
    Step mStep = Step::Start;

    bool Init() override;
    void Update() override;
    void IntroStart() { isIntro = true; }
    void IntroEnd();
    void ReadyToStart() { _isLoaded = true; }
    void OnClickBG();
    void OnClickJumpMode();

    // Wired in the template: "OnClickBG", "OnClickJumpMode".
    void OnClickMessage(std::string_view message) override;
    // inTime, waitTime, EndTime (seconds), mStartColor, mEndColor
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void SetLogoColor(const engine::Color& color);
    // Counts the step's time up to `length`; true (and the timer back at 0) once it is reached.
    bool StepDone(float length);
    void LeaveFor(EnumTypes::SceneType scene);
};
