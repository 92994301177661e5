/*
 * Moves one controller through its states, once per LateUpdate: a new state is entered, an entered
 * one is advanced, then at most one transition is taken. SetController builds the lists that run
 * parallel to the controller's states and parameters, and Rebind puts the run-time values back to
 * their start. Game code changes only parameter values or, through Play, the state to enter next.
 * Behaviours and event receivers may call back into the animator while it is working, so Enter,
 * Play and Rebind raise m_generation, and the loops that make such calls stop once the number
 * differs from the one they noted.
 */
#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/StringHash.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

namespace {
// In seconds. Advance divides by a state's length, so a state without a clip or measurable motion
// still needs one above zero. At speed 1 such a state's normalised time equals the seconds spent
// in it.
constexpr float kLengthWithoutMotion = 1;
}  // namespace

// Behaviours are created anew for this animator, while the controller itself is shared. The outer
// vector gets an entry for each state, even one without behaviours, because Notify indexes it by
// state; a name for which Create gives null is left out.
void Animator::SetController(std::string resourcePath) {
    m_controllerPath = std::move(resourcePath);
    AnimationAssets& assets = Engine::Current().animations();
    m_controller = assets.Controller(m_controllerPath);
    m_behaviours.clear();
    m_lengths.clear();
    if (m_controller) {
        for (const AnimatorState& s : m_controller->states) {
            auto& made = m_behaviours.emplace_back();
            for (const std::string& name : s.behaviours)
                if (auto behaviour = assets.behaviours().Create(name)) made.push_back(std::move(behaviour));
        }
        // -1 marks a length as not yet measured; Length fills it in when it is first asked for.
        m_lengths.assign(m_controller->states.size(), -1);
    }
    Rebind();
}

void Animator::SetTrigger(std::int32_t id) {
    if (const int p = Parameter(id, AnimatorParameter::Type::Trigger, {}); p >= 0) m_values[p] = 1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int p = Parameter(StringToHash(name), AnimatorParameter::Type::Trigger, name); p >= 0) m_values[p] = 1;
}

void Animator::SetFloat(std::int32_t id, float value) {
    if (const int p = Parameter(id, AnimatorParameter::Type::Float, {}); p >= 0) m_values[p] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int p = Parameter(StringToHash(name), AnimatorParameter::Type::Float, name); p >= 0) m_values[p] = value;
}

// An unknown name is reported and leaves the current state running. OnStateExit is sent only if
// the state was really entered, so a second Play before the next LateUpdate just replaces the
// target.
void Animator::Play(std::string_view stateName) {
    if (!m_controller) return;
    const int target = m_controller->FindState(StringToHash(stateName));
    if (target < 0) return Report("no state named '" + std::string(stateName) + "'");
    if (m_entered) Exit();
    m_state = target;
    m_entered = false;
    m_normalizedTime = 0;
    ++m_generation;
}

// Drops the current state without sending OnStateExit. The generation rises even without a
// controller, and a callback loop that is under way stops.
void Animator::Rebind() {
    ++m_generation;
    m_entered = false;
    m_normalizedTime = 0;
    if (!m_controller) return;
    m_state = m_controller->initialState;
    m_values.clear();
    for (const AnimatorParameter& p : m_controller->parameters) m_values.push_back(p.initialValue);
}

AnimatorStateInfo Animator::currentState() const {
    if (!m_controller) return {};
    const AnimatorState& s = state();
    return {s.name, s.hash, s.motion, Length(m_state), Speed(s), s.loop, m_normalizedTime};
}

void Animator::ReadFields(const TemplateFields& fields) { fields.Read("controller", m_controllerPath); }

// Loads the path read by ReadFields, unless SetController has already supplied a controller.
void Animator::Awake() {
    if (!m_controllerPath.empty() && !m_controller) SetController(m_controllerPath);
}

void Animator::OnEnable() { Rebind(); }

void Animator::LateUpdate() {
    if (!m_controller) return;
    if (!m_entered)
        Enter(m_state);
    else
        Advance(Time::deltaTime());
    if (!m_entered) return;  // moved elsewhere by a behaviour or an event: that state begins next frame
    // Tried on the frame of entry too, at normalised time 0. The state entered here is not
    // advanced or tested for transitions until the next LateUpdate.
    if (const AnimatorTransition* t = TakeTransition()) {
        Exit();
        Enter(t->to);
    }
}

// The parameter's index, valid for m_values as well, or -1. A parameter of the other type counts
// as not found. Calls by hash pass an empty name, so the report then shows the hash. Without a
// controller it returns -1 silently.
int Animator::Parameter(std::int32_t hash, AnimatorParameter::Type type, std::string_view name) const {
    if (!m_controller) return -1;
    const int index = m_controller->FindParameter(hash);
    if (index >= 0 && m_controller->parameters[index].type == type) return index;
    const std::string kind = type == AnimatorParameter::Type::Trigger ? "trigger" : "float";
    Report("no " + kind + (name.empty() ? " with hash " + std::to_string(hash) : " named '" + std::string(name) + "'"));
    return -1;
}

