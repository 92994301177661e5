/*
 * Subscribes to the animation handler on the same object and destroys that object when the handler
 * reports the finish.
 */
#include "game/character/AnimationFinishDestroy.h"

#include "engine/core/World.h"
#include "game/character/AnimationEventHandler.h"

void AnimationFinishDestroy::Start() {
    if (auto* handler = GetComponent<AnimationEventHandler>())
        handler->OnFinish.Add(*this, [this] { gameObject().world().Destroy(gameObject()); });
}
