// Reading the dialogue database from JSON, with errors naming the file and the item.
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "dialogue/database.h"
#include "dialogue/sequence_script.h"
#include "engine/core/json_text.h"

namespace dialogue {
namespace {

using nlohmann::json;

// Thrown inside the loader only; parseDatabase turns it into the error text.
struct LoadError {
    // What the error is about, such as "quest 'Herbs' entry 2". parseDatabase puts it between the
    // source and the message, as in "db.json: actor 'Ann': defined twice".
    std::string item;
    std::string message;
};

// Leaves the whole load by throwing, so the readers need no error returns. [[noreturn]] is what
// lets readScalar end on a call to it without returning a value.
[[noreturn]] void fail(const std::string& item, std::string message) {
    throw LoadError{item, std::move(message)};
}

// Called first for each record, because it also proves that the value is an object before the
// readers look up keys in it. Refusing unknown keys matters for optional ones: a misspelt
// "menuTxt" would otherwise be dropped and the default used in silence.
void checkKeys(const json& obj, const std::string& item,
               std::initializer_list<const char*> allowed) {
    if (!obj.is_object()) fail(item, "expected a JSON object");
    for (auto& [key, value] : obj.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) fail(item, fmt::format("unknown key \"{}\"", key));
    }
}

// A missing optional key and an optional "" both give an empty string, so callers can't tell them
// apart. A required key must be present and not empty. A JSON null counts as present and fails as
// not being a text.
std::string readString(const json& obj, const char* key, const std::string& item, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) fail(item, fmt::format("missing \"{}\"", key));
        return {};
    }
    if (!it->is_string()) fail(item, fmt::format("\"{}\" must be a text", key));
    auto s = it->get<std::string>();
    if (required && s.empty()) fail(item, fmt::format("\"{}\" must not be empty", key));
    return s;
}

bool readBool(const json& obj, const char* key, const std::string& item) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) fail(item, fmt::format("\"{}\" must be true or false", key));
    return it->get<bool>();
}

// Accepts two forms: a plain text, or an object such as {"en": "Yes", "de": "Ja"} whose keys are
// the languages. A missing key gives an empty LocalText, which the records treat as "not set".
LocalText readLocalText(const json& obj, const char* key, const std::string& item) {
    LocalText text;
    auto it = obj.find(key);
    if (it == obj.end()) return text;
    if (it->is_string()) return LocalText(it->get<std::string>());
    if (!it->is_object())
        fail(item, fmt::format("\"{}\" must be a text or an object of texts by language", key));
    for (auto& [lang, value] : it->items()) {
        if (!value.is_string())
            fail(item, fmt::format("\"{}\" language \"{}\" must be a text", key, lang));
        text.set(lang, value.get<std::string>());
    }
    return text;
}

// The JSON type picks the type of the Value. Whole numbers become doubles too, so 3 is kept as
// 3.0; null, arrays and objects are refused.
Value readScalar(const json& v, const std::string& item, const std::string& what) {
    if (v.is_boolean()) return Value(v.get<bool>());
    if (v.is_number()) return Value(v.get<double>());
    if (v.is_string()) return Value(v.get<std::string>());
    fail(item, fmt::format("{} must be a text, a number or true/false", what));
}

Fields readFields(const json& obj, const std::string& item) {
    Fields fields;
    auto it = obj.find("fields");
    if (it == obj.end()) return fields;
    if (!it->is_object()) fail(item, "\"fields\" must be an object");
    for (auto& [name, value] : it->items())
        fields.set(name, readScalar(value, item, fmt::format("field \"{}\"", name)));
    return fields;
}

// A missing state means Unassigned, for quests and for their entries alike. A name that
// questStateFromName doesn't know is an error and doesn't fall back to that default.
QuestState readState(const json& obj, const std::string& item) {
    auto it = obj.find("state");
    if (it == obj.end()) return QuestState::Unassigned;
    if (!it->is_string()) fail(item, "\"state\" must be a state name");
    auto state = questStateFromName(it->get<std::string>());
    if (!state)
        fail(item, fmt::format("unknown state \"{}\" (expected unassigned, active, success, "
                               "failure, abandoned, grantable or returnToNPC)",
                               it->get<std::string>()));
    return *state;
}

