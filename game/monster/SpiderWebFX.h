#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <string_view>

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimationEventHandler;
class CharacterController;

// The web a caught hero is wrapped in. While it holds, the hero is hidden under it (no skeleton,
// no HP bar, no dust) and the hero's SpiderWebGrab flag is up, so that no spider attacks and no
// egg catches again. The hero's first or second ground attack tears it: the hero shows again and
// the web plays its closing animation, then goes. A web that goes while it still holds (its room
// left, the scene ended) lets go of the hero as it goes.
class SpiderWebFX final : public engine::Component {
public:
    static constexpr std::string_view PATH = "Effect/SpiderWebFX";
    static constexpr std::string_view TRIGGER_CLOSE = "triggerClose";
    // The web sits this far below the hero's position.
    static constexpr float HERO_OFFSET_Y = -0.2f;

    // The hero, if there is one (none in a room looked at outside the game, or once the whole
    // world is torn down).
    static CharacterController* Hero();
    // Whether a web holds the hero now.
    static bool IsHolding(const CharacterController* hero);
    // Catches the hero in a new web, made in the room that holds `room`.
    static void Hold(CharacterController& hero, engine::Transform& room);

    bool IsTriggerClose() const { return m_IsTriggerClose; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void OnEnterGroundAttack();
    void OnFinish();

private:
    void Unsubscribe();
    // Gives the hero back its looks and its freedom.
    void Release();

    engine::Weak<engine::Animator> m_Animator;
    engine::Weak<AnimationEventHandler> m_AnimationEventHandler;
    bool m_IsTriggerClose = false;
};
