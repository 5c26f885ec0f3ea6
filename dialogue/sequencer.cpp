/*
 * Plays parsed sequences as small state machines, one run state per command. `play` creates a
 * playback and runs what is due at time 0; `update` adds time and lets `advance` start and finish
 * commands in order of start time. Messages only mark the waiting commands, which go on in a later
 * update. Handlers, observers and the bridge can call back into this class at nearly any step, so
 * stopping just sets a flag, and `sweep` frees ended playbacks once no `play` or `update` is on
 * the stack.
 */
#include "dialogue/sequencer.h"

#include <algorithm>
#include <exception>

#include "dialogue/scene_bridge.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace dialogue {
namespace {

// Frame steps are floats: a sum of fifty 0.02f steps falls short of 1 by about 2e-8 s.
constexpr double kTimeEpsilon = 1e-5;
// `execute` tests these names before the registry, so a registered command with one of them could
// not run.
constexpr const char* kBuiltins[] = {"Delay", "WaitFor", "Send", "Call"};

// Rebuilds the command for log lines; quotes and escapes of the original text are not restored.
std::string describe(const SequenceCommand& cmd) {
    std::string s = cmd.name + "(";
    for (size_t i = 0; i < cmd.args.size(); ++i) s += (i ? ", " : "") + cmd.args[i];
    return s + ")";
}

}  // namespace

Sequencer::Sequencer() = default;

bool Sequencer::registerCommand(const std::string& name, Owner owner,
                                SequenceCommandHandler handler) {
    for (const char* b : kBuiltins)
        if (name == b) {
            engine::Log::error("Cannot register sequence command '{}': it is a built-in command",
                               name);
            return false;
        }
    if (name.empty() || !handler) {
        engine::Log::error("Cannot register sequence command '{}': no name or no handler", name);
        return false;
    }
    commands_[name] = Registered{std::move(owner), std::move(handler)};
    return true;
}

void Sequencer::unregisterCommand(std::string_view name) {
    auto it = commands_.find(name);
    if (it != commands_.end()) commands_.erase(it);
}

// Covers registered commands only: the built-in names give false.
bool Sequencer::hasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

// An empty text still gets an id, but having no commands it is finished as soon as `advance` has
// looked at it.
SequenceId Sequencer::play(std::string_view text, ObjectHandle speaker, ObjectHandle listener,
                           std::string_view where) {
    auto parsed = parseSequence(text);
    if (!parsed.script) {
        engine::Log::error("Sequence '{}'{}{} does not parse: {}", text,
                           where.empty() ? "" : " in ", where, parsed.error);
        return 0;
    }
    auto p = std::make_unique<Playback>();
    p->id = nextId_++;
    p->text = std::string(text);
    p->where = std::string(where);
    p->script = std::move(*parsed.script);
    p->speaker = speaker;
    p->listener = listener;
    p->runs.resize(p->script.commands.size());
    for (size_t i = 0; i < p->script.commands.size(); ++i) {
        p->order.push_back(i);
        // Set for all commands before the first one runs, so in "Send(go); Delay(1)@go" the Send
        // already finds the second command waiting.
        if (!p->script.commands[i].startMessage.empty()) p->runs[i].state = RunState::AwaitStart;
    }
    // The sort is stable, so commands with equal start times run in text order: "A@2; B; C" runs
    // B, C, A.
    std::stable_sort(p->order.begin(), p->order.end(), [&](size_t a, size_t b) {
        return p->script.commands[a].startTime < p->script.commands[b].startTime;
    });
    // The reference stays good after the move into the map, since only the pointer moves and not
    // the playback.
    Playback& ref = *p;
    SequenceId id = p->id;
    playing_.emplace(id, std::move(p));
    ++busy_;
    // Busy already: an observer that stops the sequence cannot free it under us.
    played.invoke(id, ref.text);
    advance(ref);
    --busy_;
    sweep();
    return id;
}

bool Sequencer::isPlaying(SequenceId id) const {
    auto it = playing_.find(id);
    // An ended playback can stay in the map until the next sweep, so finding the id is not enough.
    return it != playing_.end() && !it->second->finished && !it->second->stopped;
}

void Sequencer::stop(SequenceId id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    // When called from inside a command this only marks the playback; `advance` sees the flag and
    // leaves, and the outermost `play` or `update` frees it.
    it->second->stopped = true;
    sweep();
}

void Sequencer::stopAll() {
    for (auto& [id, p] : playing_) p->stopped = true;
    sweep();
}

size_t Sequencer::playingCount() const {
    size_t n = 0;
    for (auto& [id, p] : playing_)
        if (!p->finished && !p->stopped) ++n;
    return n;
}

