/*
 * Draws the local games service's achievements or leaderboards as a panel of rows, read from the
 * service once, at opening. Open removes the screen already up, instantiates the template and
 * hands the service to Fill, which writes the heading and summary and calls AddRow per entry.
 * Later changes in the service show only when the screen is opened again. The widgets are found by
 * their path in the template, and a missing one is skipped without an error.
 */
#include "game/services/GamesServicesScreen.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/ResourceManager.h"

#include <string>

namespace {

using Screen = engine::LocalGamesServices::Screen;

// The step between rows, in the template's layout units; AddRow multiplies it by the row's index.
constexpr float kRowHeight = 46;

// Does nothing when the path or its Text component is missing, so a template may leave a label
// out.
void SetText(engine::Transform& root, std::string_view path, const std::string& text) {
    if (engine::Transform* found = root.Find(path))
        if (auto* label = found->gameObject().GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

// The old screen goes before the new one is made, so a template that yields no object leaves no
// screen. The Close button does not clear s_open; this test relies on the Weak reference being
// empty once its object is gone.
void GamesServicesScreen::Open(const engine::LocalGamesServices& service, Screen screen) {
    if (s_open) engine::Engine::Current().world().Destroy(s_open->gameObject());
    engine::GameObject* object = Managers::Resource().Instantiate("UI/Platform/UI_GamesServicesScreen");
    if (!object) return;
    s_open = object->GetComponent<GamesServicesScreen>();
    if (s_open) s_open->Fill(service, screen);
}

void GamesServicesScreen::Fill(const engine::LocalGamesServices& service, Screen screen) {
    const bool achievements = screen == Screen::Achievements;
    int unlocked = 0;
    if (achievements) {
        // Counted in a pass of its own because the summary is written before the rows: 3 unlocked
        // of 10 gives "3 / 10 unlocked".
        for (const auto& entry : service.achievements()) unlocked += service.IsUnlocked(entry.id) ? 1 : 0;
        SetText(transform(), "Panel/Heading", "업적 · Achievements");
        SetText(transform(), "Panel/Summary", std::to_string(unlocked) + " / " +
                                                  std::to_string(service.achievements().size()) + " unlocked");
        int index = 0;
        for (const auto& entry : service.achievements()) {
            const bool done = service.IsUnlocked(entry.id);
            AddRow(index++, entry.title, done ? "Unlocked" : "Locked", done);
        }
        return;
    }
    SetText(transform(), "Panel/Heading", "리더보드 · Leaderboard");
    SetText(transform(), "Panel/Summary", "Your best");
    int index = 0;
    for (const auto& board : service.leaderboards()) {
        // An optional, so a stored score of 0 reads "Stage 0" and only a board without a score
        // reads "No score yet".
        const auto best = service.BestScore(board.id);
        AddRow(index++, board.title, best ? "Stage " + std::to_string(*best) : "No score yet", best.has_value());
    }
}

void GamesServicesScreen::AddRow(int index, const std::string& title, const std::string& detail, bool unlocked) {
    engine::Transform* rows = transform().Find("Panel/Rows");
    if (!rows) return;
    engine::GameObject* row = Managers::Resource().Instantiate("UI/Platform/GamesServicesRow", rows);
    if (!row) return;
    // Rows are placed by hand, from index 0 at y 0: index 2 sits at -92.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {0, -kRowHeight * static_cast<float>(index)};
    SetText(row->transform, "Title", title);
    SetText(row->transform, "Detail", detail);
    // Both icons are set each time, so the row does not depend on which one the template leaves
    // active.
    if (engine::Transform* icon = row->transform.Find("Unlocked")) icon->gameObject().SetActive(unlocked);
    if (engine::Transform* icon = row->transform.Find("Locked")) icon->gameObject().SetActive(!unlocked);
}

void GamesServicesScreen::OnClickMessage(std::string_view message) {
    if (message == "Close") engine::Engine::Current().world().Destroy(gameObject());
}
