/*
 * Shows the ready pose on enabling, then counts, plays and pays the opening in one call. Episode 0
 * selects the tutorial animation and its fixed gold. Unlike the urn, the box stays: the skeleton's
 * "end" event only moves it to its final pose.
 */
#include "game/loot/TreasureBox.h"

#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/data/Database.h"
#include "game/loot/LootRewards.h"
#include "game/progress/GameManager.h"

void TreasureBox::OnEnable() {
    OpeningBox::OnEnable();
    PlayOnce(idle_AnimationName);
}

void TreasureBox::OpenTreasureBox() {
    LootRewards::Count(&PlayerData::Achievements::OpenTreasureCount);
    _isCollision = true;
    Managers::Sound().Play(EnumTypes::Sound::Effect, "보물상자효과음");
    if (Managers::Game().CurrentEpisode() != 0) {
        PlayOnce(open_AnimationName);
        LootRewards::AddGold(Database::Instance()->GameData.TreasureBoxGold);
    } else {
        PlayOnce(open_tutorial_AnimationName);
        LootRewards::AddGold(kTutorialGold);
    }
    ShowEffect();
}

void TreasureBox::HandleSpineAnimationEvent(const engine::Event& e) {
    if (e.name.find("end") != std::string::npos) PlayOnce(end_AnimationName);
}
