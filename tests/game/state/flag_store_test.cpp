/*
 * Covers the flag store itself: how it merges flags saved as JSON under its SaveKey with those
 * authored in the scene, and how it then changes, saves and announces them. Most tests load a
 * scene with one store, act on it and compare the exact stored text, either in the open settings
 * or reread from disk. The live store is reached through a static instance and announces through a
 * static event, so both outlast a single scene. Other tests cover competing stores, scene changes
 * and a missing key or settings service.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/state/global_variables_manager.h"
#include "tests/game/state/state_fixture.h"

namespace {

using engine::LogLevel;
using game::GlobalVariablesManager;

// A's default and current values differ on purpose: A reads false when the store started from
// defaults and true when it kept the authored current values. B is true either way.
constexpr const char* kAuthored =
    R"([{"variableName":"A","defaultValue":false,"currentValue":true},
        {"variableName":"B","defaultValue":true,"currentValue":true}])";

// The variables text is inserted as raw JSON, so a caller passes a whole array, "[]" for none.
std::string storeScene(const std::string& variables = kAuthored, const std::string& key = "Flags",
                       const std::string& name = "Flags") {
    return R"({"objects":[{"id":1,"name":")" + name +
           R"(","components":[{"type":"GlobalVariablesManager","SaveKey":")" + key +
           R"(","variables":)" + variables + "}]}]}";
}

// Stored texts are compared as strings, so the member order and the lack of spaces here must match
// what the store writes.
std::string flag(const char* name, bool def, bool cur) {
    return std::string(R"({"variableName":")") + name + R"(","defaultValue":)" +
           (def ? "true" : "false") + R"(,"currentValue":)" + (cur ? "true" : "false") + "}";
}
std::string list(std::initializer_list<std::string> items) {
    std::string s = R"({"variables":[)";
    bool first = true;
    for (auto& i : items) {
        if (!first) s += ",";
        first = false;
        s += i;
    }
    return s + "]}";
}

class FlagStoreTest : public state_test::StateTest {
protected:
    // The instance is set while the scene loads, so no frame is needed. The reference is valid
    // until the scene is unloaded or replaced.
    GlobalVariablesManager& load(const std::string& scene = storeScene()) {
        world.loadJson(scene);
        GlobalVariablesManager* store = GlobalVariablesManager::Instance.get();
        EXPECT_NE(store, nullptr);
        return *store;
    }
};

TEST_F(FlagStoreTest, LoadMergesStoredAndAuthoredFlags) {
    struct Case {
        const char* name;
        // nullopt means that the key is absent, which is a different case from a stored "{}": the
        // first gives A its default, false, while the second keeps its authored current value,
        // true.
        std::optional<std::string> stored;  // the text under SaveKey before the scene loads
        // In the last three cases this equals the stored text, because a text that cannot be read
        // must not be overwritten by loading.
        std::string expected;               // the text under SaveKey after the store's creation
        // Unreadable text leaves both flags at their authored current values, so A is true there.
        // In the subset case the stored B stays false, and A is added with its default, false.
        bool a, b;                          // the live values of A and B
        int errors;
    } cases[] = {
        {"no stored text: defaults become current values", std::nullopt,
         list({flag("A", false, false), flag("B", true, true)}), false, true, 0},
        {"stored subset: the missing flag is appended with its default",
         list({flag("B", true, false)}), list({flag("B", true, false), flag("A", false, false)}),
         false, false, 0},
        {"stored superset: a flag the scene dropped stays",
         list({flag("Old", false, true), flag("A", false, true), flag("B", true, false)}),
         list({flag("Old", false, true), flag("A", false, true), flag("B", true, false)}), true,
         false, 0},
        {"changed defaults: the stored default wins",
         list({flag("A", true, true), flag("B", false, false)}),
         list({flag("A", true, true), flag("B", false, false)}), true, false, 0},
        {"names differ by case: both kept", list({flag("a", false, true)}),
         list({flag("a", false, true), flag("A", false, false), flag("B", true, true)}), false,
         true, 0},
        {"duplicate stored names: the first is read, both are kept",
         list({flag("A", false, true), flag("A", false, false)}),
         list({flag("A", false, true), flag("A", false, false), flag("B", true, true)}), true, true,
         0},
        {"object without a list: the authored flags as authored", std::string("{}"),
         list({flag("A", false, true), flag("B", true, true)}), true, true, 0},
        {"invalid text stays until the next change",
         std::string(R"({"variables":[{"variableName")"), R"({"variables":[{"variableName")", true,
         true, 1},
        {"list of the wrong type is unreadable", std::string(R"({"variables":5})"),
         R"({"variables":5})", true, true, 1},
        {"member of the wrong type is unreadable",
         std::string(R"({"variables":[{"variableName":"A","defaultValue":1,"currentValue":0}]})"),
         R"({"variables":[{"variableName":"A","defaultValue":1,"currentValue":0}]})", true, true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old store goes first, then the process-wide state, then the settings, so nothing
        // from one case can leak into the next.
        unloadScene();
        engine::ProcessReset::runAll();
        settings->deleteAll();
        if (c.stored) settings->setString("Flags", *c.stored);
        // Puts the starting text on disk. The unreadable cases need this, since the store writes
        // nothing there and the disk check below would otherwise find no text.
        settings->save();
        // The error and warning counts below must cover this load alone.
        log.clear();

        GlobalVariablesManager& store = load();
        EXPECT_EQ(settings->getString("Flags"), c.expected);
        EXPECT_EQ(onDisk().getString("Flags"), c.expected) << "written and flushed";
        EXPECT_EQ(store.GetVariable("A"), c.a);
        EXPECT_EQ(store.GetVariable("B"), c.b);
        EXPECT_EQ(log.count(LogLevel::Error, "'Flags'"), c.errors);
        EXPECT_EQ(log.count(LogLevel::Warning), 0);
    }
}

TEST_F(FlagStoreTest, UnreadableTextIsReplacedByTheNextChange) {
    // The n could begin null, but the o after it cannot continue it, hence the error at byte 2.
    settings->setString("Flags", "not json");
    GlobalVariablesManager& store = load();
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "GlobalVariablesManager on 'Flags': the stored flags under 'Flags' are unreadable "
        "(not valid JSON at byte 2); using the scene's flags until the next change"));
    // A is true here, its authored current value, so setting it to false is a real change and
    // causes the write that replaces the bad text.
    store.SetVariable("A", false);
    EXPECT_EQ(onDisk().getString("Flags"), list({flag("A", false, false), flag("B", true, true)}));
}

TEST_F(FlagStoreTest, UnknownNameAndUnchangedValueWriteAndAnnounceNothing) {
    // Nothing was stored, so A starts at its default, false.
    GlobalVariablesManager& store = load();
    int announced = 0;
    GlobalVariablesManager::OnVariableChanged.addListener([&](const std::string&) { ++announced; });
    settings->setString("Flags", "sentinel");  // any write would replace it

    store.SetVariable("a", true);  // names are case-sensitive
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'a' not found!"));
    EXPECT_FALSE(store.GetVariable("Missing"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'Missing' not found!"));
    store.SetVariable("A", false);  // already false
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(settings->getString("Flags"), "sentinel");

    // A real change writes the whole list over the sentinel, including the untouched B.
    store.SetVariable("A", true);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(settings->getString("Flags"), list({flag("A", false, true), flag("B", true, true)}));
}

TEST_F(FlagStoreTest, ChangeIsWrittenAndFlushedBeforeItIsAnnounced) {
    GlobalVariablesManager& store = load();
    std::vector<std::string> seen;
    // Notes the text at the moment of the flush; both listeners share one list, which gives their
    // relative order.
    settings->flushed.addListener([&] { seen.push_back("flushed " + settings->getString("Flags")); });
    GlobalVariablesManager::OnVariableChanged.addListener(
        [&](const std::string& name) { seen.push_back("announced " + name); });
    store.SetVariable("A", true);
    const std::string text = list({flag("A", false, true), flag("B", true, true)});
    EXPECT_EQ(seen, (std::vector<std::string>{"flushed " + text, "announced A"}));
    EXPECT_EQ(onDisk().getString("Flags"), text);
}

TEST_F(FlagStoreTest, NestedChangeIsAnnouncedInFullBeforeTheOuterGoesOn) {
    GlobalVariablesManager& store = load();
    std::vector<std::string> order;
    auto& event = GlobalVariablesManager::OnVariableChanged;
    int late = 0;
    // Holds the second listener's id. The first listener captures it by reference, so it sees the
    // id assigned further down.
    int second = 0;
    event.addListener([&](const std::string& n) {
        order.push_back("first:" + n);
        if (n == "A") {
            // Starts a complete announcement for B while the one for A is still at its first
            // listener.
            store.SetVariable("B", false);
            // Subscribed and unsubscribed mid-announcement: effective from the next one.
            event.addListener([&](const std::string&) { ++late; });
            event.removeListener(second);
        }
    });
    second = event.addListener([&](const std::string& n) {
        // Reads the store from inside the announcement: by the time the second listener hears of
        // A, B must already be false.
        order.push_back("second:" + n + " B=" + (store.GetVariable("B") ? "true" : "false"));
    });
    store.SetVariable("A", true);
    // first:A changes B, which runs first:B and second:B to the end. Only then does the outer
    // round go on to second:A, even though that listener has been removed meanwhile.
    EXPECT_EQ(order, (std::vector<std::string>{"first:A", "first:B", "second:B B=false",
                                               "second:A B=false"}));
    EXPECT_EQ(late, 0);
    // B is already false, so this round starts no nested one. The removed listener stays silent,
    // and the late one added in the first round is called once; the one added in this round has to
    // wait.
    store.SetVariable("A", false);
    EXPECT_EQ(order.back(), "first:A");
    EXPECT_EQ(late, 1);
}

TEST_F(FlagStoreTest, SecondStoreDestroysItselfAndTouchesNothing) {
    // A flag the second store does not author: any load and save by that store would add Y to this
    // text.
    settings->setString("Other", list({flag("X", true, true)}));
    world.loadJson(R"({"objects":[
        {"id":1,"name":"First","components":[{"type":"GlobalVariablesManager","SaveKey":"Flags","variables":[]}]},
        {"id":2,"name":"Second","components":[{"type":"GlobalVariablesManager","SaveKey":"Other",
            "variables":[{"variableName":"Y","defaultValue":true,"currentValue":true}]}]}]})");
    GlobalVariablesManager* first =
        world.scene().find("First")->getComponent<GlobalVariablesManager>();
    // The store created first keeps the instance; the second one must not replace it even for the
    // frame in which both exist.
    EXPECT_EQ(GlobalVariablesManager::Instance.get(), first);
    EXPECT_EQ(settings->getString("Other"), list({flag("X", true, true)}))
        << "the second store never loads or saves";
    world.frames(1);
    EXPECT_EQ(world.scene().find("Second", true), nullptr);
    EXPECT_EQ(GlobalVariablesManager::Instance.get(), first);

    // One added later while the first lives goes the same way.
    world.scene().createObject("Late").addComponent<GlobalVariablesManager>();
    world.frames(1);
    EXPECT_EQ(world.scene().find("Late", true), nullptr);
    EXPECT_EQ(GlobalVariablesManager::Instance.get(), first);
}

TEST_F(FlagStoreTest, NextSceneStoreTakesOverTheSharedKey) {
    // A starts at its default, false, so this is a change and reaches the disk.
    load().SetVariable("A", true);
    unloadScene();
    EXPECT_FALSE(GlobalVariablesManager::Instance) << "a destroyed store reads as absent";
    openSettings();  // a restart in between changes nothing
    // C is authored with current false and default true; reading true below shows that a flag new
    // to the stored list starts from its default.
    GlobalVariablesManager& next =
        load(storeScene(R"([{"variableName":"C","defaultValue":true,"currentValue":false}])"));
    EXPECT_TRUE(next.GetVariable("A"));
    EXPECT_TRUE(next.GetVariable("C"));
    // Stored flags keep their places and values, and the new scene's flag goes to the end,
    // although that scene authors neither A nor B.
    EXPECT_EQ(settings->getString("Flags"),
              list({flag("A", false, true), flag("B", true, true), flag("C", true, true)}));
}

TEST_F(FlagStoreTest, CreateAppendsAndSavesWithoutAnnouncing) {
    GlobalVariablesManager& store = load();
    std::vector<std::string> seen;
    GlobalVariablesManager::OnVariableChanged.addListener(
        [&](const std::string& n) { seen.push_back(n); });
    store.CreateVariable("C", true);
    // The name is taken, so the call only warns: A stays false in the text below instead of
    // becoming true.
    store.CreateVariable("A", true);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'A' already exists!"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(onDisk().getString("Flags"),
              list({flag("A", false, false), flag("B", true, true), flag("C", true, true)}));

    // Refresh announces every flag in list order and changes nothing; a listener that creates
    // a flag meanwhile does not disturb it.
    GlobalVariablesManager::OnVariableChanged.addListener([&](const std::string& n) {
        // Creates D in the middle of the announcement of A. On the second refresh the name exists
        // already and no further flag is added.
        if (n == "A") store.CreateVariable("D", false);
    });
    settings->setString("Flags", "sentinel");
    store.RefreshVar();
    // D was created during this refresh but is not announced in it.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C"}));
    store.RefreshVar();
    // Three announcements from the first refresh and four from the second, A, B, C and now D, make
    // seven.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.back(), "D");
}

TEST_F(FlagStoreTest, SharedRecordsAndEmptyList) {
    GlobalVariablesManager& store = load(storeScene("[]"));
    // Even an empty list is written at creation, so the key exists from then on.
    EXPECT_EQ(settings->getString("Flags"), R"({"variables":[]})");
    store.CreateVariable("A", false);
    auto all = store.GetAllVariables();
    ASSERT_EQ(all.size(), 1u);
    // Writes through the shared record and not through SetVariable; the store must see the new
    // value at once.
    all[0]->currentValue = true;  // the records are the store's own
    EXPECT_TRUE(store.GetVariable("A"));
    all.clear();
    EXPECT_EQ(store.GetAllVariables().size(), 1u) << "the returned list is a new one";
}

TEST_F(FlagStoreTest, ChangeGlobalVarAlwaysLogsTheChangeLine) {
    GlobalVariablesManager& store = load();
    store.ChangeGlobalVar("A", true);
    // The value is the same as before, yet the change line is logged again, which makes the count
    // of two below.
    store.ChangeGlobalVar("A", true);
    // An unknown name gives both the warning and the change line, although no flag was changed.
    store.ChangeGlobalVar("Nope", false);
    EXPECT_EQ(log.count(LogLevel::Info, "Variable 'A' changed to True"), 2);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Variable 'Nope' not found!"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Variable 'Nope' changed to False"));
    EXPECT_TRUE(store.GlobalVarCondition("A"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Checking variable 'A'"));
}

TEST_F(FlagStoreTest, MissingKeyOrSettingsStoreKeepsFlagsInMemory) {
    // An empty SaveKey counts as none, so nothing may be written, not even under an empty name.
    GlobalVariablesManager& store = load(storeScene(kAuthored, ""));
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "GlobalVariablesManager on 'Flags' has no SaveKey; the flags are kept in memory only"));
    EXPECT_EQ(settings->size(), 0u);
    int announced = 0;
    GlobalVariablesManager::OnVariableChanged.addListener([&](const std::string&) { ++announced; });
    // A started at its default, false, even without storage, so this counts as a change and is
    // announced.
    store.SetVariable("A", true);
    EXPECT_TRUE(store.GetVariable("A"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(settings->size(), 0u);

    unloadScene();
    // Removed only after the first scene is gone, so the error below comes from the next store's
    // load.
    world.engine.services().remove<engine::SettingsStore>();
    log.clear();
    GlobalVariablesManager& bare = load();
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "GlobalVariablesManager on 'Flags': no settings store, cannot load the flags"));
    // A is authored with current true, so reading false shows that a missing settings store is
    // treated like a first run, unlike unreadable text, which keeps the authored current values.
    EXPECT_FALSE(bare.GetVariable("A")) << "first-run values";
}

}  // namespace
