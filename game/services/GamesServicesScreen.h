#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/platform/services/LocalGamesServices.h"
#include "engine/ui/Button.h"

// The local games service's own screens, drawn over everything: the achievements list, locked
// and unlocked with their titles, and the stage leaderboard with the player's best. A row is
// a copy of the template "Platform/GamesServicesRow" under the object "Panel/Rows"; its
// "Unlocked" or "Locked" icon shows. The close button sends "Close". One is open at a time:
// opening a screen replaces the one shown.
class GamesServicesScreen final : public engine::Component, public engine::ClickReceiver {
public:
    static void Open(const engine::LocalGamesServices& service, engine::LocalGamesServices::Screen screen);

    void OnClickMessage(std::string_view message) override;

private:
    void Fill(const engine::LocalGamesServices& service, engine::LocalGamesServices::Screen screen);
    void AddRow(int index, const std::string& title, const std::string& detail, bool unlocked);

    static inline engine::Weak<GamesServicesScreen> s_open;
};
