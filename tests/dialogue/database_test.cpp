/*
 * Checks how dialogue databases are read, from a file or from text, and how texts are looked up
 * afterwards. Parsing gives a result that holds either a database or one error naming the source
 * and the faulty item. The runtime replaces its data when a load succeeds, so a failed one leaves
 * the database and the variables as they were. Text lookup is tested through the runtime, where
 * the current language can change between calls.
 */
#include "dialogue/database.h"

#include <gtest/gtest.h>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace {

using dialogue::parseDatabase;

// Samples one value of each kind from the demo data: a conversation, an entry's field, a default
// that was filled in, a numeric quest field and the player mark.
TEST(DialogueDatabase, TheDemoDatabaseLoads) {
    auto r = dialogue::loadDatabaseFile("content/dialogue/demo.json");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& db = *r.database;
    const auto* job = db.conversation("Pelk/Job");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->actor, "Hero");
    const auto* thought = job->entry(7);
    ASSERT_NE(thought, nullptr);
    EXPECT_EQ(thought->fields.text("Bubble"), "thought");
    EXPECT_EQ(thought->conversant, "Pelk");  // the other party by default
    // "Entry_2 Location" is a single flat key among the quest's fields, with the entry number
    // being part of the name.
    EXPECT_EQ(db.quest("Fish Warehouse")->fields.integer("Entry_2 Location"), 6);
    EXPECT_TRUE(db.actor("Hero")->player);
}

