/*
 * Drives the running game through a fixed chain of stages by injecting keys, mouse moves and
 * touches, and judges the outcome by reading the scene, the dialogue runtime and the story flags.
 * One Road object passes from stage to stage and carries the input feed, the frame count that
 * serves as the clock, and the first failure. That failure is sticky: afterwards no frame runs and
 * no step counts, so the remaining stages fall through. The order matters, because a stage starts
 * from where the one before it left the hero, the story and the input devices.
 */
#include "app/autoplay.h"

#include <cmath>
#include <functional>
#include <optional>

#include "app/host.h"
#include "dialogue/nearby_selector.h"
#include "dialogue/quest_state.h"
#include "dialogue/runtime.h"
#include "dialogue/views/response_menu.h"
#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_device.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/settings/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "game/state/global_variables_manager.h"
#include "game/world/npc_mover.h"
#include "game/world/timeline_mover.h"

namespace app {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

// Fixed time step handed to the host, so the time limits of the steps are counted in frames and
// not in wall-clock time.
constexpr float kFrame = 1.0f / 60.0f;

// The road's helpers: frames, injected input, lookups, and the step bookkeeping.
class Road {
public:
    Road(GameHost& host, std::filesystem::path shots, int frameLimit)
        : host_(host), feed_(host.input()), shots_(std::move(shots)), frameLimit_(frameLimit) {
        // Only the keyboard and the mouse are asked for here. The touchscreen waits for
        // connectTouchscreen(), because tapUi() picks finger or mouse by whether the input system
        // has one.
        feed_.keyboard();
        feed_.mouse();
        // The callback holds this object's address, so the destructor must take it off the host's
        // event, which outlives the run.
        loadListener_ = host.scenes().sceneLoaded.addListener([this](engine::Scene&) { ++loads_; });
    }
    ~Road() { host_.scenes().sceneLoaded.removeListener(loadListener_); }
    /// Scenes loaded since the autoplay began.
    int loads() const { return loads_; }

    AutoplayResult result() const {
        AutoplayResult r;
        r.passed = failed_.empty();
        r.stepsDone = done_;
        r.failedStep = failed_;
        r.reason = reason_;
        return r;
    }
    bool failed() const { return !failed_.empty(); }

    // Frames ------------------------------------------------------------------------------
    void frames(int n) {
        for (int i = 0; i < n && !failed(); ++i) {
            // The limit is tested before the frame runs: with a limit of 600, exactly 600 frames
            // run and the request for one more fails the run. Zero or less switches the limit off.
            if (frameLimit_ > 0 && frameCount_ >= frameLimit_) {
                fail("frame limit",
                     fmt::format("the run reached its limit of {} frames", frameLimit_));
                return;
            }
            host_.frame(kFrame);
            ++frameCount_;
        }
    }
    // Derived from the frame count rather than summed up, so rounding errors do not pile up over a
    // long run: 90 frames give 1.5 s.
    double time() const { return frameCount_ * double(kFrame); }

    /// One step of the road: runs `each` and a frame until `done` holds, at most `seconds`.
    bool step(const std::string& name, float seconds, const std::function<bool()>& done,
              const std::function<void()>& each = {},
              const std::function<std::string()>& why = {}) {
        if (failed()) return false;
        const double start = time();
        engine::Log::info("autoplay: step {} '{}' begins at {:.2f} s", done_ + 1, name, start);
        // The condition is tested before the time limit, so a result that arrives on the last
        // allowed frame still counts, and one that already holds costs no frame. With 1 s allowed,
        // about 60 frames run before the step fails. `each` runs ahead of the frame, so the input
        // it injects is there for that frame to read.
        while (!done()) {
            if (time() - start > seconds) {
                fail(name, why ? why() : fmt::format("it did not happen within {} s", seconds));
                return false;
            }
            if (each) each();
            frames(1);
            // The frame limit can fail the run inside frames(); its name and reason are then kept
            // instead of this step's.
            if (failed()) return false;
        }
        ++done_;
        engine::Log::info("autoplay: step {} '{}' happened after {:.2f} s", done_, name,
                          time() - start);
        return true;
    }
    /// A step that must hold right now.
    bool check(const std::string& name, bool holds, const std::string& why) {
        return step(
            name, 0, [holds] { return holds; }, {}, [why] { return why; });
    }
    void fail(const std::string& name, const std::string& reason) {
        // The first failure wins. Reports that follow while the stages unwind are dropped, so the
        // result names the original cause.
        if (failed()) return;
        failed_ = name;
        reason_ = reason;
        engine::Log::error("autoplay: step '{}' did not happen: {}", name, reason);
        const Vec3 h = hero();
        engine::Log::info(
            "autoplay: at {:.2f} s the hero stands at ({:.2f}, {:.2f}); the frame is "
            "in autoplay_failed.png",
            time(), h.x, h.y);
        host_.renderDevice().saveScreenshot((shots_ / "autoplay_failed.png").string());
    }