void Sequencer::sendMessage(std::string_view message) {
    const std::string text(message);
    // Raised before the walk, so a sequence that an observer plays here can still be woken by this
    // same message.
    messageSent.invoke(text);
    std::vector<SequenceId> takers;
    for (auto& [id, p] : playing_) {
        if (p->finished || p->stopped) continue;
        for (size_t i = 0; i < p->runs.size(); ++i) {
            CommandRun& run = p->runs[i];
            if (run.state == RunState::AwaitStart &&
                p->script.commands[i].startMessage == message) {
                run.state = RunState::StartWoken;
                // The stamp delays the command: woken during update 5 or between updates 5 and 6,
                // it carries 5 and goes on once `serial_` is 6.
                run.wokenSerial = serial_;
                takers.push_back(id);
            } else if (run.state == RunState::AwaitEnd && run.waitMessage == message) {
                run.state = RunState::EndWoken;
                run.wokenSerial = serial_;
                takers.push_back(id);
            }
        }
    }
    // After the walk: an observer may play or stop sequences.
    for (SequenceId id : takers) messageDelivered.invoke(id, text);
}

void Sequencer::update(double deltaTime) {
    // Must come before the advancing, as it is what makes wakes from before this update due.
    ++serial_;
    ++busy_;
    // Only the sequences running when the update began advance; ones played from inside it
    // have run their time-0 commands already and start counting time at the next update.
    std::vector<SequenceId> ids;
    ids.reserve(playing_.size());
    for (auto& [id, p] : playing_) ids.push_back(id);
    for (SequenceId id : ids) {
        auto it = playing_.find(id);
        if (it == playing_.end()) continue;
        Playback& p = *it->second;
        // A sequence advanced earlier in this loop may have stopped this one.
        if (p.finished || p.stopped) continue;
        // With a step of 0 or less the clock stands still, but woken commands still go on.
        if (deltaTime > 0) p.elapsed += deltaTime;
        advance(p);
    }
    --busy_;
    sweep();
}

// Makes one pass over the commands. The caller must have raised `busy_`, or a stop from inside a
// command would free `p` during the loop.
void Sequencer::advance(Playback& p) {
    bool inUpdate = busy_ > 0;
    for (size_t index : p.order) {
        if (p.stopped) return;
        CommandRun& run = p.runs[index];
        const SequenceCommand& cmd = p.script.commands[index];
        // A wake counts only in an update that began after the message was sent.
        bool wakeDue = inUpdate && run.wokenSerial < serial_;
        if (run.state == RunState::Scheduled && cmd.startTime <= p.elapsed + kTimeEpsilon)
            startCommand(p, index, cmd.startTime);
        else if (run.state == RunState::StartWoken && wakeDue)
            startCommand(p, index, p.elapsed);
        else if (run.state == RunState::EndWoken && wakeDue)
            finishCommand(p, index);
        else if (run.state == RunState::Running && run.endTime <= p.elapsed + kTimeEpsilon)
            finishCommand(p, index);
    }
    if (p.stopped) return;
    // A command whose message does not come keeps the sequence playing until it is stopped.
    p.finished = std::all_of(p.runs.begin(), p.runs.end(),
                             [](const CommandRun& r) { return r.state == RunState::Done; });
}

// `startTime` is the planned time for scheduled commands and the current time for those woken by a
// message; the duration counts from it.
void Sequencer::startCommand(Playback& p, size_t index, double startTime) {
    p.runs[index].state = RunState::Running;  // guards against a nested advance running it twice
    CommandResult result = execute(p, p.script.commands[index]);
    // The command stopped its own sequence: its result is dropped and no end message goes out.
    if (p.stopped) return;
    CommandRun& run = p.runs[index];
    // A wait message takes precedence over seconds. The wait begins only now, so a message the
    // command sent while running does not end it.
    if (!result.waitMessage.empty()) {
        run.state = RunState::AwaitEnd;
        run.waitMessage = std::move(result.waitMessage);
    } else if (result.seconds > 0 && startTime + result.seconds > p.elapsed + kTimeEpsilon) {
        run.state = RunState::Running;
        // Counting from the planned start keeps frame lengths from adding up: Delay(1)@2 that
        // starts at 2.03 still ends at 3. If one long step passes both times, the command finishes
        // at once in the branch below.
        run.endTime = startTime + result.seconds;
    } else {
        finishCommand(p, index);
    }
}

void Sequencer::finishCommand(Playback& p, size_t index) {
    // Marked done before sending, so code that reacts to the message cannot finish the command
    // again.
    p.runs[index].state = RunState::Done;
    const std::string& message = p.script.commands[index].endMessage;
    if (!message.empty()) sendMessage(message);
}

