/*
 * Turns the messages of the two advert buttons into calls to AdsManager and counts the rewards
 * that come back, rewriting the status line after each.
 */
#include "game/showcase/AdsShowcase.h"

#include "engine/content/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"

#include <string>

void AdsShowcase::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_status", _status);
}

void AdsShowcase::Start() {
    // The result is dropped: the call asks for the manager at scene start instead of at the first
    // click.
    AdsManager::Instance();
    ShowStatus();
}

void AdsShowcase::OnClickMessage(std::string_view message) {
    AdsManager& ads = *AdsManager::Instance();
    if (message == "ShowInterstitial") ads.ShowInterstitialAd();
    if (message == "ShowReward")
        ads.ShowRewardAd(*this, [this] {
            ++m_rewards;
            ShowStatus();
        });
}

void AdsShowcase::ShowStatus() {
    if (_status) _status->text = "Rewards given: " + std::to_string(m_rewards);
}