// Returns a reference, either into `obj` or to `empty`, so both must outlive its use. That is why
// callers pass a static empty array: a temporary would be gone before the loop over the result
// begins.
const json& readArray(const json& obj, const char* key, const std::string& item,
                      const json& empty) {
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) fail(item, fmt::format("\"{}\" must be an array", key));
    return *it;
}

void readActors(const json& root, Database& db) {
    static const json empty = json::array();
    int index = 0;
    for (auto& a : readArray(root, "actors", "database", empty)) {
        // Until the name is read, errors can only point to the position, counted from 1. Once it
        // is known the item changes from "actor #3" to "actor 'Ann'".
        std::string item = fmt::format("actor #{}", ++index);
        checkKeys(a, item, {"name", "displayName", "player", "fields"});
        ActorDef def;
        def.name = readString(a, "name", item, true);
        item = fmt::format("actor '{}'", def.name);
        // Looks only at the actors stored so far, since `def` is added at the end of the loop. The
        // second of two equal names is the one reported.
        if (db.actor(def.name)) fail(item, "defined twice");
        def.displayName = readLocalText(a, "displayName", item);
        def.player = readBool(a, "player", item);
        def.fields = readFields(a, item);
        db.actors.push_back(std::move(def));
    }
}

void readVariables(const json& root, Database& db) {
    static const json empty = json::array();
    // Database has no lookup for variables, so names already met are kept here to find duplicates.
    std::set<std::string, std::less<>> seen;
    int index = 0;
    for (auto& v : readArray(root, "variables", "database", empty)) {
        std::string item = fmt::format("variable #{}", ++index);
        checkKeys(v, item, {"name", "type", "value"});
        VariableDef def;
        def.name = readString(v, "name", item, true);
        item = fmt::format("variable '{}'", def.name);
        if (!seen.insert(def.name).second) fail(item, "defined twice");
        std::string type = readString(v, "type", item, true);
        auto it = v.find("value");
        // A value must have the JSON type that "type" declares, with no conversion: "number" with
        // the value "3" fails. Without a value the defaults are an empty text, 0 and false.
        if (type == "text") {
            def.type = ValueType::Text;
            if (it != v.end() && !it->is_string()) fail(item, "\"value\" must be a text");
            def.value = Value(it == v.end() ? std::string() : it->get<std::string>());
        } else if (type == "number") {
            def.type = ValueType::Number;
            if (it != v.end() && !it->is_number()) fail(item, "\"value\" must be a number");
            def.value = Value(it == v.end() ? 0.0 : it->get<double>());
        } else if (type == "bool") {
            def.type = ValueType::Bool;
            if (it != v.end() && !it->is_boolean()) fail(item, "\"value\" must be true or false");
            def.value = Value(it != v.end() && it->get<bool>());
        } else {
            fail(item, fmt::format("unknown type \"{}\" (expected text, number or bool)", type));
        }
        db.variables.push_back(std::move(def));
    }
}

void readQuests(const json& root, Database& db) {
    static const json empty = json::array();
    int index = 0;
    for (auto& q : readArray(root, "quests", "database", empty)) {
        std::string item = fmt::format("quest #{}", ++index);
        checkKeys(q, item, {"name", "title", "description", "state", "entries", "fields"});
        QuestDef def;
        def.name = readString(q, "name", item, true);
        item = fmt::format("quest '{}'", def.name);
        if (db.quest(def.name)) fail(item, "defined twice");
        def.title = readLocalText(q, "title", item);
        def.description = readLocalText(q, "description", item);
        def.state = readState(q, item);
        def.fields = readFields(q, item);
        int n = 0;
        for (auto& e : readArray(q, "entries", item, empty)) {
            // Counted from 1, which matches how Lua and C++ number quest entries: "entry 2" in an
            // error is entries[1].
            std::string entryItem = fmt::format("{} entry {}", item, ++n);
            checkKeys(e, entryItem, {"text", "state"});
            def.entries.push_back({readLocalText(e, "text", entryItem), readState(e, entryItem)});
        }
        db.quests.push_back(std::move(def));
    }
}

