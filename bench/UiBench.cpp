// Cost of the UI of a frame with a HUD-sized canvas (about thirty widgets: panels, bars,
// seven buttons with labels, two cooldown dials, a popup above): headless, with a tap on a
// button each frame through the event system; and the UI's share of a drawn frame (layout,
// labels and the draw list, without the device's rasterising).
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace engine;

// Adds a child of the given parent with a RectTransform. Both anchors are the same point, so the
// size is the widget's own size and does not depend on the parent's; the position is an offset
// from that anchor. The object is returned so that callers can add components or nest further
// widgets.
GameObject& Widget(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = parent.world().CreateObject(std::move(name), &parent.transform);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

// Adds a text that covers its parent. Widget first gives it a point anchor and no size; the
// anchors are then spread from corner to corner, and with a size delta of zero the label's
// rectangle is the parent's.
Text& Label(GameObject& parent, std::string text, float size) {
    GameObject& object = Widget(parent, "Label", {0.5f, 0.5f}, {}, {});
    auto& rect = *object.GetComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    // The label lies over its button, so it is taken out of the pointer's targets and leaves the
    // tap to the button.
    label.raycastTarget = false;
    return label;
}

void BuildHud(Engine& engine) {
    World& world = engine.world();
    GameObject& hud = world.CreateObject("UI_GameScene");
    hud.AddComponent<Canvas>();
    GameObject& top = Widget(hud, "TopPanel", {0.5f, 1}, {0, -70}, {720, 140});
    top.AddComponent<Image>().color = {0, 0, 0, 0.5f};
    Label(Widget(top, "StageText", {0, 0.5f}, {150, 0}, {260, 60}), "Tutorial - 1", 36);
    Label(Widget(top, "GoldText", {1, 0.5f}, {-120, 0}, {200, 60}), "1,250", 36);
    GameObject& hp = Widget(hud, "HpBar", {0.5f, 1}, {0, -190}, {600, 40});
    hp.AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
    // The fill is 590 x 30 inside a bar of 600 x 40, which leaves a rim of 5 on every side.
    auto& fill = Widget(hp, "HpBarImage", {0.5f, 0.5f}, {}, {590, 30}).AddComponent<Image>();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.6f;
    Label(Widget(hp, "HpBarText", {0.5f, 0.5f}, {}, {200, 30}), "62", 26);
    Widget(hud, "ExpBarImage", {0.5f, 1}, {0, -230}, {600, 12}).AddComponent<Image>();
    Label(Widget(hud, "ExpBarText", {0.5f, 1}, {0, -260}, {200, 40}), "Lv. 3", 28);
    const char* buttons[] = {"JumpButton", "AttackButton", "HomeButton", "ArriveButton", "SettingButton"};
    // The offsets run -280, -140, 0, 140, 280 from the middle; with buttons 120 wide the gaps are
    // 20. BM_UiFrame taps the first one at a position worked out by hand, so moving it here means
    // changing the point there too.
    for (int i = 0; i < 5; ++i) {
        GameObject& button =
            Widget(hud, buttons[i], {0.5f, 0}, {-280.0f + 140 * static_cast<float>(i), 120}, {120, 120});
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        Label(button, buttons[i], 20);
    }
    // Counts from 1 because the number goes into the widgets' names; the two buttons sit at
    // heights 420 and 580.
    for (int i = 1; i <= 2; ++i) {
        GameObject& skill =
            Widget(hud, "Skill" + std::to_string(i), {1, 0}, {-90, 260.0f + 160 * static_cast<float>(i)}, {140, 140});
        skill.AddComponent<Image>();
        skill.AddComponent<Button>();
        Widget(skill, "Skill_Icon_" + std::to_string(i), {0.5f, 0.5f}, {}, {120, 120}).AddComponent<Image>();
        // Made after the icon and larger than it, 140 against 120, so the dial covers the whole
        // button.
        auto& dial = Widget(skill, "Skill" + std::to_string(i) + "_FillImage", {0.5f, 0.5f}, {}, {140, 140})
                         .AddComponent<Image>();
        dial.type = ImageType::Filled;
        dial.fillAmount = 0.35f;
        Label(skill, "2.8", 40);
    }
    // Covers the full 720 x 1280 and with it the buttons, so it must not take part in raycasts or
    // the tap would end here.
    GameObject& blood = Widget(hud, "BloodScreen", {0.5f, 0.5f}, {}, {720, 1280});
    blood.AddComponent<Image>().color = {1, 0, 0, 0};
    blood.GetComponent<Image>()->raycastTarget = false;
    GameObject& fade = Widget(hud, "FadeImage", {0.5f, 0.5f}, {}, {720, 1280});
    // This image covers the buttons as well; here the group lets the pointer through, while the
    // image's own flag is left as it is.
    fade.AddComponent<CanvasGroup>().blocksRaycasts = false;
    fade.AddComponent<Image>().color = {0, 0, 0, 1};

    GameObject& popup = world.CreateObject("UI_SettingPopup");
    popup.AddComponent<Canvas>().sortingOrder = 20;
    // Placed 400 from the centre, away from the row of buttons, so that the popup's higher canvas
    // does not cover the one that is tapped.
    GameObject& panel = Widget(popup, "Panel", {0.5f, 0.5f}, {0, 400}, {500, 160});
    panel.AddComponent<Image>();
    Label(panel, "Settings", 34);
}

// Both variants build the same HUD; the flag picks what is timed, a whole headless frame with a
// tap or the gathering of the draw list alone.
void BM_UiFrame(benchmark::State& state, bool drawn) {
    const auto root = std::filesystem::temp_directory_path() / "gatebound-ui-bench";
    std::filesystem::create_directories(root);
    {
        Engine engine(EngineOptions{.contentRoot = root, .dataDirectory = root, .seed = 1, .terminalLog = false});
        BuildHud(engine);
        const ScreenLayout phone(1080, 1920);
        // Untimed: the components get their Start in these frames, and the Gather after them keeps
        // the work of a first pass at the phone's size out of the measurement.
        engine.RunFrames(3);
        engine.renderer().Gather(phone);
        // The button is anchored at the bottom middle with offset (-280, 120). In a window of 720
        // x 1280 whose y runs down from the top that is x = 360 - 280 = 80 and y = 1280 - 120 =
        // 1160.
        const Vec2 jump{360 - 280, 1280 - 120};  // the jump button, in the headless window
        for (auto _ : state) {
            if (drawn) {
                engine.renderer().Gather(phone);
            } else {
                // Press and release are both handed in before the frame, so one RunFrame handles
                // the complete tap and no press is carried into the next iteration.
                engine.input().Pointer(PointerInput::Phase::Down, 0, jump);
                engine.input().Pointer(PointerInput::Phase::Up, 0, jump);
                engine.RunFrame(1.0 / 60.0);
            }
        }
        state.counters["drawn vertices"] = static_cast<double>(engine.renderer().frame().vertices().size());
    }
    // The engine's block has ended by now, so the directory goes only after the engine that was
    // given it.
    std::filesystem::remove_all(root);
}

BENCHMARK_CAPTURE(BM_UiFrame, headless_with_a_tap, false);
BENCHMARK_CAPTURE(BM_UiFrame, drawn_ui_pass, true);

}  // namespace
