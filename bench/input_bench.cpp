// 1,000 SDL input events per frame, ten of them button changes (keys, mouse buttons, a pad
// button) and the rest mouse motion and stick axes, through eight "New Controls" instances that
// each count the presses of three button actions; against a hand-written switch that maps the
// same events to the same values and counts the same presses; prints both and the ratio.
#include <benchmark/benchmark.h>

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/input/input_system.h"
#include "game/input/new_controls.h"

namespace {

using engine::Vec2;
constexpr int kEventsPerFrame = 1000;
// Must divide the events per frame evenly: 1000 / 10 gives blocks of 100 events with one button
// change in each.
constexpr int kButtonChangesPerFrame = 10;
constexpr int kFrames = 8;
constexpr int kSets = 8;
// Used both to register the gamepad and to stamp its events, so that the input system can match
// the two.
constexpr int kPad = 42;
constexpr int kScreenHeight = 720;

// What each of the eight consumers reads after a frame, and the presses it heard during it:
// every press counts, even one released again before the frame ends.
struct Values {
    Vec2 move, look, point;
    bool shift = false, fire = false;
    int shiftPresses = 0, firePresses = 0, submitPresses = 0;
};

// Builds the same events on each run, as the seed is fixed. The held states live outside the frame
// loop, so a key pressed in one frame can be released in a later one.
std::vector<std::vector<SDL_Event>> makeFrames() {
    // Runs parallel to syms below: entry i of both is the same key. kKeys must equal their length.
    const SDL_Scancode keys[] = {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D,
                                 SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_SPACE,
                                 SDL_SCANCODE_RETURN, SDL_SCANCODE_F5};
    const SDL_Keycode syms[] = {SDLK_w, SDLK_a, SDLK_s, SDLK_d, SDLK_UP, SDLK_LEFT, SDLK_LSHIFT, SDLK_SPACE,
                                SDLK_RETURN, SDLK_F5};
    constexpr int kKeys = 10;
    std::vector<std::vector<SDL_Event>> frames(kFrames);
    uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around. Its lowest bits repeat
    // after a few calls, so the choices of event kind shift them away.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    bool down[kKeys] = {};
    bool buttons[2] = {};
    bool south = false;
    for (auto& f : frames) {
        for (int i = 0; i < kEventsPerFrame; ++i) {
            SDL_Event e{};
            // True in the middle of each block of 100, at events 50, 150 and so on up to 950,
            // which makes ten per frame.
            if (i % (kEventsPerFrame / kButtonChangesPerFrame) == kEventsPerFrame / kButtonChangesPerFrame / 2) {
                // Gives 0 to 12: ten keys, then two mouse buttons, then the pad button.
                int which = static_cast<int>((next() >> 8) % (kKeys + 3));
                if (which < kKeys) {  // keys, always alternating down and up per key
                    down[which] = !down[which];
                    e.type = down[which] ? SDL_KEYDOWN : SDL_KEYUP;
                    e.key.keysym.scancode = keys[which];
                    e.key.keysym.sym = syms[which];
                } else if (which < kKeys + 2) {  // mouse buttons
                    int b = which - kKeys;
                    buttons[b] = !buttons[b];
                    e.type = buttons[b] ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                    e.button.button = b == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
                } else {  // the pad's South button
                    south = !south;
                    e.type = south ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
                    e.cbutton.which = kPad;
                    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
                }
            } else if ((next() >> 8) % 100 < 65) {  // mouse motion
                // About 65 of 100 remaining events land here, the others move a stick.
                e.type = SDL_MOUSEMOTION;
                e.motion.x = static_cast<int>(next() % 1280);
                e.motion.y = static_cast<int>(next() % 720);
                // Gives -3 to 3. The relative motion is drawn separately and doesn't follow from
                // the positions above.
                e.motion.xrel = static_cast<int>(next() % 7) - 3;
                e.motion.yrel = static_cast<int>(next() % 7) - 3;
            } else {  // stick motion
                e.type = SDL_CONTROLLERAXISMOTION;
                e.caxis.which = kPad;
                // Axes 0 to 3 are the X and Y of the left and the right stick, so no trigger
                // events are made.
                e.caxis.axis = static_cast<Uint8>(next() % 4);
                // The remainder is 0 to 65534, so the value runs from -32767 to 32767 and divides
                // to exactly -1 to 1 on the switch side.
                e.caxis.value = static_cast<Sint16>(static_cast<int>(next() % 65535) - 32767);
            }
            f.push_back(e);
        }
    }
    return frames;
}

// ---- the action layer ----
struct ActionSide {
    // Declared before the control sets that are created from it, so it is destroyed after them.
    engine::InputSystem input;
    std::vector<std::unique_ptr<game::NewControls>> sets;
    // The callbacks below keep pointers into this array, so the object must stay where it was
    // built and must not be copied or moved.
    std::array<Values, kSets> heard{};
    double time = 0;
    ActionSide() {
        input.setScreenSize(1280, kScreenHeight);
        input.addKeyboard();
        input.addMouse();
        input.addGamepad(false, kPad);
        for (int i = 0; i < kSets; ++i) {
            sets.push_back(game::NewControls::Create(input));
            auto p = sets.back()->Player();
            // Each set gets a pointer to its own entry. The lambdas capture it by value, as the
            // loop variable is gone when they run.
            Values* v = &heard[i];
            p.Shift().performed.add([v](const engine::CallbackContext&) { ++v->shiftPresses; });
            p.Fire().performed.add([v](const engine::CallbackContext&) { ++v->firePresses; });
            sets.back()->UI().Submit().performed.add([v](const engine::CallbackContext&) { ++v->submitPresses; });
            sets.back()->Enable();
        }
    }
    void frame(const std::vector<SDL_Event>& events, std::array<Values, kSets>& out) {
        // Counts start at zero before the first event is handled, because the callbacks add to
        // them while the frame is being processed.
        for (Values& v : heard) v.shiftPresses = v.firePresses = v.submitPresses = 0;
        input.beginFrame(time += 0.016);
        for (const SDL_Event& e : events) input.handleSdlEvent(e);
        input.update();
        for (int i = 0; i < kSets; ++i) {
            auto p = sets[i]->Player();
            // Copies the press counts along with the other fields, so it has to come before the
            // lines that fill in the values read now.
            out[i] = heard[i];
            out[i].move = p.Move().readValue<Vec2>();
            out[i].look = p.Look().readValue<Vec2>();
            out[i].point = sets[i]->UI().Point().readValue<Vec2>();
            out[i].shift = p.Shift().isPressed();
            out[i].fire = p.Fire().isPressed();
        }
    }
};

// ---- the hand-written switch ----
struct SwitchSide {
    // Key, button and stick states persist from frame to frame, as events report only changes. The
    // mouse delta alone is cleared at the start of a frame.
    bool keys[SDL_NUM_SCANCODES] = {};
    Vec2 mouse, delta, rawLeft, rawRight;
    bool lmb = false, rmb = false, south = false;
    float rightTrigger = 0;

