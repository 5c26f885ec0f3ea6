// Sequence playback: commands at start times or on messages, the game's commands, and the
// message channel that lets waiting sequences go on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/object_handle.h"
#include "dialogue/owner.h"
#include "dialogue/sequence_script.h"
#include "engine/core/event.h"

namespace dialogue {

class SceneBridge;

using SequenceId = std::uint64_t;  ///< 0 is no sequence

/// What a command sees when it runs.
struct SequenceContext {
    const std::vector<std::string>& args;
    ObjectHandle speaker;       ///< may be absent
    ObjectHandle listener;      ///< may be absent
    std::string_view sequence;  ///< the whole sequence text, for messages
    SequenceId id = 0;
};

/// How long a command lasts once it has run: `seconds` of sequence time, or until
/// `waitMessage` arrives when that is not empty. The default lasts no time at all.
struct CommandResult {
    double seconds = 0;
    std::string waitMessage;
};

/// A command the game registers. It runs on the main thread, inside `play` (commands at time 0)
/// or inside `update`. It may play, stop and message sequences; messages it sends wake their
/// waiters at the next update, never at once.
using SequenceCommandHandler = std::function<CommandResult(const SequenceContext&)>;

/// Plays sequences. Built-in commands:
/// - `Delay(seconds)`: lasts that long.
/// - `WaitFor(message)`: lasts until the message arrives after the command has run.
/// - `Send(message)`: sends a message on the channel.
/// - `Call(target, Component.method, args...)`: calls a registered method of a component on the
///   scene object named `target` (or on the sequence's `speaker` / `listener`), through the
///   scene bridge.
/// A sequence ends when every one of its commands has run and finished.
///
/// The message channel: `sendMessage` wakes every command waiting for exactly that message at that
/// moment. Nothing is queued: a message nobody waits for is lost, and a woken command goes on at
/// the next `update`, so two equal messages sent before that update wake the same waiter once.
class Sequencer {
public:
    Sequencer();

    /// The scene side for `Call` (may be null: `Call` then warns and does nothing).
    void setSceneBridge(SceneBridge* bridge) { bridge_ = bridge; }

    /// Registers (or replaces) a command; the built-in names are refused with an error.
    bool registerCommand(const std::string& name, Owner owner, SequenceCommandHandler handler);
    void unregisterCommand(std::string_view name);
    bool hasCommand(std::string_view name) const;

    /// Plays a sequence; its commands at time 0 run before this returns. A text that does not
    /// parse is logged with its position and plays nothing (0 is returned). `where` names the
    /// source in log lines (e.g. "conversation 'X' entry 3").
    SequenceId play(std::string_view text, ObjectHandle speaker = {}, ObjectHandle listener = {},
                    std::string_view where = {});
    /// Whether the sequence is still running (false once ended, stopped, or for 0).
    bool isPlaying(SequenceId id) const;
    /// Stops a sequence at once; commands not yet finished send no end messages.
    void stop(SequenceId id);
    void stopAll();
    /// Number of sequences still running.
    size_t playingCount() const;

    /// Wakes every command waiting for `message` now; they go on at the next update.
    void sendMessage(std::string_view message);

    /// Advances every running sequence by `deltaTime` seconds of game time.
    void update(double deltaTime);

    /// Observers: a sequence began (its id and text; raised before its time-0 commands run,
    /// never for a text that does not parse) ...
    engine::Event<SequenceId, const std::string&> played;
    /// ... a message went out on the channel (from `Send` or from outside) ...
    engine::Event<const std::string&> messageSent;
    /// ... and a command of the sequence waiting for it took it (once per waiting command).
    engine::Event<SequenceId, const std::string&> messageDelivered;

private:
    enum class RunState { Scheduled, AwaitStart, StartWoken, Running, AwaitEnd, EndWoken, Done };
    struct CommandRun {
        RunState state = RunState::Scheduled;
        double endTime = 0;
        std::string waitMessage;
        std::uint64_t wokenSerial = 0;
    };
    struct Playback {
        SequenceId id = 0;
        std::string text;
        std::string where;
        SequenceScript script;
        std::vector<size_t> order;  ///< command indices by start time
        std::vector<CommandRun> runs;
        ObjectHandle speaker, listener;
        double elapsed = 0;
        bool finished = false;
        bool stopped = false;
    };
    struct Registered {
        Owner owner;
        SequenceCommandHandler handler;
    };

    void advance(Playback& p);
    void startCommand(Playback& p, size_t index, double startTime);
    void finishCommand(Playback& p, size_t index);
    CommandResult execute(Playback& p, const SequenceCommand& cmd);
    CommandResult callMethod(Playback& p, const SequenceCommand& cmd);
    void sweep();

    SceneBridge* bridge_ = nullptr;
    std::map<std::string, Registered, std::less<>> commands_;
    std::map<SequenceId, std::unique_ptr<Playback>> playing_;
    SequenceId nextId_ = 1;
    std::uint64_t serial_ = 0;  ///< counts updates; a wake is handled by a later update
    int busy_ = 0;              ///< nesting of play/update; ended sequences are swept at 0
};

}  // namespace dialogue
