/*
 * Turns game moments into event names and passes them to an analytics service. The public methods
 * only build a name; Send forwards it on every call, while SendOnce uses the preferences as a
 * memory and forwards a given name a single time. Awake supplies a local service that writes to a
 * file in the data folder, unless one was set before.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/LocalAnalytics.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"


namespace {

constexpr const char* kDefaultFile = "Analytics.jsonl";

// The file named by the settings, in the data folder. Only a plain file name is taken, so that
// a setting cannot send the events anywhere else.
std::filesystem::path EventsFile(engine::Engine& engine) {
    // A missing "file" entry falls back to the default name without an error being logged.
    const auto settings = engine.serviceSettings().Of("Analytics");
    std::string name = settings.value("file", std::string(kDefaultFile));
    const std::filesystem::path asPath(name);
    // A path with a folder differs from its own last part: "logs/a.jsonl" has the filename
    // "a.jsonl" and is refused. The empty name, "." and ".." equal their own filename, so they
    // need tests of their own.
    if (name.empty() || asPath.filename() != asPath || name == "." || name == "..") {
        engine.logger().Error("Settings/Analytics.json: \"file\" must be a plain file name, not \"" + name +
                              "\"; using " + kDefaultFile);
        name = kDefaultFile;
    }
    return engine.dataDirectory() / name;
}

}  // namespace

void AnalyticsManager::Awake() {
    Singleton::Awake();
    engine::Engine& engine = engine::Engine::Current();
    // Keeps a service given through SetService before Awake.
    if (!m_service) m_service = std::make_unique<engine::LocalAnalytics>(EventsFile(engine), engine.logger());
}

void AnalyticsManager::Send(const std::string& name) {
    Log::Show(name, Log::ColorType::Yellow);
    // Before Awake there may be no service; the name is then logged but not sent.
    if (m_service) m_service->LogEvent(name);
}

void AnalyticsManager::SendOnce(const std::string& name) {
    engine::Preferences& preferences = engine::Preferences::Get();
    Log::Show(name, Log::ColorType::Yellow);
    if (preferences.HasKey(name)) return;
    // The marker is saved before the event goes out, so an interruption between the two loses the
    // event rather than sending it twice later.
    preferences.SetInt(name, 1);
    preferences.Save();
    if (m_service) m_service->LogEvent(name);
}

void AnalyticsManager::LogEvent_Funnel1_MainView() { Send("Funnel1_MainView"); }
void AnalyticsManager::LogEvent_Funnel2_Tutorial_Start() { Send("Funnel2_Tutorial_Start"); }
// The stage is part of the name and so of the marker: stage 3 gives "Funnel3_Tutorial3_Clear",
// which is sent once independently of the other stages.
void AnalyticsManager::LogEvent_Funnel3_Tutorial_Clear(int stage) { SendOnce(engine::Format("Funnel3_Tutorial{0}_Clear", stage)); }
void AnalyticsManager::LogEvent_Funnel4_LevelUP() { SendOnce("Funnel4_LevelUP"); }
void AnalyticsManager::LogEvent_Funnel5_Stage_Start() { Send("Funnel5_Stage_Start"); }
void AnalyticsManager::LogEvent_Funnel5_Ep1_Stage_Clear(int stage) { SendOnce(engine::Format("Funnel5_Ep1_Stage{0}_Clear", stage)); }
// Uses Send, so clearing the same stage again is counted again, unlike the funnel event for a
// tutorial clear.
void AnalyticsManager::LogEvent_Ep0_Tutorial_Clear(int stageIndex) { Send(engine::Format("Ep0_Tutorial_{0:00}_Clear", stageIndex)); }
void AnalyticsManager::LogEvent_Ep1_Stage_Clear(int stageIndex) { Send(engine::Format("Ep1_Stage{0:00}_Clear", stageIndex)); }
void AnalyticsManager::LogEvent_Ep0_Tutorial_Over(int stageIndex) { Send(engine::Format("Ep0_Tutorial3_{0:00}_Over", stageIndex)); }
void AnalyticsManager::LogEvent_Ep1_Stage_Over(int stageIndex) { Send(engine::Format("Ep1_Stage1_{0:00}_Over", stageIndex)); }

void AnalyticsManager::LogEvent_Level(int level) {
    // Unlike the other milestones, the name is logged only when it is sent.
    const std::string name = engine::Format("Level_up_{0:00}", level);
    // SendOnce logs before it looks for the marker, so the test has to be made here as well to
    // keep a repeated level out of the log.
    if (engine::Preferences::Get().HasKey(name)) return;
    SendOnce(name);
}

void AnalyticsManager::LogEvent_Continue_01_Gem() { Send("Continue_01_Gem"); }
void AnalyticsManager::LogEvent_Continue_02_AD() { Send("Continue_01_AD"); }
void AnalyticsManager::LogEvent_Continue_healing_Gold() { Send("Continue_healing_Gold"); }
void AnalyticsManager::LogEvent_CContinue_healing_AD() { Send("Continue_healing_AD"); }
void AnalyticsManager::Energy_Recharge_AD() { Send("Energy_Recharge_AD"); }
void AnalyticsManager::Energy_Recharge_Gem() { Send("Energy_Recharge_Gem"); }
void AnalyticsManager::Event_Shop_Gold_AD() { Send("Shop_Gold_AD"); }
void AnalyticsManager::LogEvent_Shop(std::string_view id) { Send("Shop_" + std::string(id)); }
void AnalyticsManager::LogEvent_Support_package_Buy() { Send("Support_package_Buy"); }
// The id becomes part of the name, so skills are counted as separate events: 12 gives
// "Skill_Equipped_12".
void AnalyticsManager::LogEvent_Skill_Equipped(int id) { Send("Skill_Equipped_" + std::to_string(id)); }
