#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Playhead.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonAnimation;
class SpriteRenderer;

// Runs an animator controller (Animators/<name>.json, see AnimatorController.h) on its
// object: parameters set by game code, the current state and its normalised time, the
// transitions, the state behaviours, and the frame clips shown on a SpriteRenderer.
//
// It works in LateUpdate, after the frame's Update and coroutines, so a trigger set anywhere
// in the frame is seen in the same frame. A state's first frame (after a transition, Play,
// Rebind or the start) enters it at normalised time 0; each later frame moves it on by the
// scaled frame time times its speed. Then the transitions are tried. Enabling the animator
// starts it again from its initial state.
//
// Parameters are named by their hash (StringToHash, the same hash as the states') or by name;
// one the controller does not have is reported.
class Animator final : public Component {
public:
    // Loads the controller (kept and shared) and starts from its initial state. A missing or
    // bad file is reported; the animator then does nothing.
    void SetController(std::string resourcePath);
    const AnimatorController* controller() const { return m_controller.get(); }

    void SetTrigger(std::int32_t id);
    void SetTrigger(std::string_view name);
    void SetFloat(std::int32_t id, float value);
    void SetFloat(std::string_view name, float value);

    // Goes to the state from its start (leaving the current one); entered on the next LateUpdate.
    void Play(std::string_view stateName);
    // Back to the initial state with every parameter as it started, as if just created.
    void Rebind();

    // The current state (layer 0). Before the first frame, the initial state at 0.
    AnimatorStateInfo currentState() const;

    // Field: "controller" (resource path).
    void ReadFields(const TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    const AnimatorState& state() const { return m_controller->states[m_state]; }
    int Parameter(std::int32_t hash, AnimatorParameter::Type type, std::string_view name) const;
    float Speed(const AnimatorState& s) const;
    float Length(int state) const;

    void Enter(int state);
    void Exit();
    void Advance(float deltaTime);
    const AnimatorTransition* TakeTransition();
    // Calls the behaviours of the current state until one of them moves the animator elsewhere.
    void Notify(void (StateBehaviour::*message)(Animator&, const AnimatorStateInfo&));
    void ShowFrame();
    void SendEvent(const Event& event);
    void Report(std::string_view problem) const;

    std::string m_controllerPath;
    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> m_behaviours;  // per state
    mutable std::vector<float> m_lengths;  // per state, measured on first use; < 0: not yet
    std::vector<float> m_values;            // per parameter; a trigger is 1 while set
    int m_state = 0;
    bool m_entered = false;
    float m_normalizedTime = 0;
    unsigned m_generation = 0;  // counts state changes, so a callback's change is noticed
    Playhead m_clip;
    int m_shownFrame = -1;
    mutable Weak<SkeletonAnimation> m_skeleton;
    Weak<SpriteRenderer> m_renderer;
};

}  // namespace engine