void readTexts(const json& root, Database& db) {
    auto it = root.find("texts");
    if (it == root.end()) return;
    if (!it->is_object()) fail("texts", "expected an object of texts by key");
    for (auto& [key, value] : it->items()) {
        // readLocalText looks its value up by key, so each text is wrapped in a small object under
        // "text". Errors therefore speak of "text", while the item names the real key.
        json holder = json::object({{"text", value}});
        db.texts[key] = readLocalText(holder, "text", fmt::format("text '{}'", key));
    }
}

// Only a name given in the JSON is looked up among the actors; the fallback is returned unchecked.
// Actors must have been read before this is called, or each given name would be unknown.
std::string readActorName(const json& obj, const char* key, const std::string& item,
                          const Database& db, const std::string& fallback) {
    std::string name = readString(obj, key, item, false);
    if (name.empty()) return fallback;
    if (!db.actor(name)) fail(item, fmt::format("unknown actor \"{}\" in \"{}\"", name, key));
    return name;
}

void readConversations(const json& root, Database& db) {
    static const json empty = json::array();
    int index = 0;
    for (auto& c : readArray(root, "conversations", "database", empty)) {
        std::string item = fmt::format("conversation #{}", ++index);
        checkKeys(c, item, {"title", "actor", "conversant", "fields", "entries"});
        ConversationDef conv;
        conv.title = readString(c, "title", item, true);
        item = fmt::format("conversation '{}'", conv.title);
        if (db.conversation(conv.title)) fail(item, "defined twice");
        conv.actor = readActorName(c, "actor", item, db, "");
        conv.conversant = readActorName(c, "conversant", item, db, "");
        // The empty fallback above makes a missing name and "" both end up here. Entries rely on
        // these two names as their own defaults.
        if (conv.actor.empty()) fail(item, "missing \"actor\"");
        if (conv.conversant.empty()) fail(item, "missing \"conversant\"");
        conv.fields = readFields(c, item);
        const json& entries = readArray(c, "entries", item, empty);
        // A conversation begins at its first entry, so an empty list would leave it without a
        // start.
        if (entries.empty()) fail(item, "has no entries");
        int n = 0;
        for (auto& e : entries) {
            std::string entryItem = fmt::format("{} entry #{}", item, ++n);
            checkKeys(e, entryItem,
                      {"id", "actor", "conversant", "text", "menuText", "condition", "script",
                       "sequence", "fields", "links"});
            EntryDef entry;
            auto id = e.find("id");
            if (id == e.end() || !id->is_number_integer() || id->get<std::int64_t>() < INT32_MIN ||
                id->get<std::int64_t>() > INT32_MAX)
                fail(entryItem, "\"id\" must be an integer");
            entry.id = static_cast<int>(id->get<std::int64_t>());
            entryItem = fmt::format("{} entry {}", item, entry.id);
            // Ids must be unique within one conversation, because indexById holds a single
            // position for each. Different conversations may use the same ids.
            if (conv.indexById.count(entry.id)) fail(entryItem, "id used twice");
            // An entry that names no speaker is spoken by the conversant, and the listener
            // defaults to the other party. With actor Player and conversant Guard, an entry
            // without names is Guard to Player, one with actor Player is Player to Guard, and one
            // with actor Cat is Cat to Player.
            entry.actor = readActorName(e, "actor", entryItem, db, conv.conversant);
            std::string otherParty = entry.actor == conv.actor ? conv.conversant : conv.actor;
            entry.conversant = readActorName(e, "conversant", entryItem, db, otherParty);
            entry.text = readLocalText(e, "text", entryItem);
            entry.menuText = readLocalText(e, "menuText", entryItem);
            entry.condition = readString(e, "condition", entryItem, false);
            entry.script = readString(e, "script", entryItem, false);
            entry.sequence = readString(e, "sequence", entryItem, false);
            // Parsed only to report a bad sequence at load time. The result is dropped and the
            // entry keeps the text.
            auto parsed = parseSequence(entry.sequence);
            if (!parsed.script) fail(entryItem, "bad \"sequence\": " + parsed.error);
            entry.fields = readFields(e, entryItem);
            for (auto& link : readArray(e, "links", entryItem, empty)) {
                if (!link.is_number_integer() || link.get<std::int64_t>() < INT32_MIN ||
                    link.get<std::int64_t>() > INT32_MAX)
                    fail(entryItem, "\"links\" must hold entry ids");
                entry.links.push_back(static_cast<int>(link.get<std::int64_t>()));
            }
            // Must come before the push_back: the size is then the position the entry is about to
            // take, 0 for the first one.
            conv.indexById[entry.id] = conv.entries.size();
            conv.entries.push_back(std::move(entry));
        }
        // Links are checked only after all entries are read, so an entry may link to a later one,
        // an earlier one or itself.
        for (auto& entry : conv.entries)
            for (int link : entry.links)
                if (!conv.indexById.count(link))
                    fail(fmt::format("{} entry {}", item, entry.id),
                         fmt::format("link to unknown entry {}", link));
        db.conversations.push_back(std::move(conv));
    }
}

}  // namespace

