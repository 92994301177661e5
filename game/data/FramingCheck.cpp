/*
 * Measures whether a room's camera limits keep the hero's feet above the HUD buttons. Read takes
 * the view's half height and the camera's offset from the scene and the buttons' top edge from a
 * temporary HUD copy, and turns them into a clearance in world units. Check then goes through the
 * points that Footholds collects along the gate path and keeps the one shown lowest.
 */
#include "game/data/FramingCheck.h"

#include "engine/Engine.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/render/ScreenLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/GatePath.h"
#include "game/autoplay/RoomGrid.h"
#include "game/ui/UI_GameScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr std::string_view kHud = "Prefabs/UI/Scene/UI_GameScene";
constexpr std::string_view kScene = "GameScene";

// The first component of this type authored in the scene, as JSON; null when there is none.
const nlohmann::json* SceneComponent(const engine::Template& scene, std::string_view type) {
    // The result points into the scene's JSON, so the template must outlive it; Read holds the
    // scene for as long as it uses the camera and the controller.
    const auto objects = scene.json.find("objects");
    if (objects == scene.json.end() || !objects->is_array()) return nullptr;
    for (const nlohmann::json& object : *objects) {
        const auto components = object.find("components");
        if (components == object.end() || !components->is_array()) continue;
        for (const nlohmann::json& component : *components)
            if (component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// The top edge of the highest of these HUD buttons, in reference pixels above the bottom of the
// canvas; nullopt when the HUD lacks one. The copy is built under an inactive holder, so none
// of its components wakes.
std::optional<float> ButtonsTop(const engine::Template& hud, std::span<const UI_GameScene::Buttons> buttons,
                                std::string& missing) {
    engine::World& world = engine::Engine::Current().world();
    engine::GameObject& holder = world.CreateObject("@FramingCheck");
    // This has to come before the HUD is instantiated, or its components would find an active
    // parent.
    holder.SetActive(false);
    const engine::GameObject* screen = engine::Instantiate(hud, &holder.transform);
    std::optional<float> top;
    for (const UI_GameScene::Buttons button : buttons) {
        const std::string_view name = EnumNames(button)[static_cast<std::size_t>(button)];
        const engine::Transform* found = screen ? screen->transform.Find(name) : nullptr;
        if (!found) {
            missing = name;
            // One missing button voids the height found for the others. Leaving by break rather
            // than return still reaches the Destroy below, so the holder does not stay in the
            // world.
            top.reset();
            break;
        }
        top = std::max(top.value_or(0.0f), engine::PlacementOf(found->gameObject()).CanvasRect().max.y);
    }
    world.Destroy(holder);
    return top;
}

}  // namespace

std::optional<FramingCheck> FramingCheck::Read(std::string& problem) {
    engine::ContentStore& content = engine::Engine::Current().content();
    const auto scene = content.LoadScene(kScene);
    const nlohmann::json* camera = scene ? SceneComponent(*scene, "Camera") : nullptr;
    // The null default makes an absent size fail the number test just as a value of the wrong type
    // does.
    if (!camera || !camera->value("orthographicSize", nlohmann::json()).is_number()) {
        problem = "Scenes/" + std::string(kScene) + ".json: no camera with an orthographicSize to frame the rooms";
        return std::nullopt;
    }
    const auto halfViewHeight = camera->at("orthographicSize").get<float>();
    // The offset is optional: without a controller or a numeric second element it stays 0, and the
    // camera is taken to rest level with the feet.
    float offsetY = 0;
    if (const nlohmann::json* follow = SceneComponent(*scene, "MainCameraController"))
        if (const auto offset = follow->find("offset"); offset != follow->end() && offset->is_array() &&
                                                       offset->size() > 1 && (*offset)[1].is_number())
            offsetY = (*offset)[1].get<float>();

    const auto hud = content.LoadTemplate(kHud);
    constexpr std::array buttons = {UI_GameScene::Buttons::JumpButton, UI_GameScene::Buttons::AttackButton};
    std::string missing;
    const std::optional<float> top = hud ? ButtonsTop(*hud, buttons, missing) : std::nullopt;
    if (!top) {
        problem = std::string(kHud) + ".json: " +
                  (hud ? "no " + missing + " to keep the hero clear of" : std::string("no HUD to frame the rooms for"));
        return std::nullopt;
    }
    // The orthographic size is half the view's height, hence the factor 2. Were the reference
    // height 2000 pixels and the half height 10 units, a unit would be 100 pixels, and a button
    // top at 450 would give a clearance of 4.5 + 0.5 = 5 units.
    const float pixelsPerUnit = engine::ScreenLayout::kReferenceHeight / (2 * halfViewHeight);
    return FramingCheck(halfViewHeight, offsetY, *top / pixelsPerUnit + kSpare);
}

std::vector<engine::Vec2> FramingCheck::Footholds(const engine::GameObject& room, engine::Vec2 departure,
                                                  engine::Vec2 arrival) {
    const RoomGrid grid = RoomGrid::Of(room);
    const GatePath path(grid, arrival.x, arrival.y);
    // Distances are asked at the middle of a cell's bottom edge, where feet would stand: cell (3,
    // 2) is asked at (3.5, 2).
    const auto distance = [&](int column, int row) {
        return path.Distance(static_cast<float>(column) + 0.5f, static_cast<float>(row));
    };
    std::vector<engine::Vec2> feet{departure};
    // The 0.05 keeps feet that lie slightly below a cell's edge in that cell: 1.98 becomes 2.03
    // and gives row 2, not 1.
    int column = static_cast<int>(std::floor(departure.x)), row = static_cast<int>(std::floor(departure.y + 0.05f));
    // Downhill to the gate, one neighbouring cell at a time; a cell of the way that has ground
    // under it is a foothold.
    for (int steps = grid.columns() * grid.rows(); steps > 0; --steps) {
        // The current cell is the first candidate and gives way only to a strictly nearer one, so
        // cells at equal distance cannot send the walk back and forth.
        int nextColumn = column, nextRow = row;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (distance(column + dx, row + dy) < distance(nextColumn, nextRow)) {
                    nextColumn = column + dx;
                    nextRow = row + dy;
                }
        if (nextColumn == column && nextRow == row) break;  // at the gate, or no way on
        column = nextColumn;
        row = nextRow;
        if (grid.At(column, row - 1) != RoomGrid::Cell::Empty)
            feet.push_back({static_cast<float>(column) + 0.5f, static_cast<float>(row)});
    }
    // The arrival is added even when the walk stopped short of it. It may nearly repeat the last
    // foothold, which does no harm as Check looks only for the lowest.
    feet.push_back(arrival);
    return feet;
}

std::optional<FramingCheck::Shortfall> FramingCheck::Check(const engine::GameObject& room, const RoomData& data,
                                                           engine::Vec2 departure, engine::Vec2 arrival) const {
    std::optional<Shortfall> worst;
    // An upper limit below the lower one is raised to it first, because std::clamp is undefined
    // for a reversed range.
    for (const engine::Vec2 feet : Footholds(room, departure, arrival)) {
        // The camera at rest follows the feet inside the limits (the rectangle strategy).
        const float camera = std::clamp(feet.y, data.minCameraBoundary.y, std::max(data.minCameraBoundary.y,
                                                                                    data.maxCameraBoundary.y)) +
                             m_offsetY;
        // With a half height of 10, an offset of 2, a lower limit of 4 and feet at 1, the camera
        // rests at 4 + 2 = 6, the view's bottom is at -4 and the feet show at 5.
        const float shown = feet.y - (camera - m_halfViewHeight);
        if (shown >= m_clearance || (worst && shown >= worst->shown)) continue;
        // The last value solves shown = clearance for the lower limit. In the example above, a
        // clearance of 5.5 gives 1 + 10 - 5.5 - 2 = 3.5, a limit at which the feet show at exactly
        // 5.5.
        worst = Shortfall{feet, shown, feet.y + m_halfViewHeight - m_clearance - m_offsetY};
    }
    return worst;
}
