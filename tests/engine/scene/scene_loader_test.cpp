/*
 * Loads scenes from JSON text and checks the live objects, the errors and the copies that come
 * out. Two fixtures register component types in a TestWorld, one with plain fields and method
 * arguments and one with asset arguments; their tests load a scene, look objects up by name and
 * compare fields or invoke events. Probe and NotePlayer write the calls they get from events into
 * a list, so that the order and the chosen overload can be read afterwards. Copies of live objects
 * come from the same loader, which redirects references that point inside the copied part.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/scene/field_codecs.h"
#include "tests/support/test_world.h"

namespace {

using engine::Component;
using engine::SceneObject;

/// A component with one field of each kind the loader reads, and methods of each argument kind.
class Probe : public Component {
public:
    float speed = 1.5f;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Vec3 offset;
    engine::Color tint;
    engine::Ref<SceneObject> target;
    engine::Ref<Probe> peer;
    std::vector<int> numbers;
    engine::Event<> onUse;
    engine::Event<std::string> onText;

    // Not registered as a field, so it is no part of the scene text. The methods below add one
    // entry for each call, with the argument's value in it.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void SetFlag(bool v) { calls.push_back(std::string("SetFlag ") + (v ? "true" : "false")); }
    void SetCount(int v) { calls.push_back("SetCount " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, so 2.5 is recorded as "2.500000".
    void SetSpeed(float v) { calls.push_back("SetSpeed " + std::to_string(v)); }
    void Say(std::string v) { calls.push_back("Say " + v); }
    // A null pointer is recorded as "none", so a call with an absent object still shows in the
    // list.
    void Point(SceneObject* o) { calls.push_back("Point " + (o ? o->name() : std::string("none"))); }
    void Pair(Probe* p) { calls.push_back("Pair " + (p ? p->gameObject().name() : std::string("none"))); }
    void Two(std::string a, int b) { calls.push_back("Two " + a + " " + std::to_string(b)); }
    // Registered under the name Say as well, next to the text version, so that the loader has to
    // choose by the kind of the argument.
    void Say2(int v) { calls.push_back("Say(int) " + std::to_string(v)); }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // Runs before each test on a new world. Types must be registered before a load, because a
    // component type or field the registry does not know makes the loader refuse the scene.
    void SetUp() override {
        world.registry()
            .add<Probe>("Probe")
            .field("speed", &Probe::speed)
            .field("count", &Probe::count)
            .field("flag", &Probe::flag)
            .field("label", &Probe::label)
            .field("offset", &Probe::offset)
            .field("tint", &Probe::tint)
            .field("target", &Probe::target)
            .field("peer", &Probe::peer)
            .field("numbers", &Probe::numbers)
            .field("onUse", &Probe::onUse)
            .field("onText", &Probe::onText)
            .method("Ping", &Probe::Ping)
            .method("SetFlag", &Probe::SetFlag)
            .method("SetCount", &Probe::SetCount)
            .method("SetSpeed", &Probe::SetSpeed)
            .method("Say", &Probe::Say)
            .method("Say", &Probe::Say2)
            .method("Point", &Probe::Point)
            .method("Pair", &Probe::Pair)
            .method("Two", &Probe::Two);
    }
    testing_support::TestWorld world;
};

TEST_F(SceneLoaderTest, ReadsEveryFieldKindAndResolvesReferences) {
    // Object 1 refers to object 2, which is listed after it, so the references can be resolved
    // only once both objects exist. A reference to an object is a bare id; the one to a component
    // also names the type.
    auto r = world.loadJson(R"({"objects": [
        {"id": 1, "name": "A", "tag": "Player", "position": [1, 2], "components": [
            {"type": "Probe", "speed": 3, "count": 7, "flag": true, "label": "hi",
             "offset": [1, 2, 3], "tint": [0.5, 0.25, 1], "target": 2,
             "peer": {"object": 2, "type": "Probe"}, "numbers": [4, 5]}]},
        {"id": 2, "name": "B", "parent": 1, "components": [{"type": "Probe", "enabled": false}]}
    ]})");
    ASSERT_TRUE(r.ok);
    auto* a = world.scene().find("A")->getComponent<Probe>();
    auto* b = world.scene().find("B")->getComponent<Probe>();
    EXPECT_EQ(a->speed, 3.0f);
    EXPECT_EQ(a->count, 7);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->label, "hi");
    EXPECT_EQ(a->offset, engine::Vec3(1, 2, 3));
    // The file gives three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(a->tint, (engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(a->target.get(), &b->gameObject());
    EXPECT_EQ(a->peer.get(), b);
    EXPECT_EQ(a->numbers, (std::vector<int>{4, 5}));
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(b->gameObject().parent(), &a->gameObject());
    EXPECT_EQ(world.scene().find("A")->tag(), "Player");
}

// Each refused load must name its source, contain the case's fragment in the error and leave no
// objects in the scene, not even those listed before the mistake.
TEST_F(SceneLoaderTest, BadDataIsRefusedWithFileObjectAndField) {
    struct Case {
        const char* name;
        const char* json;
        const char* fragment;
    };
    // The range cases use numbers that JSON can hold but the field's type cannot: int ends at
    // 2147483647, below 30000000000 and 4294967296, and float at about 3.4e38, below 1e300 and
    // 1e39. An object whose name cannot be read is called by its index, "object #0". In the case
    // of the parent listed after its child, A's parent 2 does exist, so the error must name B,
    // whose parent 99 is missing.
    const Case cases[] = {
        {"unknown component type", R"({"objects":[{"id":1,"name":"A","components":[{"type":"Nope"}]}]})",
         "object 'A', field 'type': unknown component type 'Nope'"},
        {"field of the wrong type", R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","speed":"fast"}]}]})",
         "object 'A', field 'speed': expected a number, found string"},
        {"unknown field", R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","sped":1}]}]})",
         "object 'A', field 'sped': unknown field"},
        {"duplicate id", R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})",
         "object 'B', field 'id': duplicate id 1"},
        {"parent cycle", R"({"objects":[{"id":1,"name":"A","parent":2},{"id":2,"name":"B","parent":1}]})",
         "field 'parent': parent cycle"},
        {"missing parent", R"({"objects":[{"id":1,"name":"A","parent":9}]})",
         "object 'A', field 'parent': names no object"},
        {"missing parent further up, listed after its child",
         R"({"objects":[{"id":5,"name":"R"},{"id":1,"name":"A","parent":2},{"id":2,"name":"B","parent":99}]})",
         "object 'B', field 'parent': names no object"},
        {"name that is not a string", R"({"objects":[{"id":1,"name":5}]})",
         "object #0, field 'name': must be a string"},
        {"component reference with a type that is not a string",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","peer":{"object":1,"type":5}}]}]})",
         "object 'A', field 'peer': 'type' must be a component type name"},
        {"event target with a component that is not a string",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","onUse":[{"target":1,"component":5,"method":"Ping"}]}]}]})",
         "object 'A', field 'onUse': target 0: 'component' must be a string"},
        {"event target with a passArgument that is not a bool",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","onUse":[{"target":1,"component":"Probe","method":"Ping","passArgument":"yes"}]}]}]})",
         "object 'A', field 'onUse': target 0: 'passArgument' must be a bool"},
        {"event argument naming a component type that is not a string",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","onUse":[{"target":1,"component":"Probe","method":"Pair","args":[{"object":1,"type":3}]}]}]}]})",
         "object 'A', field 'onUse': target 0: 'type' must be a component type name"},
        {"integer beyond the int range",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","count":30000000000}]}]})",
         "object 'A', field 'count': 30000000000 is out of range"},
        {"number beyond the float range",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","speed":1e300}]}]})",
         "object 'A', field 'speed': 1e+300 is out of range"},
        {"vector item beyond the float range",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","offset":[1,-1e39,0]}]}]})",
         "object 'A', field 'offset': item 1: -1e+39 is out of range"},
        {"layer beyond the int range", R"({"objects":[{"id":1,"name":"A","layer":-3000000000}]})",
         "object 'A', field 'layer': -3000000000 is out of range"},
        {"event argument beyond the int range",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","onUse":[{"target":1,"component":"Probe","method":"SetCount","args":[4294967296]}]}]}]})",
         "object 'A', field 'onUse': target 0: 4294967296 is out of range"},
        {"event naming a missing method",
         R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","onUse":[{"target":1,"component":"Probe","method":"Pong"}]}]}]})",
         "has no method 'Pong'"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        auto r = world.loadJson(c.json, false);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find("'test scene'"), std::string::npos) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.name << ": " << r.error;
        EXPECT_TRUE(world.scene().objects().empty()) << c.name << ": nothing is left behind";
    }
}

// A reference to an id that no object has is milder than a missing parent: the load succeeds, the
// field is empty and one warning says so.
TEST_F(SceneLoaderTest, DanglingReferenceLoadsAsAbsentAndIsLogged) {
    engine::LogCapture log;
    auto r = world.loadJson(R"({"objects":[{"id":1,"name":"A","components":[{"type":"Probe","target":42}]}]})");
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(world.scene().find("A")->getComponent<Probe>()->target);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "object 'A', field 'target': dangling reference"), 1);
}

TEST_F(SceneLoaderTest, AFileIdIsNeverReadAsTheInstanceIdOfALiveObject) {
    // Only copies of live objects refer to objects outside by instance id; a scene file's id
    // that names none of its objects is dangling whatever objects happen to be alive.
    SceneObject& bystander = world.scene().createObject("Bystander");
    auto id = std::to_string(bystander.instanceId());
    engine::LogCapture log;
    // The bystander's live instance id is pasted in as the target. A has the file id 900000; if
    // the two numbers were equal, the target would name A itself and nothing would dangle.
    auto r = world.loadJson(R"({"objects":[{"id":900000,"name":"A","components":[{"type":"Probe","target":)" + id +
                            "}]}]}");
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(world.scene().find("A")->getComponent<Probe>()->target);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "object 'A', field 'target': dangling reference"), 1);
}

TEST_F(SceneLoaderTest, PersistentEventTargetsCallMethodsWithEveryArgumentKind) {
    // The two Say entries differ in the kind of argument, so "x" reaches the text version and 4
    // the int version. The Lamp target names no component, so SetActive runs on the object itself.
    // The onText target has passArgument and no args, and so hands on the value given to invoke.
    world.loadJson(R"({"objects": [
        {"id": 1, "name": "Caller", "components": [{"type": "Probe",
            "onUse": [
                {"target": 2, "component": "Probe", "method": "Ping"},
                {"target": 2, "component": "Probe", "method": "SetFlag", "args": [true]},
                {"target": 2, "component": "Probe", "method": "SetCount", "args": [3]},
                {"target": 2, "component": "Probe", "method": "SetSpeed", "args": [2.5]},
                {"target": 2, "component": "Probe", "method": "Say", "args": ["x"]},
                {"target": 2, "component": "Probe", "method": "Say", "args": [4]},
                {"target": 2, "component": "Probe", "method": "Point", "args": [{"object": 1}]},
                {"target": 2, "component": "Probe", "method": "Pair", "args": [{"object": 1, "type": "Probe"}]},
                {"target": 2, "component": "Probe", "method": "Two", "args": ["a", 9]},
                {"target": 3, "method": "SetActive", "args": [false]}
            ],
            "onText": [{"target": 2, "component": "Probe", "method": "Say", "passArgument": true}]}]},
        {"id": 2, "name": "Receiver", "components": [{"type": "Probe"}]},
        {"id": 3, "name": "Lamp"}
    ]})");
    auto* caller = world.scene().find("Caller")->getComponent<Probe>();
    auto* receiver = world.scene().find("Receiver")->getComponent<Probe>();
    std::vector<std::string> order;
    caller->onUse.addListener([&] { order.push_back("listener"); });
    caller->onUse.invoke();
    caller->onText.invoke("passed");
    EXPECT_EQ(receiver->calls,
              (std::vector<std::string>{"Ping", "SetFlag true", "SetCount 3", "SetSpeed 2.500000", "Say x",
                                        "Say(int) 4", "Point Caller", "Pair Caller", "Two a 9", "Say passed"}));
    // find does not return inactive objects, so a null result here means that SetActive(false) has
    // reached Lamp.
    EXPECT_FALSE(world.scene().find("Lamp"));
    EXPECT_EQ(order, std::vector<std::string>{"listener"});
}

// setEnabled is not registered by the fixture, yet event targets can call it. The second target
// shows that a disabled component still takes calls; otherwise an event could not switch it on
// again.
TEST_F(SceneLoaderTest, EveryComponentTakesSetEnabledFromEventTargets) {
    world.loadJson(R"({"objects": [
        {"id": 1, "name": "Caller", "components": [{"type": "Probe", "onUse": [
            {"target": 2, "component": "Probe", "method": "setEnabled", "args": [false]},
            {"target": 3, "component": "Probe", "method": "setEnabled", "args": [true]}]}]},
        {"id": 2, "name": "On", "components": [{"type": "Probe"}]},
        {"id": 3, "name": "Off", "components": [{"type": "Probe", "enabled": false}]}
    ]})");
    world.scene().find("Caller")->getComponent<Probe>()->onUse.invoke();
    EXPECT_FALSE(world.scene().find("On")->getComponent<Probe>()->enabled());
    EXPECT_TRUE(world.scene().find("Off")->getComponent<Probe>()->enabled());
}

// An invoke works on the listeners present when it starts. invoke(1) starts with first and second;
// first removes second, adds late and invokes 2, which runs first and late. The outer call then
// goes on and still runs second with 1, but not late, which was added after it started.
TEST(EventTest, ListenersPresentAtInvokeStartRunInOrderAndInvokesNest) {
    engine::Event<int> e;
    std::vector<std::string> seen;
    // Filled in below, after the first listener is added. The lambda captures it by reference and
    // so sees the real id when it runs.
    int second = 0;
    e.addListener([&](int v) {
        seen.push_back("first " + std::to_string(v));
        // Without this condition the nested invoke(2) would invoke again, without end.
        if (v == 1) {
            e.removeListener(second);
            e.addListener([&](int w) { seen.push_back("late " + std::to_string(w)); });
            e.invoke(2);
        }
    });
    second = e.addListener([&](int v) { seen.push_back("second " + std::to_string(v)); });
    e.invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "first 2", "late 2", "second 1"}));
}

// Root's target is its own child and lies inside the copy, while peer points to Outside, which is
// not copied. The first must be redirected to the new child, and the second must stay on the same
// object.
TEST_F(SceneLoaderTest, CopyOfALiveObjectRemapsInternalReferences) {
    world.loadJson(R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": "Probe", "target": 2, "peer": 3, "count": 5}]},
        {"id": 2, "name": "Child", "parent": 1},
        {"id": 3, "name": "Outside", "components": [{"type": "Probe"}]}
    ]})");
    SceneObject* root = world.scene().find("Root");
    // Moved after loading, so the copy can be at (4, 5, 0) only if it is made from the live object
    // and not from the scene text.
    root->transform().setPosition({4, 5, 0});
    SceneObject* copy = world.scenes.loader().instantiate(*root, {});
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, root);
    auto* p = copy->getComponent<Probe>();
    EXPECT_EQ(p->count, 5);
    ASSERT_TRUE(p->target);
    EXPECT_NE(p->target.get(), world.scene().find("Child"));
    EXPECT_EQ(p->target->parent(), copy);
    EXPECT_EQ(p->peer.get(), world.scene().find("Outside")->getComponent<Probe>());
    EXPECT_TRUE(engine::approxEqual(copy->transform().position(), engine::Vec3(4, 5, 0)));
}

// Under a parent the copy keeps Row's local pose unless worldPositionStays is set; then it keeps
// the world pose, and the local values have to change. Row's world scale is (1, 0.5, 1) times
// Panel's (2, 2, 1), so (2, 1, 1). Under Other, scaled by 3, keeping it takes a local scale of
// (2/3, 1/3, 1).
TEST_F(SceneLoaderTest, CopyOfAChildKeepsItsLocalPoseUnderAParentOrItsWorldPoseWhenAsked) {
    world.loadJson(R"({"objects": [
        {"id": 1, "name": "Panel", "position": [5, 1, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1]},
        {"id": 2, "name": "Row", "parent": 1, "position": [1, 3, 0], "scale": [1, 0.5, 1]},
        {"id": 3, "name": "Other", "position": [-4, 0, 0], "scale": [3, 3, 1]}
    ]})");
    SceneObject* panel = world.scene().find("Panel");
    SceneObject* other = world.scene().find("Other");
    SceneObject* row = world.scene().find("Row");
    struct Case {
        const char* name;
        SceneObject* parent;
        bool worldPositionStays;
    };
    const Case cases[] = {
        {"under its own parent, local pose", panel, false},
        {"under another parent, local pose", other, false},
        {"under another parent, world pose", other, true},
        {"at the root, world pose", nullptr, false},
    };
    for (const auto& c : cases) {
        engine::Placement placement;
        placement.parent = c.parent;
        placement.worldPositionStays = c.worldPositionStays;
        SceneObject* copy = world.scenes.loader().instantiate(*row, placement);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->parent(), c.parent) << c.name;
        const engine::Transform& t = copy->transform();
        const engine::Transform& o = row->transform();
        // Without a parent the copy is compared in world terms even though the flag is false: it
        // has to stay where Row is seen, and Row's local values taken at the root would put it
        // elsewhere.
        bool local = c.parent && !c.worldPositionStays;
        engine::Vec3 position = local ? t.localPosition() : t.position();
        engine::Vec3 scale = local ? t.localScale() : t.lossyScale();
        EXPECT_TRUE(engine::approxEqual(position, local ? o.localPosition() : o.position()))
            << c.name << ": position " << position.x << ", " << position.y;
        EXPECT_LT((scale - (local ? o.localScale() : o.lossyScale())).magnitude(), 1e-4f)
            << c.name << ": scale " << scale.x << ", " << scale.y;
    }
}

}  // namespace

namespace {

/// An asset made of one line of text; "notes/<name>.txt" files hold it.
class Note : public engine::Asset {
public:
    std::string text;
};

/// Plays notes handed to it by events.
class NotePlayer : public Component {
public:
    engine::Event<> onUse;
    std::vector<std::string> played;
    void Play(std::shared_ptr<Note> n) { played.push_back(n ? n->text : "none"); }
    // Goes through Play as often as times says, so 2 adds two entries and zero or less adds none.
    void PlayTwice(std::shared_ptr<Note> n, int times) {
        for (int i = 0; i < times; ++i) Play(n);
    }
};

class EventAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.registry()
            .add<NotePlayer>("NotePlayer")
            .field("onUse", &NotePlayer::onUse)
            .method("Play", &NotePlayer::Play)
            .method("Play", &NotePlayer::PlayTwice);
        // Registered for the class Note, so it serves methods that take a Note. For the file name
        // missing.txt it fills in error and returns null; for other names it returns a Note.
        world.assets.registerLoader<Note>([](const std::filesystem::path& file, std::string& error) {
            if (file.filename() == "missing.txt") {
                error = "no note '" + file.string() + "'";
                return engine::AssetPtr();
            }
            auto n = std::make_shared<Note>();
            // The text is the file name without its extension, so notes/do.txt gives "do". This
            // loader does not open the file.
            n->text = file.stem().string();
            return engine::AssetPtr(n);
        });
    }
    testing_support::TestWorld world;
};

TEST_F(EventAssetTest, AssetArgumentsLoadByTheMethodsAssetClassAndAreWrittenBackTheSame) {
    const char* data = R"({"objects": [{"id": 1, "name": "Jukebox", "components": [
        {"type": "NotePlayer", "onUse": [
            {"target": 1, "component": "NotePlayer", "method": "Play", "args": [{"asset": "notes/do.txt"}]},
            {"target": 1, "component": "NotePlayer", "method": "Play", "args": [{"asset": "notes/re.txt"}, 2]},
            {"target": 1, "component": "NotePlayer", "method": "Play", "args": [null]}]}]}]})";
    ASSERT_TRUE(world.loadJson(data).ok);
    SceneObject& jukebox = *world.scene().find("Jukebox");
    auto& player = *jukebox.getComponent<NotePlayer>();
    player.onUse.invoke();
    // The second target has two arguments and reaches PlayTwice with 2, which gives "re" twice;
    // the null argument of the third arrives as a null note.
    EXPECT_EQ(player.played, (std::vector<std::string>{"do", "re", "re", "none"}));

    nlohmann::json written = world.scenes.loader().serialize({&jukebox});
    const nlohmann::json& targets = written["objects"][0]["components"][0]["onUse"];
    EXPECT_EQ(targets[0]["args"], nlohmann::json::parse(R"([{"asset": "notes/do.txt"}])"));
    EXPECT_EQ(targets[1]["args"], nlohmann::json::parse(R"([{"asset": "notes/re.txt"}, 2])"));

    // Read back (a live copy goes through the written data): the copy plays the same notes.
    SceneObject* copy = world.scenes.loader().instantiate(jukebox, {});
    ASSERT_NE(copy, nullptr);
    auto& copied = *copy->getComponent<NotePlayer>();
    // The event's target is the object that holds it, so in the copy it must be the copy. If it
    // still named the original, copied.played would stay empty and player.played would grow.
    copied.onUse.invoke();
    EXPECT_EQ(copied.played, player.played);
}

TEST_F(EventAssetTest, BadAssetArgumentsAreRefusedAndAMissingAssetLoadsAsAbsent) {
    engine::LogCapture log;
    struct Case {
        const char* args;
        const char* error;
    };
    // The first two are malformed assets: a path that is not text, and an unknown extra key. The
    // third is well formed, but Play takes a note alone or a note and an int, so no overload fits
    // a note and a text.
    const Case cases[] = {
        {R"([{"asset": 3}])", "an asset argument is {\"asset\": \"path\"}"},
        {R"([{"asset": "notes/a.txt", "extra": 1}])", "an asset argument is"},
        {R"([{"asset": "notes/a.txt"}, "x"])", "no method 'Play' takes these asset arguments"},
    };
    for (const Case& c : cases) {
        std::string data = std::string(R"({"objects": [{"id": 1, "name": "J", "components": [
            {"type": "NotePlayer", "onUse": [{"target": 1, "component": "NotePlayer",
             "method": "Play", "args": )") + c.args + "}]}]}]}";
        engine::LoadResult r = world.loadJson(data, false);
        EXPECT_FALSE(r.ok) << c.args;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    // An object's own operation takes no asset.
    engine::LoadResult own = world.loadJson(R"({"objects": [{"id": 1, "name": "J", "components": [
        {"type": "NotePlayer", "onUse": [{"target": 1, "component": "SceneObject",
         "method": "SetActive", "args": [{"asset": "notes/a.txt"}]}]}]}]})",
                                            false);
    EXPECT_FALSE(own.ok);

    // An asset that fails to load is not an error of the scene: the load succeeds with one
    // warning, and the argument reaches Play as null.
    ASSERT_TRUE(world.loadJson(R"({"objects": [{"id": 1, "name": "K", "components": [
        {"type": "NotePlayer", "onUse": [{"target": 1, "component": "NotePlayer",
         "method": "Play", "args": [{"asset": "notes/missing.txt"}]}]}]}]})")
                    .ok);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "(loaded as absent)"), 1);
    auto& k = *world.scene().find("K")->getComponent<NotePlayer>();
    k.onUse.invoke();
    EXPECT_EQ(k.played, std::vector<std::string>{"none"});
}

TEST_F(EventAssetTest, SceneObjectNamesTheObjectsOwnOperationsAndObjectIsTheDefaultName) {
    // Naming "SceneObject" as the component selects the object itself, as leaving the component
    // out does in the Lamp target above. Object 2 has an id and nothing else.
    ASSERT_TRUE(world.loadJson(R"({"objects": [
        {"id": 1, "name": "Switch", "components": [{"type": "NotePlayer", "onUse": [
            {"target": 2, "component": "SceneObject", "method": "SetActive", "args": [false]}]}]},
        {"id": 2}]})")
                    .ok);
    // Looked up before the event runs, because find would no longer return it once it is inactive.
    // The kept pointer lets activeSelf be read afterwards.
    SceneObject* unnamed = world.scene().find("Object");
    ASSERT_NE(unnamed, nullptr) << "an object without a name is called \"Object\"";
    world.scene().find("Switch")->getComponent<NotePlayer>()->onUse.invoke();
    EXPECT_FALSE(unnamed->activeSelf());
}

}  // namespace
