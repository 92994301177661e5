/*
 * Plays a games service from memory, backed by a JSON file. The constructor reads the catalogues
 * from the settings and earlier results from the file; each report is then checked by Accepts,
 * changes the set or map, and calls Store only if something changed. Answers go through the
 * dispatcher rather than straight back, and they tell whether the report was accepted, not whether
 * the file was written.
 */
#include "engine/platform/services/LocalGamesServices.h"

#include "engine/core/Logger.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/MainThreadDispatcher.h"

#include <algorithm>

namespace engine {

namespace {

// An entry without a text id is skipped; one without a text title is kept with an empty title.
// Order is that of the settings.
std::vector<LocalGamesServices::Entry> CatalogueOf(const nlohmann::ordered_json& list) {
    std::vector<LocalGamesServices::Entry> entries;
    if (!list.is_array()) return entries;
    for (const auto& each : list) {
        if (!each.is_object() || !each.value("id", nlohmann::ordered_json()).is_string()) continue;
        const auto title = each.value("title", nlohmann::ordered_json());
        entries.push_back({each["id"].get<std::string>(), title.is_string() ? title.get<std::string>() : ""});
    }
    return entries;
}

}  // namespace

LocalGamesServices::LocalGamesServices(std::filesystem::path file, const nlohmann::ordered_json& settings,
                                       MainThreadDispatcher& dispatcher, Logger& log)
    : m_file(std::move(file)),
      m_signInFails(settings.value("signIn", nlohmann::ordered_json()) == "fails"),
      m_achievements(CatalogueOf(settings.value("achievements", nlohmann::ordered_json()))),
      m_leaderboards(CatalogueOf(settings.value("leaderboards", nlohmann::ordered_json()))),
      m_dispatcher(dispatcher),
      m_log(log) {
    // Runs last because it needs the file path and the log already set.
    Load();
}

void LocalGamesServices::Load() {
    auto read = JsonFile::Read(m_file);
    // The damaged file is moved away so that the next Store does not write over it.
    if (read.status == JsonFile::ReadStatus::Unreadable) {
        const auto moved = JsonFile::SetAside(m_file);
        m_log.Error(m_file.string() + ": " + read.problem + "; " +
                    (moved.empty() ? "it could not be moved aside" : "kept as " + moved.string()) +
                    ", starting with no achievements");
        return;
    }
    // Any other status short of Ok leaves both collections empty, without a log line.
    if (read.status != JsonFile::ReadStatus::Ok) return;
    if (const auto unlocked = read.value.find("unlocked"); unlocked != read.value.end() && unlocked->is_array())
        for (const auto& id : *unlocked)
            if (id.is_string()) m_unlocked.insert(id.get<std::string>());
    if (const auto best = read.value.find("best"); best != read.value.end() && best->is_object())
        for (const auto& [id, score] : best->items())
            if (score.is_number_integer()) m_best[id] = score.get<std::int64_t>();
}

void LocalGamesServices::Store() {
    // The whole state is written each time; text that is not valid UTF-8 is replaced instead of
    // making dump throw.
    nlohmann::ordered_json json{{"unlocked", m_unlocked}, {"best", m_best}};
    std::string problem;
    if (!JsonFile::WriteAtomic(m_file, json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                               false, problem))
        m_log.Error("games services not saved: " + problem);
}

void LocalGamesServices::Answer(Done done, bool success) {
    // Posting keeps `done` from running inside the caller's own call. An empty `done` posts
    // nothing.
    if (done) m_dispatcher.Post([done = std::move(done), success] { done(success); });
}

bool LocalGamesServices::Accepts(const std::vector<Entry>& catalogue, const std::string& id, const char* kind) const {
    // Signed out refuses without a log line; only an id missing from the catalogue is logged.
    if (!m_signedIn) return false;
    if (std::ranges::any_of(catalogue, [&](const Entry& entry) { return entry.id == id; })) return true;
    m_log.Error(std::string("games services: no ") + kind + " \"" + id + "\"");
    return false;
}

void LocalGamesServices::Authenticate(Done done) {
    m_signedIn = !m_signInFails;
    Answer(std::move(done), m_signedIn);
}

void LocalGamesServices::ReportProgress(const std::string& id, double percent, Done done) {
    const bool accepted = Accepts(m_achievements, id, "achievement");
    // Partial progress is accepted but not kept: 50 answers success and stores nothing. Repeating
    // 100 finds the id already in the set and writes nothing.
    if (accepted && percent >= 100 && m_unlocked.insert(id).second) Store();
    Answer(std::move(done), accepted);
}

void LocalGamesServices::ReportScore(std::int64_t score, const std::string& id, Done done) {
    const bool accepted = Accepts(m_leaderboards, id, "leaderboard");
    if (accepted) {
        // A first score is stored whatever its value, even 0 or less. After that only a higher one
        // counts: with a best of 120, reports of 90 and 120 change nothing and 150 is stored, yet
        // all three answer success.
        const auto [best, added] = m_best.try_emplace(id, score);
        if (added || best->second < score) {
            best->second = score;
            Store();
        }
    }
    Answer(std::move(done), accepted);
}

std::optional<std::int64_t> LocalGamesServices::BestScore(const std::string& id) const {
    const auto best = m_best.find(id);
    return best != m_best.end() ? std::optional(best->second) : std::nullopt;
}

void LocalGamesServices::Show(Screen screen) {
    // Without a presenter the request ends as a log line, which gives the achievement count for
    // either screen.
    if (presenter) {
        presenter(screen);
        return;
    }
    m_log.Write(std::string("games services: the ") +
                (screen == Screen::Achievements ? "achievements" : "leaderboard") + " screen, " +
                std::to_string(m_unlocked.size()) + " of " + std::to_string(m_achievements.size()) +
                " achievements unlocked");
}

}  // namespace engine
