#pragma once

// Shared ground for tests that drive the real engine headless: a fresh engine per test with
// a fixed seed, a temporary content folder to write fixtures into, a temporary data folder,
// captured log lines, and a component that writes down every message it receives.

#include "engine/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace enginetest {

// A new empty folder under the system's temporary folder, removed with everything in it
// when this goes away.
class TempDirectory {
public:
    explicit TempDirectory(std::string_view label = "gatebound") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(label) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every message any Recorder received since the test began, in order, as "<label>.<Message>"
// (the label is the object's name unless set).
inline std::vector<std::string>& RecordedMessages() {
    static std::vector<std::string> messages;
    return messages;
}

// A component that writes down each engine message it receives. A test can hang behaviour on
// a message with `on["OnDestroy"] = [&] { ... };` (run after the message is written down).
class Recorder : public engine::Component {
public:
    std::string label;
    bool recordFixedUpdate = false;  // off by default: frames of several fixed steps would drown the rest
    std::map<std::string, std::function<void()>, std::less<>> on;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixedUpdate) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(std::string_view message) {
        RecordedMessages().push_back((label.empty() ? gameObject().name : label) + "." + std::string(message));
        if (const auto it = on.find(message); it != on.end() && it->second) {
            const auto hook = it->second;  // the hook may replace itself
            hook();
        }
    }
};

}  // namespace enginetest

// A fresh engine for each test, created on first use so that a test can prepare its content
// and data folders first. The content root is an empty temporary folder (see WriteContent);
// a fixture that wants the game's real content overrides ContentRoot().
class EngineTest : public ::testing::Test {
protected:
    using Recorder = enginetest::Recorder;

    void SetUp() override { enginetest::RecordedMessages().clear(); }
    void TearDown() override {
        m_engine.reset();  // before the folders it reads go away
        enginetest::RecordedMessages().clear();
    }

    virtual std::filesystem::path ContentRoot() { return contentDir(); }
    // A tester's file laid over the services' settings, read when the engine is made.
    std::filesystem::path serviceOverrides;

    // What every test engine runs with: this test's folders, seed 1, silent devices, no terminal.
    engine::EngineOptions Options() {
        engine::EngineOptions options;  // not designated: the engine may grow options
        options.contentRoot = ContentRoot();
        options.dataDirectory = dataDir();
        options.seed = 1;
        options.terminalLog = false;
        options.serviceOverrides = serviceOverrides;
        return options;
    }

    engine::Engine& engine() {
        if (!m_engine) {
            m_engine = std::make_unique<engine::Engine>(Options());
            m_engine->logger().SetCapture(true);
            m_engine->registry().Register<Recorder>("Recorder");
        }
        return *m_engine;
    }
    engine::World& world() { return engine().world(); }
    engine::Logger& log() { return engine().logger(); }

    std::filesystem::path contentDir() const { return m_content.path(); }
    std::filesystem::path dataDir() const { return m_data.path(); }

    // Writes a fixture file under the temporary content folder ("Prefabs/Enemy.json").
    void WriteContent(std::string_view relativePath, std::string_view text) {
        enginetest::WriteFile(contentDir() / std::filesystem::path(std::string(relativePath)), text);
    }

    engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr) {
        return world().CreateObject(std::move(name), parent ? &parent->transform : nullptr);
    }
    // An object carrying a Recorder labelled with the object's name.
    Recorder& CreateRecorded(std::string name, engine::GameObject* parent = nullptr) {
        return Create(std::move(name), parent).AddComponent<Recorder>();
    }

    void RunFrame() { engine().RunFrame(1.0 / 60.0); }
    void RunFrames(int count) { engine().RunFrames(count); }

    const std::vector<std::string>& messages() const { return enginetest::RecordedMessages(); }
    // The recorded messages of these kinds only ("Start", "Update", ...), in order.
    std::vector<std::string> Recorded(std::initializer_list<std::string_view> kinds) const {
        std::vector<std::string> kept;
        for (const std::string& m : enginetest::RecordedMessages()) {
            const std::string_view kind = std::string_view(m).substr(m.rfind('.') + 1);
            for (std::string_view k : kinds)
                if (kind == k) kept.push_back(m);
        }
        return kept;
    }
    void ClearRecorded() { enginetest::RecordedMessages().clear(); }

private:
    enginetest::TempDirectory m_content{"gatebound-content"};
    enginetest::TempDirectory m_data{"gatebound-data"};
    std::unique_ptr<engine::Engine> m_engine;  // last: goes before the folders
};

#ifdef GATEBOUND_CONTENT_DIR
// The same, reading the game's own content folder.
class RealContentEngineTest : public EngineTest {
protected:
    std::filesystem::path ContentRoot() override { return GATEBOUND_CONTENT_DIR; }
};
#endif