// A command that cannot run logs the problem and returns the default result. It then counts as
// finished at once, so its end message is still sent and the sequence goes on.
CommandResult Sequencer::execute(Playback& p, const SequenceCommand& cmd) {
    auto where = [&] {
        return p.where.empty() ? fmt::format("sequence '{}'", p.text)
                               : fmt::format("sequence '{}' in {}", p.text, p.where);
    };
    if (cmd.name == "Delay") {
        auto seconds = cmd.args.empty() ? std::nullopt : engine::parseDecimal(cmd.args[0]);
        if (!seconds || *seconds < 0) {
            engine::Log::warning("Sequence command {} needs a number of seconds ({})",
                                 describe(cmd), where());
            return {};
        }
        return {*seconds, {}};
    }
    if (cmd.name == "WaitFor") {
        if (cmd.args.empty() || cmd.args[0].empty()) {
            engine::Log::warning("Sequence command {} needs a message ({})", describe(cmd),
                                 where());
            return {};
        }
        return {0, cmd.args[0]};
    }
    // Order matters with equal start times: "WaitFor(go); Send(go)" goes on at the next update,
    // while "Send(go); WaitFor(go)" waits for another "go".
    if (cmd.name == "Send") {
        if (cmd.args.empty() || cmd.args[0].empty())
            engine::Log::warning("Sequence command {} needs a message ({})", describe(cmd),
                                 where());
        else
            sendMessage(cmd.args[0]);
        return {};
    }
    if (cmd.name == "Call") return callMethod(p, cmd);

    auto it = commands_.find(cmd.name);
    if (it == commands_.end()) {
        engine::Log::warning("Sequence command '{}' is not registered ({})", cmd.name, where());
        return {};
    }
    // The handler may rely on its owner, so it is not called once the owner is gone. The entry
    // stays registered.
    if (!it->second.owner.alive()) {
        engine::Log::warning(
            "Sequence command '{}' was used after its owner was destroyed; it does "
            "nothing ({})",
            cmd.name, where());
        return {};
    }
    // A copy: the handler may replace or unregister itself.
    SequenceCommandHandler handler = it->second.handler;
    // An exception that escaped would skip the `--busy_` in `play` or `update`, and ended
    // sequences would no longer be swept.
    try {
        // The context refers to the playback's own texts, so a handler must copy what it wants to
        // keep after it returns.
        return handler(SequenceContext{cmd.args, p.speaker, p.listener, p.text, p.id});
    } catch (const std::exception& e) {
        engine::Log::error("Sequence command {} failed: {} ({})", describe(cmd), e.what(), where());
    } catch (...) {
        engine::Log::error("Sequence command {} failed ({})", describe(cmd), where());
    }
    return {};
}

CommandResult Sequencer::callMethod(Playback& p, const SequenceCommand& cmd) {
    std::string where = p.where.empty() ? fmt::format("sequence '{}'", p.text)
                                        : fmt::format("sequence '{}' in {}", p.text, p.where);
    if (cmd.args.size() < 2) {
        engine::Log::warning("Sequence command {} needs a target and Component.method ({})",
                             describe(cmd), where);
        return {};
    }
    const std::string& target = cmd.args[0];
    const std::string& qualified = cmd.args[1];
    // The last dot splits, so "A.B.run" means method "run" of component "A.B".
    auto dot = qualified.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == qualified.size()) {
        engine::Log::warning("Sequence command {}: '{}' is not Component.method ({})",
                             describe(cmd), qualified, where);
        return {};
    }
    if (!bridge_) {
        engine::Log::warning("Sequence command {}: no scene is attached ({})", describe(cmd),
                             where);
        return {};
    }
    // These two words are taken before the lookup, so a scene object named "speaker" or "listener"
    // cannot be reached by name.
    ObjectHandle object = target == "speaker"    ? p.speaker
                          : target == "listener" ? p.listener
                                                 : bridge_->findObject(target);
    if (!object) {
        engine::Log::warning("Sequence command {}: no object '{}' ({})", describe(cmd), target,
                             where);
        return {};
    }
    // The size check above makes the offset of 2 valid; with just two arguments the list is empty.
    std::vector<std::string> args(cmd.args.begin() + 2, cmd.args.end());
    if (!bridge_->callMethod(object, std::string_view(qualified).substr(0, dot),
                             std::string_view(qualified).substr(dot + 1), args))
        engine::Log::warning("Sequence command {}: the object '{}' has no such method ({})",
                             describe(cmd), target, where);
    return {};
}

void Sequencer::sweep() {
    // A caller further up still holds a reference to a playback, so the erasing is left to the
    // outermost one.
    if (busy_ > 0) return;
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->second->finished || it->second->stopped)
            it = playing_.erase(it);
        else
            ++it;
    }
}

}  // namespace dialogue
