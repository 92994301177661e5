/*
 * Runs a component's start-up as it wakes and logs a red line when that start-up reports failure.
 */
#include "game/core/BaseController.h"

#include "game/core/Log.h"

void BaseController::Awake() {
    if (!Do_Initialized()) Log::Show("BaseCharacterController Initialized error : ", Log::ColorType::Red);
}
