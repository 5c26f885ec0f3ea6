// The widgets: panel locking, links, a variable in a text, a random picture and the quit key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue_ui_fixture.h"
#include "engine/core/scripted_random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/open_link_on_click.h"
#include "game/ui/panel_lock_manager.h"

namespace dialogue_ui_test {
namespace {

using Texts = std::vector<std::string>;

// Panels A and B with a group inside each, a group above both (on the canvas), one the scene
// made non-interactive, an inactive panel, two groups that will be destroyed, and the manager.
constexpr const char* kPanelsScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}]},
  {"id": 2, "name": "A", "parent": 1, "components": [{"type": "RectBox"}, {"type": "CanvasGroup"}]},
  {"id": 3, "name": "A Inner", "parent": 2, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"}]},
  {"id": 4, "name": "B", "parent": 1, "components": [{"type": "RectBox"}, {"type": "CanvasGroup"}]},
  {"id": 5, "name": "B Inner", "parent": 4, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"}]},
  {"id": 6, "name": "Greyed", "parent": 1, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup", "interactable": false}]},
  {"id": 7, "name": "Hidden", "parent": 1, "active": false, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup"}]},
  {"id": 8, "name": "Doomed", "parent": 1, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup"}]},
  {"id": 9, "name": "Gone Early", "parent": 1, "components": [
    {"type": "RectBox"}, {"type": "CanvasGroup"}]},
  {"id": 10, "name": "Manager", "components": [{"type": "PanelLockManager"}]}]})";

// Looks at a lock from two sides: locked() here lists each group in the scene that is
// non-interactive, whatever the cause, while manager->locked() lists only those the manager took.
// The difference is what an unlock must leave alone.
class PanelLockTest : public DialogueUiTest {
protected:
    void SetUp() override {
        load(kPanelsScene);
        manager = &component<game::PanelLockManager>("Manager");
    }
    /// The groups that are non-interactive now, in scene order (inactive ones too).
    Texts locked() {
        // Reads the groups themselves and not the manager's list, so a group that was not given
        // back shows up here.
        Texts out;
        for (engine::CanvasGroup* g : world.scene().findAll<engine::CanvasGroup>(true))
            if (!g->interactable) out.push_back(g->gameObject().name());
        return out;
    }
    // Calls the method by name with a reference argument, as scene data would, so the argument
    // conversion is tested as well. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void lock(const std::string& panel) {
        std::vector<engine::Value> args{engine::Ref<engine::SceneObject>(&object(panel))};
        ASSERT_TRUE(world.registry().call(*manager, "LockOtherPanels", args));
    }

    game::PanelLockManager* manager = nullptr;
};

// Follows one lock, a second lock on top of it and the unlock, with one group destroyed before the
// first lock and another while it is held.
TEST_F(PanelLockTest, AnOpenPanelLocksEveryOtherGroupAndUnlockGivesBackExactlyThoseTaken) {
    // A group destroyed after the manager was made is not among those locked later.
    object("Gone Early").destroy();
    // A frame passes after destroy(), so the group is gone before the lock gathers its groups.
    frames(1);
    lock("A");
    EXPECT_EQ(locked(), (Texts{"Canvas", "B", "B Inner", "Greyed", "Hidden", "Doomed"}))
        << "the group above the panel and the inactive panel are locked too";
    // Six groups are non-interactive, but Greyed was so before the lock. The manager took the
    // other five: Canvas, B, B Inner, Hidden and Doomed. Had it taken Greyed too, the unlock would
    // wrongly turn that one on.
    EXPECT_EQ(manager->locked().size(), 5u) << "the greyed group was never taken";

    // Opening B without closing A: A's lock is undone first, then everything outside B locks.
    lock("B");
    // Undoing A's lock first is what frees B and B Inner. If the second lock were only added to
    // the first, both would still be listed here, inside the very panel that is open.
    EXPECT_EQ(locked(), (Texts{"Canvas", "A", "A Inner", "Greyed", "Hidden", "Doomed"}));
    EXPECT_FALSE(component<engine::Button>("A Inner").isInteractable()) << "outside the panel";
    EXPECT_FALSE(component<engine::Button>("B Inner").isInteractable())
        << "its own group stays on, but groups combine and the canvas's group above is locked";

    // Doomed is in the manager's list at this point, so the unlock has to cope with a group that
    // no longer exists.
    object("Doomed").destroy();
    frames(1);
    manager->UnlockPanels();
    EXPECT_EQ(locked(), Texts{"Greyed"}) << "what the scene made non-interactive stays so";
    EXPECT_TRUE(manager->locked().empty());
    // Hidden was locked and given back while inactive; turning it on must not bring the lock back.
    object("Hidden").setActive(true);
    EXPECT_TRUE(component<engine::CanvasGroup>("Hidden").interactable);
}

// Late is created after the manager, so it is locked only if the groups are gathered anew at each
// lock and not once at the start.
TEST_F(PanelLockTest, ALockFindsGroupsMadeSinceAndALockWithoutAPanelOnlyUndoesTheLastOne) {
    engine::SceneObject& late = world.scene().createObject("Late", &object("Canvas"));
    late.addComponent<engine::CanvasGroup>();
    lock("B");
    EXPECT_FALSE(late.getComponent<engine::CanvasGroup>()->interactable);

    // An empty reference, as from an event whose panel field was left unset. The call itself still
    // succeeds; only the lock does nothing.
    std::vector<engine::Value> none{engine::Ref<engine::SceneObject>()};
    ASSERT_TRUE(world.registry().call(*manager, "LockOtherPanels", none));
    // Late is absent from the list too, so it was given back with the others.
    EXPECT_EQ(locked(), Texts{"Greyed"}) << "the earlier lock is undone, nothing new is locked";
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "PanelLockManager on 'Manager': LockOtherPanels without a panel locks "
                        "nothing"),
              1);
}