// The state's own speed times its parameter's present value: speed 2 with a parameter at 1.5 gives
// 3. Read on each call, so a SetFloat takes effect in the middle of a state.
float Animator::Speed(const AnimatorState& s) const {
    return s.speed * (s.speedParameter >= 0 ? m_values[s.speedParameter] : 1);
}

// Seconds at speed 1. The reference writes straight into the cache, and the fallback is stored
// before the skeleton is searched, so a missing animation is reported once per state and not on
// every frame.
float Animator::Length(int index) const {
    float& length = m_lengths[index];
    if (length >= 0) return length;
    const AnimatorState& s = m_controller->states[index];
    length = kLengthWithoutMotion;
    if (s.clip) {
        length = s.clip->length();
    } else if (!s.motion.empty()) {
        if (!m_skeleton) m_skeleton = gameObject().GetComponentInChildren<SkeletonAnimation>(true);
        const AnimationData* motion = m_skeleton ? m_skeleton->FindAnimation(s.motion) : nullptr;
        if (motion && motion->duration > 0)
            length = motion->duration;
        else
            Report("state '" + s.name + "' stands for the animation '" + s.motion + "', which " +
                   (m_skeleton ? m_skeleton->skeletonDataPath() + " does not have (or has no length)"
                               : std::string("no skeleton on the object or its children has")) +
                   "; it lasts 1 s");
    }
    return length;
}

void Animator::Enter(int index) {
    m_state = index;
    // Set before the behaviours are told: a Play from OnStateEnter then sends the matching
    // OnStateExit, and the false it leaves in m_entered is not overwritten here.
    m_entered = true;
    m_normalizedTime = 0;
    ++m_generation;
    if (const auto& clip = state().clip) {
        m_clip = Playhead(clip->length(), state().loop);
        // No frame has this index, so ShowFrame writes the sprite even if the previous state ended
        // on the same frame number.
        m_shownFrame = -1;
        if (!m_renderer) m_renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
        if (!m_renderer) Report("state '" + state().name + "' shows a frame clip, but there is no SpriteRenderer");
        ShowFrame();
    }
    Notify(&StateBehaviour::OnStateEnter);
}

// The behaviours are told first, while currentState still describes the state being left.
void Animator::Exit() {
    Notify(&StateBehaviour::OnStateExit);
    m_entered = false;
}

void Animator::Advance(float deltaTime) {
    const AnimatorState& s = state();
    const float delta = deltaTime * Speed(s);
    // With 0.1 s at speed 2 in a state of 0.5 s this adds 0.4. The value is not wrapped for
    // looping states, so an exitTime of 2 means two full rounds.
    m_normalizedTime += delta / Length(m_state);
    if (s.clip) {
        const unsigned generation = m_generation;
        m_clip.Advance(
            delta, s.clip->events,
            [&](const Event& e) {
                SendEvent(e);
                return generation == m_generation;
            },
            [] { return true; });
        // A receiver has moved the animator elsewhere, so neither the frame nor OnStateUpdate of
        // the old state may follow.
        if (generation != m_generation) return;
        ShowFrame();
    }
    Notify(&StateBehaviour::OnStateUpdate);
}

// Only the trigger of the transition taken is cleared. With a trigger and an exitTime of 0.8, a
// trigger set at 0.3 stays set and the transition is taken once 0.8 is reached.
const AnimatorTransition* Animator::TakeTransition() {
    for (const auto* list : {&m_controller->anyState, &state().transitions})
        for (const AnimatorTransition& t : *list) {
            const bool triggered = t.trigger < 0 || m_values[t.trigger] != 0;
            const bool timeUp = !t.exitTime || m_normalizedTime >= *t.exitTime;
            if (!triggered || !timeUp) continue;
            if (t.trigger >= 0) m_values[t.trigger] = 0;
            return &t;
        }
    return nullptr;
}

// The info is taken once, so the behaviours called here are given the same values even if one of
// them changes a speed parameter.
void Animator::Notify(void (StateBehaviour::*message)(Animator&, const AnimatorStateInfo&)) {
    const unsigned generation = m_generation;
    const AnimatorStateInfo info = currentState();
    for (const auto& behaviour : m_behaviours[m_state]) {
        ((*behaviour).*message)(*this, info);
        if (generation != m_generation) return;
    }
}

void Animator::ShowFrame() {
    const FrameClip& clip = *state().clip;
    // Clamped because the clip's end lies one past the last frame: two frames at 12 per second end
    // at 2/12 s, which gives index 2 and must show frame 1.
    const int frame = std::min(static_cast<int>(m_clip.time() * clip.frameRate), static_cast<int>(clip.frames.size()) - 1);
    if (frame == m_shownFrame || !m_renderer) return;
    m_renderer->sprite = clip.frames[frame].sprite;
    m_shownFrame = frame;
}

// AnimationEventReceiver is not a Component, so dynamic_cast looks for it as a further base of
// each live component. The size is read again on every pass.
void Animator::SendEvent(const Event& event) {
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i)  // a receiver may add components
        if (components[i]->IsAlive())
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get())) receiver->OnAnimationEvent(event);
}

void Animator::Report(std::string_view problem) const {
    Engine::Current().logger().Error(m_controllerPath + " on '" + gameObject().name + "': " + std::string(problem));
}

}  // namespace engine
