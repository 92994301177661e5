/*
 * Recomputes Activate on each update and shows the no-internet image whenever it is false.
 */
#include "game/ui/meta/InternetCheck.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/NetworkManager.h"

void InternetCheck::ReadFields(const engine::TemplateFields& fields) { fields.Read("NoInternetImage", NoInternetImage); }

void InternetCheck::CheckInternetConnection() {
    // The order matters: adverts are asked about only when the network is reachable, and the
    // screen's condition comes last. A condition that is not set counts as yes.
    if (!NetworkManager::InternetReachable() || !AdsManager::Instance()->CanShowRewardAd()) return SetActivate(false);
    SetActivate(!ConditionalStatement || ConditionalStatement());
}

void InternetCheck::SetActivate(bool activate) {
    if (engine::GameObject* image = NoInternetImage.get()) image->SetActive(!activate);
    Activate = activate;
}