// The three buttons are 40 high and stand 100 apart, so a click on one cannot land on another.
// Default sets no url and so shows what the component uses by itself.
constexpr const char* kLinkScene = R"j({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "Site", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [100, 40]}, {"type": "Image"}, {"type": "Button"},
    {"type": "OpenLinkOnClick", "url": "https://a.b/site"}]},
  {"id": 3, "name": "Default", "parent": 1, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 100], "sizeDelta": [100, 40]},
    {"type": "Image"}, {"type": "Button"}, {"type": "OpenLinkOnClick"}]},
  {"id": 4, "name": "Bad", "parent": 1, "components": [
    {"type": "RectBox", "anchoredPosition": [0, -100], "sizeDelta": [100, 40]},
    {"type": "Image"}, {"type": "Button"},
    {"type": "OpenLinkOnClick", "url": "javascript:alert(1)"}]}]})j";

// Sends each address through OpenLinkTo and checks both results: an accepted one reaches the
// platform unchanged and without a warning, a refused one is not opened and warns once.
TEST_F(DialogueUiTest, OnlyAbsoluteHttpAndHttpsAddressesAreOpened) {
    load(kLinkScene);
    auto& link = component<game::OpenLinkOnClick>("Site");
    // The refused addresses differ in what is wrong: another scheme, no scheme, a space, nothing
    // at all, a scheme with no host, and a line break after a good beginning. The last one shows
    // that the whole string is checked, not just its start.
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://a.b/c", true},
        {"http://a.b/c?d=e", true},
        {"file:///x", false},
        {"javascript:x", false},
        {"/x", false},
        {"http://a b", false},
        {"", false},
        {"https://", false},
        {"https://a.b/\nrm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Both records are emptied for each case, so that the counts below belong to this address
        // alone.
        platform.opened.clear();
        log.clear();
        // As a scene event or a sequence would hand it over.
        std::vector<engine::Value> args{std::string(c.address)};
        // True means that the method was found and called, not that the address was opened; it is
        // true for the refused ones as well.
        ASSERT_TRUE(world.registry().call(link, "OpenLinkTo", args));
        EXPECT_EQ(platform.opened, c.opens ? Texts{c.address} : Texts{});
        EXPECT_EQ(
            log.count(LogLevel::Warning, "OpenLinkOnClick on 'Site': '" + std::string(c.address) +
                                             "' is not an http or https web address"),
            c.opens ? 0 : 1);
    }
}

