// A saved game: the scene, the dialogue variables and quest states, and the texts kept by the
// scene's saved-state components. Plain data, written and read by the record serializer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/quest_state.h"
#include "dialogue/record_serializer.h"
#include "dialogue/value.h"

namespace dialogue {

struct SavedVariable {
    std::string name;
    Value value;
};

struct SavedQuest {
    std::string name;
    QuestState state = QuestState::Unassigned;
    std::vector<QuestState> entries;  ///< entry n is entries[n-1]
};

/// The text one saved-state component kept, under its key.
struct SavedText {
    std::string key;
    std::string data;
};

struct SavedGame {
    static constexpr const char* kFormat = "adventure saved game";
    static constexpr int kVersion = 1;

    std::string format = kFormat;
    int version = kVersion;
    std::string scene;    ///< the saved scene's name
    int sceneIndex = -1;  ///< its build-list index
    std::string summary;  ///< what a slot button shows
    std::vector<SavedVariable> variables;
    std::vector<SavedQuest> quests;
    std::vector<SavedText> states;

    /// The text kept under `key`, or null.
    const std::string* text(std::string_view key) const;
};

/// A parsed saved game, or the error naming the source and what is wrong.
struct SavedGameResult {
    std::optional<SavedGame> game;
    std::string error;
    bool ok() const { return game.has_value(); }
};

/// The saved game as JSON text.
std::string savedGameText(const SavedGame& game);
/// Reads a saved game: JSON of the right shape, format and version, quest states that exist,
/// keys that are unique. `source` names it in errors. Nothing in the text is run.
SavedGameResult parseSavedGame(std::string_view text, const std::string& source);

}  // namespace dialogue

namespace engine {

template <>
struct EnumNames<dialogue::QuestState> {
    static constexpr std::pair<const char*, dialogue::QuestState> names[] = {
        {"unassigned", dialogue::QuestState::Unassigned},
        {"active", dialogue::QuestState::Active},
        {"success", dialogue::QuestState::Success},
        {"failure", dialogue::QuestState::Failure},
        {"abandoned", dialogue::QuestState::Abandoned},
        {"grantable", dialogue::QuestState::Grantable},
        {"returnToNPC", dialogue::QuestState::ReturnToNPC}};
};

/// A dialogue value as JSON: null, a bool, a number or a string.
template <>
struct FieldCodec<dialogue::Value> {
    static std::string read(dialogue::Value& v, const json& j, FieldReader&);
    static json write(const dialogue::Value& v, FieldWriter&);
};

template <>
struct RecordSchema<dialogue::SavedVariable> {
    static auto fields() {
        return std::make_tuple(recordField("name", &dialogue::SavedVariable::name),
                               recordField("value", &dialogue::SavedVariable::value));
    }
};

template <>
struct RecordSchema<dialogue::SavedQuest> {
    static auto fields() {
        return std::make_tuple(recordField("name", &dialogue::SavedQuest::name),
                               recordField("state", &dialogue::SavedQuest::state),
                               recordField("entries", &dialogue::SavedQuest::entries));
    }
};

template <>
struct RecordSchema<dialogue::SavedText> {
    static auto fields() {
        return std::make_tuple(recordField("key", &dialogue::SavedText::key),
                               recordField("data", &dialogue::SavedText::data));
    }
};

template <>
struct RecordSchema<dialogue::SavedGame> {
    static auto fields() {
        using G = dialogue::SavedGame;
        return std::make_tuple(
            recordField("format", &G::format), recordField("version", &G::version),
            recordField("scene", &G::scene), recordField("sceneIndex", &G::sceneIndex),
            recordField("summary", &G::summary), recordField("variables", &G::variables),
            recordField("quests", &G::quests), recordField("states", &G::states));
    }
};

}  // namespace engine
