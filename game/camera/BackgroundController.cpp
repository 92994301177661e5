/*
 * Looks up the layer objects once in Awake, then sets the episode layer's visibility each time the
 * object is enabled. The paths must have been read before Awake runs.
 */
#include "game/camera/BackgroundController.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

void BackgroundController::Awake() {
    engine::Logger& log = engine::Engine::Current().logger();
    LayerBG.clear();
    for (const std::string& path : m_LayerPaths) {
        engine::Transform* layer = transform().Find(path);
        if (!layer) log.Error(gameObject().name + ": LayerBG \"" + path + "\" names no object below it");
        // A layer that was not found still takes its place as null; dropping it would shift the
        // later ones and put another layer at kEpisodeLayer.
        LayerBG.emplace_back(layer ? &layer->gameObject() : nullptr);
    }
    if (LayerBG.size() <= kEpisodeLayer)
        log.Error(gameObject().name + ": LayerBG needs at least " + std::to_string(kEpisodeLayer + 1) +
                  " layers, has " + std::to_string(LayerBG.size()));
}

void BackgroundController::OnEnable() {
    if (!Managers::Instance() || LayerBG.size() <= kEpisodeLayer) return;
    if (engine::GameObject* layer = LayerBG[kEpisodeLayer].get())
        layer->SetActive(Managers::Game().CurrentEpisode() != 0);
}

void BackgroundController::ReadFields(const engine::TemplateFields& fields) { fields.Read("LayerBG", m_LayerPaths); }