// The index holds positions and not pointers, so it stays right when the conversation is moved or
// copied. The returned pointer is into `entries` and ends with that vector's storage.
const EntryDef* ConversationDef::entry(int id) const {
    auto it = indexById.find(id);
    return it == indexById.end() ? nullptr : &entries[it->second];
}

// Scans in order and compares names exactly, including case. The pointer refers to an element of
// `actors`, so adding an actor may invalidate it; the loader only tests it against null.
const ActorDef* Database::actor(std::string_view name) const {
    for (auto& a : actors)
        if (a.name == name) return &a;
    return nullptr;
}

const QuestDef* Database::quest(std::string_view name) const {
    for (auto& q : quests)
        if (q.name == name) return &q;
    return nullptr;
}

const ConversationDef* Database::conversation(std::string_view title) const {
    for (auto& c : conversations)
        if (c.title == title) return &c;
    return nullptr;
}

// Errors come back as text in the result, for bad JSON as well as for bad content. The first one
// ends the load, and the partly filled database is discarded, so a caller gets a complete database
// or none.
DatabaseResult parseDatabase(std::string_view jsonText, const std::string& source) {
    engine::JsonFault fault;
    auto parsed = engine::parseJson(jsonText, fault);
    if (!parsed) return {std::nullopt, fmt::format("{}: not valid JSON {}", source, fault.describe())};
    json& root = *parsed;
    try {
        Database db;
        db.source = source;
        checkKeys(root, "database",
                  {"defaultLanguage", "actors", "variables", "quests", "texts", "conversations"});
        if (root.contains("defaultLanguage")) {
            // The key is optional, but once present it must hold a text that is not empty. Without
            // it "en" stays.
            db.defaultLanguage = readString(root, "defaultLanguage", "database", true);
        }
        // Actors come before conversations because speakers and listeners are checked against
        // db.actors.
        readActors(root, db);
        readVariables(root, db);
        readQuests(root, db);
        readTexts(root, db);
        readConversations(root, db);
        return {std::move(db), {}};
    } catch (const LoadError& e) {
        return {std::nullopt, fmt::format("{}: {}: {}", source, e.item, e.message)};
    } catch (const json::exception& e) {
        // Catches errors raised by the JSON library itself. They carry no item, so only the source
        // stands before the library's message.
        return {std::nullopt, fmt::format("{}: {}", source, e.what())};
    }
}

// The path also serves as the source name, so it begins each error text and is kept in the loaded
// database. Binary mode hands the bytes to the parser without line-end translation.
DatabaseResult loadDatabaseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("{}: cannot open the file", path)};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parseDatabase(buffer.str(), path);
}

}  // namespace dialogue