    void screenshot(const std::string& moment) {
        if (failed()) return;
        // The number goes up before it is used, so the first picture is autoplay_01_menu.png.
        // `moment` becomes part of the file name and must not hold a path: a name that is not
        // plain fails the run before anything is written.
        const std::string file = fmt::format("autoplay_{:02}_{}.png", ++shots_taken_, moment);
        if (!engine::isPlainFileName(file) ||
            !host_.renderDevice().saveScreenshot((shots_ / file).string())) {
            fail("screenshot " + moment, "the screenshot could not be written");
            return;
        }
        engine::Log::info("autoplay: screenshot {}", (shots_ / file).string());
    }

    // Lookups -----------------------------------------------------------------------------
    engine::Scene* scene() const { return host_.engine().scene(); }
    std::string sceneName() { return host_.scenes().activeSceneName(); }
    engine::SceneObject* find(const std::string& name) const {
        return scene() ? scene()->find(name, true) : nullptr;
    }
    // Null when there is no scene, no such object or no such component. The callers test for it
    // inside their step conditions, so something missing shows up as a failed step.
    template <typename T>
    T* component(const std::string& name) const {
        engine::SceneObject* o = find(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    // False for a missing object as well as for one that is inactive itself or below an inactive
    // parent, so a negated test does not tell these cases apart.
    bool shown(const std::string& name) const {
        engine::SceneObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    std::string textOf(const std::string& name) const {
        auto* t = component<engine::Text>(name);
        return t ? t->text : std::string();
    }
    // A missing object reads as the origin, so a position of (0, 0) in a failure message can also
    // mean that the object was not found.
    Vec3 positionOf(const std::string& name) const {
        engine::SceneObject* o = find(name);
        return o ? o->transform().position() : Vec3{};
    }
    Vec3 hero() const { return positionOf("Hero"); }
    dialogue::Runtime& dialogue() { return host_.dialogue(); }
    // A store that does not exist yet reads as a flag that is not set.
    bool flag(const std::string& name) {
        game::GlobalVariablesManager* store = game::GlobalVariablesManager::Instance.get();
        return store && store->GetVariable(name);
    }

    // Input -------------------------------------------------------------------------------
    void tap(Key key) {
        feed_.press(key);
        frames(1);
        feed_.release(key);
        frames(1);
    }
    /// Screen centre of a UI object's rectangle (overlay canvases: world is screen pixels).
    std::optional<Vec2> screenCentre(const std::string& name) const {
        auto* box = component<engine::RectBox>(name);
        if (!box || !box->gameObject().activeInHierarchy()) return std::nullopt;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        const auto c = box->worldCorners();
        return Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    /// Moves the mouse over the object and clicks the left button, as a player would.
    bool click(const std::string& stepName, const std::string& object) {
        if (failed()) return false;
        auto at = screenCentre(object);
        if (!at) {
            fail(stepName, "'" + object + "' is not on screen to be clicked");
            return false;
        }
        return clickAt(*at);
    }
    // The pointer arrives, the button goes down and the button comes up in three separate frames,
    // so the UI can notice the pointer before the press. True means only that the run has not
    // failed, not that something reacted; the callers wait for the effect in a step of their own.
    bool clickAt(Vec2 at, engine::MouseButton button = engine::MouseButton::Left) {
        feed_.moveMouse(at);
        frames(1);
        feed_.mouseButton(button, true);
        frames(1);
        feed_.mouseButton(button, false);
        frames(1);
        return !failed();
    }
    /// Walks the hero until it stands within `tolerance` of `target`: with the W, A, S and D
    /// keys, or, while the touch controls are on screen, by dragging the joystick's knob.
    bool walkTo(const std::string& name, Vec2 target, float seconds, float tolerance = 0.12f) {
        // The way of steering is chosen once, before the walk. The knob's resting centre is kept
        // as well, because later drags are measured from it while the knob itself may move.
        std::optional<Vec2> knob;
        if (engine::SceneObject* o = find("Joystick Knob"); o && o->activeInHierarchy())
            knob = screenCentre("Joystick Knob");
        if (knob) {
            touch(0, *knob, engine::TouchPhase::Began);
            frames(1);
        }
        auto keys = [this, target, tolerance, knob] {
            const Vec3 h = hero();
            const float dx = target.x - h.x, dy = target.y - h.y;
            if (knob) {
                // Full deflection far away, less on the last stretch so the hero does not
                // overshoot.
                const Vec2 d{dx, dy};
                // Half a unit or more from the target gives the full drag of 60 pixels. At 0.25
                // units reach is 0.5 and the drag 30 pixels; below 0.175 units the floor of 0.35
                // holds it at 21 pixels, so the hero does not stall just short of the target.
                const float reach = std::fmin(1.0f, d.magnitude() / 0.5f);
                touch(0, *knob + d.normalized() * (60.0f * std::fmax(reach, 0.35f)),
                      engine::TouchPhase::Moved);
                return;
            }
            // A key is let go at half the tolerance, while arrival needs only the full one. With
            // 0.12, an axis is steered until it is within 0.06, which leaves a margin while the
            // other axis catches up, and the two opposite keys are never down together.
            hold(Key::D, dx > tolerance * 0.5f);
            hold(Key::A, dx < -tolerance * 0.5f);
            hold(Key::W, dy > tolerance * 0.5f);
            hold(Key::S, dy < -tolerance * 0.5f);
        };
        auto there = [this, target, tolerance] {
            const Vec3 h = hero();
            return std::fabs(target.x - h.x) < tolerance && std::fabs(target.y - h.y) < tolerance;
        };
        // Reads the hero's position when the step fails, not when the walk begins, so the message
        // tells where the hero got stuck.
        auto why = [this, target] {
            const Vec3 h = hero();
            return fmt::format("the hero stands at ({:.2f}, {:.2f}), not at ({:.2f}, {:.2f})", h.x,
                               h.y, target.x, target.y);
        };
        const bool ok = step(name, seconds, there, keys, why);
        // Done after a failed walk too, so no key or finger stays down. The two frames that follow
        // let the release take effect before the caller reads the hero's position.
        for (Key k : {Key::W, Key::A, Key::S, Key::D}) hold(k, false);
        if (knob) touch(0, *knob, engine::TouchPhase::Ended);
        frames(2);
        return ok;
    }
    void moveMouse(Vec3 screen) { feed_.moveMouse({screen.x, screen.y}); }
    void mouse(bool down) { feed_.mouseButton(engine::MouseButton::Left, down); }
    /// A touchscreen appears, as when the game runs on a phone.
    void connectTouchscreen() {
        feed_.touchscreen();
        frames(1);
    }
    void touch(int finger, Vec2 at, engine::TouchPhase phase) {
        // The touch carries the input system's own time. The callers use finger 0 throughout, so a
        // Began must be followed by its Ended before the next touch starts.
        feed_.touchscreen().touch(finger, phase, at, host_.input().time());
    }
    /// A tap on a UI object with a finger (through the mouse when no touchscreen is there).
    bool tapUi(const std::string& stepName, const std::string& object) {
        if (failed()) return false;
        if (!host_.input().touchscreen()) return click(stepName, object);
        auto at = screenCentre(object);
        if (!at) {
            fail(stepName, "'" + object + "' is not on screen to be tapped");
            return false;
        }
        touch(0, *at, engine::TouchPhase::Began);
        frames(1);
        touch(0, *at, engine::TouchPhase::Ended);
        frames(2);
        return !failed();
    }
    void hold(Key key, bool down) {
        if (down)
            feed_.press(key);
        else
            feed_.release(key);
    }

private:
    GameHost& host_;
    engine::InputTestFeed feed_;
    std::filesystem::path shots_;
    int frameLimit_;
    // The run's only clock: time(), the step limits and the frame limit all read it, so frames
    // must be run through frames() and not on the host directly.
    int frameCount_ = 0;
    int done_ = 0;
    int shots_taken_ = 0;
    // An empty failed_ means that the run is still good, so the name given to a step must not be
    // empty.
    std::string failed_, reason_;
    int loads_ = 0;
    int loadListener_ = 0;
};

// The line shown on the NPC or the player's subtitle panel, whichever is open.
std::string shownLine(Road& r) {
    if (r.shown("NPC Subtitle")) return r.textOf("NPC Subtitle Line");
    if (r.shown("PC Subtitle")) return r.textOf("PC Subtitle Line");
    return {};
}

bool lineShows(Road& r, const std::string& fragment) {
    return shownLine(r).find(fragment) != std::string::npos;
}

// Builds the message only when it is called, so it quotes the line on screen at the moment of
// failure. The fragment is copied because the function may outlive the caller's string; the Road
// is held by reference and must still exist.
std::function<std::string()> lineWhy(Road& r, const std::string& fragment) {
    return [&r, fragment] {
        return fmt::format("the line shown is \"{}\", not one with \"{}\"", shownLine(r), fragment);
    };
}

// Clicks the continue button of the open subtitle panel and waits for the next line.
bool continueTo(Road& r, const std::string& name, const std::string& fragment) {
    // The panel is picked before the click, since the next line may open the other one. The click
    // and the wait share one name, so a failure in either is reported as the same step.
    const std::string panel = r.shown("NPC Subtitle") ? "NPC Subtitle" : "PC Subtitle";
    if (!r.click(name, panel + " Continue")) return false;
    return r.step(
        name, 3, [&] { return lineShows(r, fragment); }, {}, lineWhy(r, fragment));
}

// From the menu into the house.
void menuToHouse(Road& r) {
    // The scene name alone may hold at once, so the time test also keeps the run on the menu for
    // at least 2.2 s before the picture and the press.
    r.step("the menu is shown", 5, [&] { return r.sceneName() == "Main Menu" && r.time() > 2.2; });
    r.screenshot("menu");
    r.click("Play is pressed", "Play");
    r.step(
        "the house is loaded", 8, [&] { return r.sceneName() == "House"; }, {},
        [&] { return "the active scene is '" + r.sceneName() + "'"; });
    r.frames(2);
    const Vec3 start = r.hero();
    // The expected start is (-9, -1.5), hence the added 9 and 1.5: a hero at x = -8.98 is 0.02 off
    // and passes the limit of 0.05.
    r.check("the hero stands at the start position",
            std::fabs(start.x + 9) < 0.05f && std::fabs(start.y + 1.5f) < 0.05f,
            fmt::format("the hero is at ({:.2f}, {:.2f})", start.x, start.y));
    // Shows that the door starts out locked, so finding it open later is the work of the
    // conversation.
    r.check("the study door is locked", r.shown("Door Block") && !r.flag("StudyDoorOpen"),
            "the door was open before the story flag was set");
    r.screenshot("hall");
}

// Mara's conversation: started by the use key, a cut-scene walk that sends "go", the story flag
// set by a dialogue script and read by a condition, a response chosen with the mouse.
void maraConversation(Road& r) {
    r.walkTo("the hero walks to Mara", {-4.0f, 0.6f}, 12);
    r.step("Mara is selected", 1, [&] {
        auto* s = r.component<dialogue::NearbySelector>("Hero");
        // The selection is null until the hero is near enough to somebody, so it is tested before
        // its name is read.
        return s && s->currentSelection() && s->currentSelection()->name() == "Mara";
    });
    r.tap(Key::E);
    r.step("the use key starts Mara's conversation", 1,
           [&] { return r.dialogue().activeConversation() == "Mara/Welcome"; });
    r.step(
        "Mara's first line is shown", 2, [&] { return lineShows(r, "You came"); }, {},
        lineWhy(r, "You came"));
    r.screenshot("conversation");
    continueTo(r, "the Next button shows the second line", "Walk with me");
    auto* walk = r.component<game::TimelineMover>("HeroWalk");
    r.step("the line's sequence starts the cut-scene walk", 1,
           [&] { return walk && walk->_moving; });
    // Next is pressed while the hero walks: the line's sequence waits for "go", so the press
    // is kept until the walk's stop sends it.
    if (!r.click("Next is pressed during the walk", "NPC Subtitle Continue")) return;
    // `walk` is not null here: had it been, the step before would have failed, and the click would
    // have returned false and left the function.
    r.check("the line waits while the hero walks", walk->_moving && lineShows(r, "Walk with me"),
            "the line went on before the walk ended");
    r.step(
        "the walk reaches its stop and sends \"go\"", 8, [&] { return lineShows(r, "Old house"); },
        {}, lineWhy(r, "Old house"));
    const Vec3 h = r.hero();
    // The cut-scene ends at (-1, -0.75), which is also the first point that intoTheStudy() walks
    // to.
    r.check("the hero was walked to the door",
            std::fabs(h.x + 1.0f) < 0.05f && std::fabs(h.y + 0.75f) < 0.05f,
            fmt::format("the hero is at ({:.2f}, {:.2f})", h.x, h.y));
    r.check("ChangeGlobalVar set the story flag", r.flag("StudyDoorOpen"),
            "StudyDoorOpen is still false");
    auto* door = r.component<engine::AnimationController>("Study Door");
    // Both signs are needed: the blocking object must be gone and the door's animation must have
    // reached its open state.
    r.step("the flag trigger opens the door", 1,
           [&] { return !r.shown("Door Block") && door && door->currentStateName() == "Opened"; });
    r.screenshot("door_open");
    // The Enter key continues too (a keyboard shortcut on the panels).
    r.tap(Key::Enter);
    r.step(
        "GlobalVarCondition picks the open-door line", 3, [&] { return lineShows(r, "It opened"); },
        {}, lineWhy(r, "It opened"));
    r.check("the line's script activates the quest",
            r.dialogue().quests().state("Study") == dialogue::QuestState::Active,
            "the quest 'Study' is not active");
    if (!r.click("the responses are offered", "NPC Subtitle Continue")) return;
    auto* menu = r.component<dialogue::ResponseMenu>("Responses");
    engine::Button* choice = nullptr;
    r.step("the responses are offered", 2, [&] {
        if (!menu || !r.shown("Responses")) return false;
        // The response is found by its text and not by its place in the menu, so reordering the
        // responses does not break the run. Rewording this one does.
        for (engine::Button* b : menu->buttons()) {
            auto* t = b->gameObject().getComponentInChildren<engine::Text>();
            if (t && t->text == "What is upstairs?") choice = b;
        }
        return choice != nullptr;
    });
    // Without this return a failed search would go on to use `choice` while it is still null.
    if (r.failed()) return;
    r.screenshot("responses");
    // The button is known by pointer and not by object name, so click() cannot be used and the
    // centre is worked out here.
    const auto c = choice->gameObject().getComponent<engine::RectBox>()->worldCorners();
    r.clickAt({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    r.step(
        "the chosen response is spoken", 2, [&] { return lineShows(r, "What is upstairs?"); }, {},
        lineWhy(r, "What is upstairs?"));
    continueTo(r, "Mara answers the question", "The attic");
    if (!r.click("the conversation is finished", "NPC Subtitle Continue")) return;
    r.step("the conversation is finished", 2, [&] { return !r.dialogue().isConversationActive(); });
}

// The map lists the quest's entry under the place its location field names.
void mapList(Road& r) {
    r.tap(Key::M);
    r.step("the M key opens the map", 1, [&] { return r.shown("Map"); });
    // One copy of the study's place template, right after it, shows the entry's text.
    auto listed = [&](const std::string& text) {
        int copies = 0;
        if (engine::SceneObject* list = r.find("Map List"))
            for (int i = 0; i < list->transform().childCount(); ++i) {
                auto* t = list->transform().child(i)->gameObject().getComponent<engine::Text>();
                if (t && t->gameObject().activeInHierarchy() && t->text == text) ++copies;
            }
        return copies;
    };
    r.step(
        "the map lists the quest entry in the study", 1,
        [&] {
            engine::SceneObject* list = r.find("Map List");
            engine::SceneObject* place = r.find("Study Place");
            // There must be exactly one copy, and it must directly follow its place: with "Study
            // Place" at index 2, the entry has to be child 3.
            if (!list || !place || listed("-Look around the study") != 1) return false;
            engine::Transform* next =
                list->transform().child(place->transform().siblingIndex() + 1);
            auto* t = next ? next->gameObject().getComponent<engine::Text>() : nullptr;
            return t && t->text == "-Look around the study";
        },
        {},
        [&] {
            return fmt::format("the map lists \"-Look around the study\" {} times",
                               listed("-Look around the study"));
        });
    r.screenshot("map");
    r.tap(Key::M);
    r.step("the M key closes the map", 1, [&] { return !r.shown("Map"); });
}

float coverAlpha(Road& r, const std::string& cover) {
    auto* sprite = r.component<engine::SpriteRenderer>(cover);
    // A missing cover gives -1, which equals neither of the alphas 0 and 1 that the caller waits
    // for, so it cannot pass as a finished fade.
    return sprite ? sprite->color.a : -1.0f;
}

// Through the opened door into the study: the door swings open for the hero's body and shuts
// behind it, and the rooms' fade zones light the study and darken the hall.
void intoTheStudy(Road& r) {
    // The first walk brings the hero to the height of the doorway, y = -0.75, so the second one
    // runs straight along x through the opening.
    r.walkTo("the hero walks to the doorway", {-1.0f, -0.75f}, 6);
    r.walkTo("the hero walks through the door into the study", {1.6f, -0.75f}, 6);
    auto* door = r.component<engine::AnimationController>("Study Door");
    r.step("the door shuts behind the hero", 2,
           [&] { return door && door->currentStateName() == "Closed"; });
    r.step(
        "the study's fade zone lights the study and darkens the hall", 2,
        [&] { return coverAlpha(r, "Study Cover") == 0.0f && coverAlpha(r, "Hall Cover") == 1.0f; },
        {},
        [&] {
            return fmt::format("the study's cover has alpha {}, the hall's {}",
                               coverAlpha(r, "Study Cover"), coverAlpha(r, "Hall Cover"));
        });
    r.screenshot("study");
}

// A walk to a pressed point: the left button is held over a point of the floor (followed on
// the screen as the camera moves) until the hero stands on it.
void pointerWalk(Road& r) {
    const Vec3 target{7.8f, 0.0f, 0.0f};
    auto* camera = r.component<engine::Camera>("Main Camera");
    // Turns the fixed floor point into a screen point again on each call. The step calls it before
    // each frame, because the camera moves with the walk and a mouse left in place would point at
    // another spot of the floor.
    auto aim = [&] {
        if (camera) r.moveMouse(camera->worldToScreenPoint(target));
    };
    // The mouse must be over the point before the button goes down, or the press would land
    // wherever the last click left the pointer.
    aim();
    r.mouse(true);
    r.step(
        "the hero walks to the pressed point", 8,
        [&] {
            const Vec3 h = r.hero();
            return std::fabs(h.x - target.x) < 0.1f && std::fabs(h.y - target.y) < 0.1f;
        },
        aim);
    r.mouse(false);
    r.frames(2);
}

// Up the stairs: walking right on them lifts the hero (the stairs set its body's gravity
// scale) to the teleport at their top, which puts it on the upper floor under the attic camera.
void upTheStairs(Road& r) {
    auto* brain = r.component<engine::CameraBrain>("Main Camera");
    // D is held all the way and no stopping point is steered for. The hero comes from about x =
    // 7.8, and x above 40 means that the teleport has moved it to the attic.
    r.step(
        "the stairs carry the hero up to the attic", 6, [&] { return r.hero().x > 40; },
        [&] { r.hold(Key::D, true); },
        [&] { return fmt::format("the hero is at ({:.2f}, {:.2f})", r.hero().x, r.hero().y); });
    r.hold(Key::D, false);
    // Gives the camera brain two frames after the jump before its live camera is read.
    r.frames(2);
    r.check("the attic camera shows the attic",
            brain && brain->liveCamera() && brain->liveCamera()->gameObject().name() == "Attic Cam",
            "another camera is live");
    r.screenshot("attic");
}

// Tom patrols his path in the attic and pauses at its points.
void tomPatrols(Road& r) {
    auto* mover = r.component<game::NPCMover>("Tom");
    Vec3 last = r.positionOf("Tom Body");
    float walked = 0;
    bool paused = false, walkedAfterPause = false;
    r.step(
        "Tom walks his path and pauses at its points", 15,
        [&] { return walked > 2.0f && walkedAfterPause; },
        [&] {
            const Vec3 now = r.positionOf("Tom Body");
            const float d = engine::distance(Vec2{now.x, now.y}, Vec2{last.x, last.y});
            // Sums the distance of each frame, so walking to and fro adds up instead of cancelling
            // out: 1.2 units out and 1.2 back make 2.4 and pass the 2.0 asked for, although Tom is
            // where he began.
            walked += d;
            if (mover && mover->waiting()) paused = true;
            // Counts only movement after a pause has been seen and while Tom is not waiting. This
            // proves that he sets off again, which the distance alone would not.
            if (paused && d > 0.001f && !(mover && mover->waiting())) walkedAfterPause = true;
            last = now;
        },
        [&] { return fmt::format("Tom walked {:.2f} units; paused: {}", walked, paused); });
}

// Steers the on-screen joystick toward Tom (who keeps walking) until the selector picks him.
bool approachTom(Road& r, const std::string& name) {
    auto* selector = r.component<dialogue::NearbySelector>("Hero");
    auto knob = r.screenCentre("Joystick Knob");
    if (!knob) {
        r.fail(name, "the joystick is not on screen");
        return false;
    }
    r.touch(0, *knob, engine::TouchPhase::Began);
    r.frames(1);
    const bool ok = r.step(
        name, 12,
        [&] {
            return selector && selector->currentSelection() &&
                   selector->currentSelection()->name() == "Tom Body";
        },
        [&] {
            const Vec3 t = r.positionOf("Tom Body"), h = r.hero();
            // Aims 0.6 units below Tom, worked out anew before each frame because he moves. With
            // Tom at (50, 2) and the hero at (47, -2.6), the offset (3, 4) shrinks to (0.6, 0.8)
            // and drags the knob by (36, 48) pixels.
            const Vec2 to = Vec2{t.x - h.x, t.y - 0.6f - h.y}.normalized();
            r.touch(0, *knob + to * 60.0f, engine::TouchPhase::Moved);
        });
    // Lifts the finger even when the step has failed, so the joystick is not left pulled.
    r.touch(0, *knob, engine::TouchPhase::Ended);
    r.frames(2);
    return ok;
}

// On a touchscreen: the touch controls appear, the joystick walks the hero to Tom and the
// Use button starts his conversation; the controls hide while it runs.
void touchToTom(Road& r) {
    // From here on tapUi() uses a finger and walkTo() the joystick, so the stages that need keys
    // or mouse clicks come before this one.
    r.connectTouchscreen();
    r.step("the touch controls appear with the touchscreen", 1,
           [&] { return r.shown("Joystick Knob") && r.shown("UsableAndroidControl"); });
    if (!approachTom(r, "the joystick walks the hero to Tom")) return;
    r.step("the Use button shows for the selection", 1, [&] {
        auto* image = r.component<engine::UiImage>("UsableAndroidControl");
        // The button's object is already active by now; whether somebody can be used shows in the
        // image being enabled.
        return image && image->enabled();
    });
    if (!r.tapUi("the Use button starts Tom's conversation", "UsableAndroidControl")) return;
    r.step("the Use button starts Tom's conversation", 1,
           [&] { return r.dialogue().activeConversation() == "Tom/Attic"; });
    r.step(
        "Tom's line reads the story flag", 2,
        [&] { return lineShows(r, "Mara got the study door open"); }, {},
        lineWhy(r, "Mara got the study door open"));
    r.check("the touch controls hide during the conversation",
            !r.shown("UsableAndroidControl") && !r.shown("Joystick Knob"),
            "the joystick or the Use button is still shown");
    r.screenshot("tom");
    if (!r.tapUi("Tom's next line", "NPC Subtitle Continue")) return;
    r.step(
        "Tom's next line", 2, [&] { return lineShows(r, "I walk these boards"); }, {},
        lineWhy(r, "I walk these boards"));
    if (!r.tapUi("Tom's conversation is finished", "NPC Subtitle Continue")) return;
    r.step("Tom's conversation is finished", 2,
           [&] { return !r.dialogue().isConversationActive(); });
    // Entry 2 of the quest is the one about finding Tom; saveAndLoad() expects the same state
    // after loading.
    r.check("Tom's line completed the quest entry",
            r.dialogue().quests().entryState("Study", 2) == dialogue::QuestState::Success,
            "the entry 'Find Tom in the attic' is not done");
    // approachTom() fails at once without the joystick, so the controls must be back before it is
    // called again.
    r.step("the touch controls come back", 1, [&] { return r.shown("Joystick Knob"); });

    // A click works too: the right mouse button uses the selected person.
    if (!approachTom(r, "the hero stays by Tom")) return;
    // The click goes to the joystick's base and falls back to a point near the screen's corner.
    // Who is used depends on the selection and not on where the pointer is.
    auto at = r.screenCentre("Joystick Base");
    r.clickAt(at ? *at : Vec2{5, 5}, engine::MouseButton::Right);
    r.step("the right mouse button starts Tom's conversation again", 1,
           [&] { return r.dialogue().activeConversation() == "Tom/Attic"; });
    for (const char* line : {"I walk these boards", ""}) {
        if (!r.tapUi("Tom's lines are read again", "NPC Subtitle Continue")) return;
        // An entry with text waits for that line, one without text waits for the conversation to
        // end.
        r.step("Tom's lines are read again", 2,
               [&] { return *line ? lineShows(r, line) : !r.dialogue().isConversationActive(); });
    }
}

// What the loaded game must give back of Tom.
struct TomState {
    int index = 0;
    Vec3 body;
};

// Looks Tom up by name on each call, because loading the game loads the scene again and nothing
// found before may be carried across.
TomState tomState(Road& r) {
    TomState t;
    if (auto* mover = r.component<game::NPCMover>("Tom")) t.index = mover->TargetPositionIndex;
    if (engine::SceneObject* body = r.find("Tom Body")) t.body = body->transform().localPosition();
    return t;
}

// Saving slot 0 through the menu, walking away, and loading it again.
void saveAndLoad(Road& r, const std::filesystem::path& data) {
    if (!r.tapUi("the menu opens", "Menu Button")) return;
    r.step("the menu opens", 1, [&] { return r.shown("Game Menu"); });
    if (!r.tapUi("the game is saved", "Save Slot")) return;
    // The file's existence proves a save only if none was there before, so the folder must have
    // been emptied ahead of the run, as prepareAutoplayFolder() does.
    r.step("the game is saved", 2, [&] { return engine::fileExists(data / "save_0.json"); });
    const Vec3 saved = r.hero();
    const TomState tom = tomState(r);
    r.screenshot("saved");
    r.tap(Key::Escape);
    r.step("Escape closes the menu", 1, [&] { return !r.shown("Game Menu"); });
    // Moves the hero 1.5 units off, far beyond the 0.05 allowed below, so standing at the saved
    // place again can only come from the load.
    r.walkTo("the hero walks away after saving", {saved.x - 1.5f, saved.y}, 6);
    r.frames(60);  // Tom walks on meanwhile
    if (!r.tapUi("the menu opens again", "Menu Button")) return;
    // Taken before the tap. The active scene is "House" already, so its name alone would pass at
    // once; only a higher count shows that it was loaded anew.
    const int loadsBefore = r.loads();
    if (!r.tapUi("the saved game is loaded", "Load Slot")) return;
    r.step("the saved game is loaded", 5,
           [&] { return r.loads() > loadsBefore && r.sceneName() == "House"; });
    r.frames(1);  // the saved states are handed over in the new scene's first frame
    const Vec3 h = r.hero();
    r.check("the hero stands where the game was saved",
            std::fabs(h.x - saved.x) < 0.05f && std::fabs(h.y - saved.y) < 0.05f,
            fmt::format("the hero is at ({:.2f}, {:.2f}), saved at ({:.2f}, {:.2f})", h.x, h.y,
                        saved.x, saved.y));
    const TomState back = tomState(r);
    // Tom gets 0.1 units of room where the hero gets 0.05, because he keeps walking in the frames
    // around the save and the load.
    r.check("Tom is back on his saved path state",
            back.index == tom.index && engine::distance(Vec2{back.body.x, back.body.y},
                                                        Vec2{tom.body.x, tom.body.y}) < 0.1f,
            fmt::format("Tom's index {} at ({:.2f}, {:.2f}); saved {} at ({:.2f}, {:.2f})",
                        back.index, back.body.x, back.body.y, tom.index, tom.body.x, tom.body.y));
    r.check("the loaded game keeps the quest and its entries",
            r.dialogue().quests().state("Study") == dialogue::QuestState::Active &&
                r.dialogue().quests().entryState("Study", 2) == dialogue::QuestState::Success,
            "the quest 'Study' did not come back as saved");
    r.check("the loaded game keeps the door open",
            r.flag("StudyDoorOpen") && !r.shown("Door Block"), "the study door is locked again");
    r.frames(10);
    r.screenshot("loaded");
}

}  // namespace

// The folder serves twice, for the screenshots and as the place where saveAndLoad() looks for
// save_0.json, so the host has to keep its saved games there too. The result is copied out before
// the Road goes away and drops its listener.
AutoplayResult runAutoplay(GameHost& host, const std::filesystem::path& shotFolder,
                           int frameLimit) {
    Road road(host, shotFolder, frameLimit);
    menuToHouse(road);
    maraConversation(road);
    mapList(road);
    intoTheStudy(road);
    pointerWalk(road);
    upTheStairs(road);
    tomPatrols(road);
    touchToTom(road);
    saveAndLoad(road, shotFolder);
    AutoplayResult result = road.result();
    if (result.passed)
        engine::Log::info("autoplay: every step of the road happened ({} steps)", result.stepsDone);
    return result;
}

std::filesystem::path prepareAutoplayFolder(const std::string& dataDir) {
    const std::filesystem::path root =
        dataDir.empty() ? engine::DataFolder::defaultPath() : std::filesystem::path(dataDir);
    const std::filesystem::path folder = root / "autoplay";
    std::error_code ec;
    // With an error code these calls report failure instead of throwing. A folder that already
    // exists is no error, and an empty path tells the caller that there is no folder to run in.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::error("The autoplay's data folder '{}' cannot be made: {}", folder.string(),
                           ec.message());
        return {};
    }
    // Only plain files of earlier runs live here (settings, saved games, screenshots, the log).
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) engine::removeFile(entry.path());
    return folder;
}

}  // namespace app