// A click takes the address from the component's url field instead of an argument, yet it passes
// the same check: two of the three clicks open something and the third only warns.
TEST_F(DialogueUiTest, TheButtonOpensItsOwnAddressCheckedTheSameWay) {
    load(kLinkScene);
    frames(1);  // the links take their buttons when they start
    click("Site");
    click("Default");
    click("Bad");
    EXPECT_EQ(platform.opened, (Texts{"https://a.b/site", "https://example.com/"}));
    EXPECT_EQ(log.count(LogLevel::Warning, "'javascript:alert(1)' is not an http or https"), 1);
}

// The text is written when the component is enabled and is not touched again until the next
// enabling.
TEST_F(DialogueUiTest, AVariableIsShownInItsTextFormOncePerEnabling) {
    // Set before the scene is loaded, because loading enables the components and the texts are
    // checked without a frame in between.
    runtime.variables().setNumber("Drink.Score", 10);
    runtime.variables().setNumber("Drink.Share", 2.5);
    runtime.variables().setText("Name", "Mira");
    runtime.variables().setBool("Met", true);
    load(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": 2, "name": "Score", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "TextField": {"object": 2},
        "Variable": "Drink.Score"}]},
      {"id": 3, "name": "Share", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "TextField": {"object": 3},
        "Variable": "Drink.Share"}]},
      {"id": 4, "name": "Name", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "TextField": {"object": 4},
        "Variable": "Name"}]},
      {"id": 5, "name": "Met", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "TextField": {"object": 5},
        "Variable": "Met"}]},
      {"id": 6, "name": "Missing", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "TextField": {"object": 6},
        "Variable": "Nobody.Set.This"}]},
      {"id": 7, "name": "No Field", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Text", "text": "?"}, {"type": "VariableInText", "Variable": "Name"}]}]})");
    auto text = [&](const char* name) { return component<engine::Text>(name).text; };
    // Whole numbers come out without decimals, so 10 gives "10" while 2.5 stays "2.5". The texts
    // start as "?", which tells an untouched text from one that was written: an unknown variable
    // leaves "", a component without a text field leaves "?".
    EXPECT_EQ(text("Score"), "10");
    EXPECT_EQ(text("Share"), "2.5");
    EXPECT_EQ(text("Name"), "Mira");
    EXPECT_EQ(text("Met"), "true");
    EXPECT_EQ(text("Missing"), "");
    EXPECT_EQ(text("No Field"), "?") << "without a text field it does nothing";

    // Three frames with the new value leave "10" in place. Turning the object off and on reads the
    // variable again and gives "11" at once.
    runtime.variables().setNumber("Drink.Score", 11);
    frames(3);
    EXPECT_EQ(text("Score"), "10") << "not refreshed while it stays enabled";
    object("Score").setActive(false);
    object("Score").setActive(true);
    EXPECT_EQ(text("Score"), "11");
}

