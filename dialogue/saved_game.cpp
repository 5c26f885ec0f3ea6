/*
 * Converts saved games to and from JSON text and decides which texts are acceptable. The record
 * schemas drive the field layout, with a codec for dialogue values, and parseSavedGame() then
 * checks what the layout cannot express. It stops at the first problem, so a caller gets either a
 * fully checked game or one error.
 */
#include "dialogue/saved_game.h"

#include <fmt/format.h>

#include <set>

namespace engine {

// Returns an empty string on success, otherwise the error. Every JSON number becomes a double, so
// 3 is read as 3.0.
std::string FieldCodec<dialogue::Value>::read(dialogue::Value& v, const json& j, FieldReader&) {
    if (j.is_null())
        v = dialogue::Value();
    else if (j.is_boolean())
        v = dialogue::Value(j.get<bool>());
    else if (j.is_number())
        v = dialogue::Value(j.get<double>());
    else if (j.is_string())
        v = dialogue::Value(j.get<std::string>());
    else
        return expected("null, a bool, a number or a string", j);
    return {};
}

json FieldCodec<dialogue::Value>::write(const dialogue::Value& v, FieldWriter&) {
    switch (v.type()) {
        case dialogue::ValueType::Nil:
            return nullptr;
        case dialogue::ValueType::Bool:
            return v.asBool();
        case dialogue::ValueType::Number:
            return v.asNumber();
        case dialogue::ValueType::Text:
            return v.textRef();
    }
    // Reached only if the type is none of the four above; the value is then written as null and
    // reads back as Nil.
    return nullptr;
}

}  // namespace engine

namespace dialogue {

// The pointer refers into states and is valid only while that vector is unchanged. Null means no
// such key, unlike a kept text that is empty.
const std::string* SavedGame::text(std::string_view key) const {
    for (const SavedText& s : states)
        if (s.key == key) return &s.data;
    return nullptr;
}

std::string savedGameText(const SavedGame& game) {
    return recordToJson(game).dump(1, '\t');
}

SavedGameResult parseSavedGame(std::string_view text, const std::string& source) {
    std::string error;
    std::optional<SavedGame> game = recordFromText<SavedGame>(text, &error, source);
    auto fail = [&](std::string what) { return SavedGameResult{std::nullopt, std::move(what)}; };
    if (!game) return fail(error);
    if (game->format != SavedGame::kFormat)
        return fail(fmt::format("{}: \"format\" is '{}', not '{}'", source, game->format,
                                SavedGame::kFormat));
    if (game->version != SavedGame::kVersion)
        return fail(fmt::format("{}: version {} is not supported (expected {})", source,
                                game->version, SavedGame::kVersion));
    // The field defaults to -1, which marks it as not given. The upper limit depends on the build
    // list and is checked in SaveSystem::apply().
    if (game->sceneIndex < 0) return fail(fmt::format("{}: no \"sceneIndex\"", source));
    auto validState = [](QuestState s) {
        return questStateFromValue(static_cast<int>(s)).has_value();
    };
    for (size_t i = 0; i < game->quests.size(); ++i) {
        const SavedQuest& q = game->quests[i];
        if (!validState(q.state))
            return fail(fmt::format("{}: quests: item {} ('{}'): bad state {}", source, i, q.name,
                                    static_cast<int>(q.state)));
        // Messages count entries from 1, as the quest log does, but items from 0: entries[0] is
        // reported as entry 1.
        for (size_t e = 0; e < q.entries.size(); ++e)
            if (!validState(q.entries[e]))
                return fail(fmt::format("{}: quests: item {} ('{}'): entry {}: bad state {}",
                                        source, i, q.name, e + 1, static_cast<int>(q.entries[e])));
    }
    // The views point into game->states, so the game may be moved out only after this check.
    std::set<std::string_view> keys;
    for (size_t i = 0; i < game->states.size(); ++i)
        if (!keys.insert(game->states[i].key).second)
            return fail(fmt::format("{}: states: item {}: key '{}' appears twice", source, i,
                                    game->states[i].key));
    return {std::move(game), {}};
}

}  // namespace dialogue
