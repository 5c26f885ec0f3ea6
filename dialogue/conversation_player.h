// Plays the active conversation: entry choice by condition, lines, responses and continue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database.h"
#include "dialogue/dialogue_view.h"
#include "dialogue/sequencer.h"

namespace dialogue {

class Runtime;

/// How a conversation is played:
/// 1. It begins at its first entry (or, when resuming, with the links of a given entry).
/// 2. Reaching an entry runs its script, then shows its text as a line (to the listeners, the
///    speaker and listener objects and the view) and plays its sequence with the speaker and
///    listener. An entry without text and without sequence shows nothing and is passed at once.
/// 3. The line ends when its sequence has ended and, if the view asks for it, continue was
///    pressed; the next update then goes on (at most one entry per update).
/// 4. Going on evaluates the entry's links in order and keeps those whose condition holds. The
///    first one spoken by a non-player actor is reached. Otherwise the player's entries form the
///    response menu; a single one without menu text is reached directly. No link left ends the
///    conversation.
/// A Lua error in a condition or script is logged with the conversation and the entry; the
/// condition counts as false and the conversation goes on.
class ConversationPlayer {
public:
    explicit ConversationPlayer(Runtime& runtime) : runtime_(runtime) {}

    /// Starts a conversation; false (with a warning) when one is active or the title or entry is
    /// unknown.
    bool start(std::string_view title, ObjectHandle actor, ObjectHandle conversant,
               std::optional<int> resumeAfterEntry);
    /// Ends the active conversation at once.
    void stop();
    bool active() const { return state_ != nullptr; }
    /// The active conversation's title ("" when none).
    std::string title() const;
    /// The entry whose line or menu is current (-1 when none).
    int currentEntry() const;
    /// Remembers a continue press for the current line.
    void pressContinue();
    /// Goes on when the current line is over or a response was chosen.
    void update();
    /// The runtime's database was replaced: any conversation is stopped first.
    void databaseChanging();

private:
    enum class Phase { Line, Responses };
    struct State {
        const ConversationDef* conversation = nullptr;
        ConversationInfo info;
        DialogueView* view = nullptr;
        std::weak_ptr<const void> viewAlive;
        Phase phase = Phase::Line;
        const EntryDef* entry = nullptr;
        Line line;
        bool lineShown = false;
        SequenceId sequence = 0;
        bool waitsForContinue = false;
        bool continued = false;
        std::vector<Response> responses;
        std::optional<size_t> choice;
    };

    DialogueView* view();
    void enter(const EntryDef* entry);
    /// Evaluates the links of `from`: returns the entry to reach, or null after showing a
    /// response menu or ending the conversation.
    const EntryDef* next(const EntryDef& from);
    bool conditionHolds(const EntryDef& entry);
    bool isPlayer(const EntryDef& entry) const;
    Line makeLine(const EntryDef& entry) const;
    ObjectHandle objectFor(const std::string& actorName) const;
    void end(bool stopped);
    std::string where(const EntryDef& entry) const;

    Runtime& runtime_;
    std::unique_ptr<State> state_;
    std::uint64_t generation_ = 0;  ///< changes on every start and end; stale callbacks check it
};

}  // namespace dialogue