    // Rescales the length from 0.125..0.925 to 0..1 and keeps the direction: length 0.525 gives
    // (0.525 - 0.125) / 0.8 = 0.5, and anything from 0.925 up gives 1. The early return also keeps
    // a zero vector from being divided by its length.
    static Vec2 deadZone(Vec2 v) {
        float m = v.magnitude();
        if (m <= 0.125f) return {};
        return v * (((m < 0.925f ? m : 0.925f) - 0.125f) / 0.8f / m);
    }
    bool shiftHeld() const { return keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT] || rmb || south; }
    bool fireHeld() const { return lmb || rightTrigger >= 0.5f; }
    // The pad's South button counts here and in shiftHeld, so one push of it can make a press of
    // both.
    bool submitHeld() const { return keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_SPACE] || south; }
    void frame(const std::vector<SDL_Event>& events, std::array<Values, kSets>& out) {
        delta = {};
        int shiftPresses = 0, firePresses = 0, submitPresses = 0;
        // A button event: the change, and the presses it makes.
        auto button = [&](bool& target, bool down) {
            // Compares each control before and after the change, so only going from not held to
            // held is a press. With Return down, pressing Space as well adds no submit. A press
            // released again within the frame has already been counted.
            const bool shift = shiftHeld(), fire = fireHeld(), submit = submitHeld();
            target = down;
            shiftPresses += !shift && shiftHeld();
            firePresses += !fire && fireHeld();
            submitPresses += !submit && submitHeld();
        };
        for (const SDL_Event& e : events) {
            switch (e.type) {
                case SDL_KEYDOWN:
                case SDL_KEYUP: button(keys[e.key.keysym.scancode], e.type == SDL_KEYDOWN); break;
                case SDL_MOUSEMOTION:
                    // SDL counts y from the top, the values here from the bottom: y 0 becomes 720
                    // and y 700 becomes 20. The relative motion below changes sign for the same
                    // reason, and is summed over the frame.
                    mouse = {static_cast<float>(e.motion.x), static_cast<float>(kScreenHeight - e.motion.y)};
                    delta += Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    button(e.button.button == SDL_BUTTON_LEFT ? lmb : rmb, e.type == SDL_MOUSEBUTTONDOWN);
                    break;
                case SDL_CONTROLLERAXISMOTION: {
                    float v = static_cast<float>(e.caxis.value) / 32767.0f;
                    // The lowest 16-bit value, -32768, would give slightly less than -1.
                    v = v < -1 ? -1 : v;
                    switch (e.caxis.axis) {
                        case SDL_CONTROLLER_AXIS_LEFTX: rawLeft.x = v; break;
                        // SDL's stick Y grows downwards, so it is negated to make up positive.
                        case SDL_CONTROLLER_AXIS_LEFTY: rawLeft.y = -v; break;
                        case SDL_CONTROLLER_AXIS_RIGHTX: rawRight.x = v; break;
                        case SDL_CONTROLLER_AXIS_RIGHTY: rawRight.y = -v; break;
                        default: break;
                    }
                    break;
                }
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP: button(south, e.type == SDL_CONTROLLERBUTTONDOWN); break;
                default: break;
            }
        }
        // The dead zone is applied once, to the stick position left by the frame's last event, not
        // to each event.
        Vec2 stick = deadZone(rawLeft);
        float up = keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP], dn = keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN];
        float lf = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT], rt = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
        // Opposite keys cancel out: A and D together give 0.
        Vec2 wasd{rt - lf, up - dn};
        // Scales a diagonal to length 1, so that (1, 1) becomes about (0.707, 0.707) and is no
        // longer than a single direction.
        if (wasd.x != 0 && wasd.y != 0) wasd = wasd * 0.707107f;
        // The longer vector wins and a tie goes to the stick. Look below works alike, with the
        // mouse delta in pixels against a stick length of at most 1.
        Vec2 move = wasd.magnitude() > stick.magnitude() ? wasd : stick;
        Vec2 right = deadZone(rawRight);
        Vec2 look = delta.magnitude() > right.magnitude() ? delta : right;
        // The state is worked out once and then copied to the eight consumers, while on the action
        // side each set is read by itself.
        for (Values& v : out) {
            v.move = move;
            v.look = look;
            v.point = mouse;
            v.shift = shiftHeld();
            v.fire = fireHeld();
            v.shiftPresses = shiftPresses;
            v.firePresses = firePresses;
            v.submitPresses = submitPresses;
        }
    }
};