// Poster is enabled three times and takes one scripted number each time: 2, 0 and 2 pick c, a and
// c from its list. Blank has no list and must not use up a number, or Poster's later picks would
// shift.
TEST_F(DialogueUiTest, ARandomSpriteEachEnablingNoneWhileDisabledAndNoDrawForAnEmptyList) {
    // Only made so that the paths in the scene can be found; the checks go by sprite name and need
    // no handles.
    sprite("pics/a.png");
    sprite("pics/b.png");
    sprite("pics/c.png");
    engine::ScriptedRandom script;
    // Has to be in place before load(), since the first picture is drawn while the scene loads.
    world.engine.context().random.setSource(&script);
    script.push(2);
    script.push(0);
    script.push(2);
    load(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": 2, "name": "Poster", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Image"},
        {"type": "RandomImage", "MainTel": ["pics/a.png", "pics/b.png", "pics/c.png"]}]},
      {"id": 3, "name": "Blank", "parent": 1, "components": [{"type": "RectBox"},
        {"type": "Image", "sprite": "pics/a.png"}, {"type": "RandomImage"}]}]})");
    // Hides the fixture's shown() within this test: it returns the name of the sprite, not whether
    // the object is visible.
    auto shown = [&](const char* name) {
        auto& s = component<engine::UiImage>(name).sprite;
        return s ? s->name() : std::string("none");
    };
    EXPECT_EQ(shown("Poster"), "pics/c.png");
    // Its Image had pics/a.png in the scene data, so the component cleared it and did not just
    // leave it alone.
    EXPECT_EQ(shown("Blank"), "none") << "an empty list shows no sprite";
    object("Poster").setActive(false);
    EXPECT_EQ(shown("Poster"), "none");
    object("Poster").setActive(true);
    EXPECT_EQ(shown("Poster"), "pics/a.png");
    object("Poster").setActive(false);
    object("Poster").setActive(true);
    EXPECT_EQ(shown("Poster"), "pics/c.png") << "the same sprite may come twice";
    ASSERT_EQ(script.draws().size(), 3u) << "the empty list asked for no draw";
    for (const auto& d : script.draws()) {
        EXPECT_TRUE(d.integer);
        // The bounds handed over are 0 and the list's size; the indexes in use are 0 to 2.
        EXPECT_EQ(d.min, 0);
        EXPECT_EQ(d.max, 3);
    }
    // script is local to this test, while the engine that points to it belongs to the fixture, so
    // the pointer is taken back before script goes.
    world.engine.context().random.setSource(nullptr);
}

// Runs the default key and a key set in the scene. In each case the other key is the one the
// opposite case quits with, so the second case also shows that setting Q replaces Escape and does
// not add to it.
TEST_F(DialogueUiTest, TheQuitKeyQuitsOnTheFrameItGoesDownNotWhileItIsHeld) {
    struct Case {
        const char* name;
        const char* component;
        engine::Key other, quitKey;
    } cases[] = {
        {"Escape unless the scene sets another", R"({"type": "QuitGameOnKeypress"})",
         engine::Key::Q, engine::Key::Escape},
        {"a key set in the scene", R"({"type": "QuitGameOnKeypress", "key": "Q"})",
         engine::Key::Escape, engine::Key::Q},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so a quit from the first case cannot count for the second.
        RecordingPlatform quitter;
        world.engine.services().provide<engine::Platform>(&quitter);
        // The quit key is already held when the scene comes: that is no key going down.
        world.scene();
        feed.press(c.quitKey);
        // This frame takes up the press, so by the time the scene is loaded the key is held and no
        // longer newly pressed.
        frames(1);
        world.engine.unloadScene();
        load(std::string(R"({"objects": [{"id": 1, "name": "Quitter", "components": [)") +
             c.component + "]}]}");
        feed.press(c.other);
        // Three frames with the quit key held and the other key pressed must not quit.
        frames(3);
        EXPECT_FALSE(quitter.quitRequested());
        // A key has to come up before it can go down again; without the release the next press
        // would change nothing.
        feed.release(c.quitKey);
        feed.release(c.other);
        frames(1);
        feed.press(c.quitKey);
        frames(1);
        EXPECT_TRUE(quitter.quitRequested());
        // Leaves the key up for the next case, which uses it as its other key.
        feed.release(c.quitKey);
        frames(1);
        // quitter ends with this pass of the loop, so the engine gets the fixture's platform back
        // before that.
        world.engine.services().provide<engine::Platform>(&platform);
    }
}

}  // namespace
}  // namespace dialogue_ui_test