// Each case breaks one thing and expects a message that leads an author to it.
TEST(DialogueDatabase, MalformedDatabasesNameTheFileAndTheItem) {
    struct Case {
        const char* name;
        const char* json;
        // A part of the message is enough, so details that follow it, such as a byte position, can
        // vary.
        const char* error;
    };
    // An item is called by its name or id once that could be read, and otherwise by its position
    // counted from 1. An actor without a name is therefore "actor #1", while the repeated one is
    // "actor 'A'"; likewise "entry 0" is an id and "entry #1" a position. In the sequence case
    // "Delay(1" has 7 characters, so character 8 is the place just past the end, where the bracket
    // should close. The 1e309 cases fail because a double ends near 1.8e308.
    const Case cases[] = {
        {"bad JSON", R"({"actors": [)", "db.json: not valid JSON at byte"},
        {"a number beyond range", R"({"variables": [{"name": "V", "value": 1e309}]})",
         "db.json: not valid JSON (number overflow parsing '1e309')"},
        {"a negative number beyond range", R"({"variables": [{"name": "V", "value": -1e309}]})",
         "db.json: not valid JSON (number overflow parsing '-1e309')"},
        {"unknown top-level key", R"({"actor": []})", "db.json: database: unknown key \"actor\""},
        {"actor without a name", R"({"actors": [{"player": true}]})",
         "db.json: actor #1: missing \"name\""},
        {"actor twice", R"({"actors": [{"name": "A"}, {"name": "A"}]})",
         "db.json: actor 'A': defined twice"},
        {"bad variable type", R"({"variables": [{"name": "V", "type": "int"}]})",
         "db.json: variable 'V': unknown type \"int\""},
        {"variable default of the wrong type",
         R"({"variables": [{"name": "System.Day", "type": "number", "value": "1"}]})",
         "db.json: variable 'System.Day': \"value\" must be a number"},
        {"unknown quest state", R"({"quests": [{"name": "Q", "state": "done"}]})",
         "db.json: quest 'Q': unknown state \"done\""},
        {"bad quest entry", R"({"quests": [{"name": "Q", "entries": [{"txt": "a"}]}]})",
         "db.json: quest 'Q' entry 1: unknown key \"txt\""},
        {"field of a table", R"({"quests": [{"name": "Q", "fields": {"Entry_1 Location": [1]}}]})",
         "db.json: quest 'Q': field \"Entry_1 Location\" must be"},
        {"conversation without entries",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A"}]})",
         "db.json: conversation 'C': has no entries"},
        {"unknown actor in a conversation",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "B",
             "entries": [{"id": 0}]}]})",
         "db.json: conversation 'C': unknown actor \"B\" in \"conversant\""},
        {"unknown actor in an entry",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A",
             "entries": [{"id": 0, "actor": "Z"}]}]})",
         "db.json: conversation 'C' entry 0: unknown actor \"Z\" in \"actor\""},
        {"link to a missing entry",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A",
             "entries": [{"id": 0, "links": [1]}, {"id": 2}]}]})",
         "db.json: conversation 'C' entry 0: link to unknown entry 1"},
        {"duplicate entry id",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A",
             "entries": [{"id": 0}, {"id": 0}]}]})",
         "db.json: conversation 'C' entry 0: id used twice"},
        {"entry id not an integer",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A",
             "entries": [{"id": "0"}]}]})",
         "db.json: conversation 'C' entry #1: \"id\" must be an integer"},
        {"bad sequence",
         R"({"actors": [{"name": "A"}], "conversations": [{"title": "C", "actor": "A", "conversant": "A",
             "entries": [{"id": 0, "sequence": "Delay(1"}]}]})",
         "db.json: conversation 'C' entry 0: bad \"sequence\": at character 8"},
        {"localised text of a number", R"({"texts": {"Tuna": {"en": 5}}})",
         "db.json: text 'Tuna': \"text\" language \"en\" must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is just the label put in front of messages; no file of that name is
        // opened.
        auto r = parseDatabase(c.json, "db.json");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// Covers two failures, text with a value of the wrong type and a file that cannot be opened. Each
// logs one error and returns false.
TEST(DialogueDatabase, AFailedLoadKeepsTheCurrentState) {
    dialogue::Runtime runtime;
    ASSERT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
    // A value changed after loading shows more than the database would: had a failed load reset
    // the variables, the 30 would be gone.
    runtime.variables().setInteger("Pelk.Money", 30);
    engine::LogCapture log;
    EXPECT_FALSE(runtime.loadDatabaseText(R"({"quests": [{"name": 1}]})", "broken.json"));
    EXPECT_FALSE(runtime.loadDatabase("content/dialogue/missing.json"));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "broken.json: quest #1: \"name\" must be a text"),
              1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "missing.json: cannot open the file"), 1);
    EXPECT_EQ(runtime.variables().integer("Pelk.Money"), 30);
    EXPECT_NE(runtime.database().conversation("Pelk/Job"), nullptr);
}

// Lookup tries the current language, then the default one, and finally returns the key itself, so
// a caller gets something to show in each of these cases.
TEST(DialogueTextTable, MissingKeysReturnTheKeyAndLanguagesFallBack) {
    dialogue::Runtime runtime;
    ASSERT_TRUE(runtime.loadDatabaseText(
        R"({"defaultLanguage": "en", "texts": {
              "Tuna": {"en": "Tuna", "ru": "Тунец"},
              "Squid": {"en": "Squid"},
              "Logo": "ADVENTURE"}})",
        "texts.json"));
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // "Logo" has a plain string instead of a table of languages, and its text differs from its
    // key, so getting "ADVENTURE" proves that the entry was found. "de" appears in no text at all
    // and can still be set as the language.
    const Case cases[] = {
        {"en", "Tuna", "Tuna"},
        {"ru", "Tuna", "Тунец"},
        {"ru", "Squid", "Squid"},  // no Russian: the default language
        {"de", "Tuna", "Tuna"},
        {"ru", "Logo", "ADVENTURE"},                                 // one text for every language
        {"ru", "You picked up the item", "You picked up the item"},  // missing key: the key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        // One runtime serves all the cases, so each lookup also shows that a change of language
        // takes effect without loading again.
        runtime.setLanguage(c.language);
        EXPECT_EQ(runtime.text(c.key), c.text);
    }
}

}  // namespace