bool same(const Values& a, const Values& b) {
    // The two sides calculate in different ways, so vectors may differ by rounding. Buttons and
    // press counts must match exactly.
    auto near = [](Vec2 p, Vec2 q) { return std::fabs(p.x - q.x) < 1e-4f && std::fabs(p.y - q.y) < 1e-4f; };
    return near(a.move, b.move) && near(a.look, b.look) && near(a.point, b.point) && a.shift == b.shift &&
           a.fire == b.fire && a.shiftPresses == b.shiftPresses && a.firePresses == b.firePresses &&
           a.submitPresses == b.submitPresses;
}

void BM_InputEvents(benchmark::State& state) {
    auto frames = makeFrames();
    ActionSide actions;
    SwitchSide handwritten;
    std::array<Values, kSets> a{}, b{};
    for (const auto& f : frames) {  // both sides must agree before anything is timed
        actions.frame(f, a);
        handwritten.frame(f, b);
        for (int i = 0; i < kSets; ++i)
            if (!same(a[i], b[i])) {
                state.SkipWithError("the action layer and the switch disagree");
                return;
            }
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, base{};
    // Picks the frame, going round the eight prepared ones, and is also the divisor for the
    // averages below.
    size_t n = 0;
    for (auto _ : state) {
        const auto& f = frames[n++ % frames.size()];
        // Both sides handle the same events one right after the other, so a change in machine
        // speed affects them alike.
        auto t0 = Clock::now();
        actions.frame(f, a);
        auto t1 = Clock::now();
        handwritten.frame(f, b);
        auto t2 = Clock::now();
        ours += t1 - t0;
        base += t2 - t1;
        // Keeps the compiler from dropping work whose results are not read after this point.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    double oursUs = std::chrono::duration<double, std::micro>(ours).count() / static_cast<double>(n);
    double baseUs = std::chrono::duration<double, std::micro>(base).count() / static_cast<double>(n);
    state.counters["actions_us_per_frame"] = oursUs;
    state.counters["switch_us_per_frame"] = baseUs;
    state.counters["ratio"] = oursUs / baseUs;
    std::printf("input: %d events/frame with %d button changes, %d sets: actions %.2f us, hand-written switch "
                "%.2f us, ratio %.2fx (goal <= 3x)\n",
                kEventsPerFrame, kButtonChangesPerFrame, kSets, oursUs, baseUs, oursUs / baseUs);
}
// The time the library itself reports covers both sides together. The counters hold them
// separately.
BENCHMARK(BM_InputEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
