#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <string>
#include <vector>

// Picks the backdrop of the episode: the third background layer only shows outside the
// tutorial episode.
class BackgroundController final : public engine::Component {
public:
    static constexpr std::size_t kEpisodeLayer = 2;  // the layer that only later episodes show

    void Awake() override;
    void OnEnable() override;
    // Fields: "LayerBG", the paths of the layer objects below this object ("Ruins",
    // "Far/Hills"), at least three.
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    std::vector<std::string> m_LayerPaths;
    std::vector<engine::Weak<engine::GameObject>> LayerBG;
};
