/*
 * Plays one conversation at a time as a state machine held in state_, which is null when nothing
 * is active. start() fills the state and enters an entry; enter() shows a line and returns, and
 * update() waits for that line or a choice before going on. next() picks the following entry,
 * opens the response menu or ends the conversation. Views, listeners, scripts and conditions may
 * stop or restart the conversation from inside a call, so the code saves generation_ beforehand
 * and returns if it changed, since state_ may then be null or belong to another conversation.
 */
#include "dialogue/conversation_player.h"

#include <cctype>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace dialogue {
namespace {

// True for an empty string as well. The cast is needed because isspace is undefined for negative
// values, which bytes of UTF-8 text can be where char is signed.
bool blank(std::string_view s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string ConversationPlayer::title() const {
    return state_ ? state_->conversation->title : std::string();
}

// Also -1 while start() is still announcing the conversation, as no entry is set yet.
int ConversationPlayer::currentEntry() const {
    return state_ && state_->entry ? state_->entry->id : -1;
}

std::string ConversationPlayer::where(const EntryDef& entry) const {
    return fmt::format("conversation '{}' entry {}", state_->conversation->title, entry.id);
}

// The weak token tells whether the view chosen at the start still exists; once it has expired the
// raw pointer must not be used, and the text view takes over.
DialogueView* ConversationPlayer::view() {
    if (!state_) return nullptr;
    if (state_->view && !state_->viewAlive.expired()) return state_->view;
    return &runtime_.textView();
}

// All checks come before any change, so a refused start leaves the player as it was. True means
// the conversation began, even if a callback has already stopped it.
bool ConversationPlayer::start(std::string_view title, ObjectHandle actor, ObjectHandle conversant,
                               std::optional<int> resumeAfterEntry) {
    if (state_) {
        engine::Log::warning("Conversation '{}' not started: conversation '{}' is active", title,
                             state_->conversation->title);
        return false;
    }
    const ConversationDef* conv = runtime_.database().conversation(title);
    if (!conv) {
        engine::Log::warning("Conversation '{}' is not in the dialogue database; nothing starts",
                             title);
        return false;
    }
    const EntryDef* resumeFrom = nullptr;
    if (resumeAfterEntry) {
        resumeFrom = conv->entry(*resumeAfterEntry);
        if (!resumeFrom) {
            engine::Log::warning("Conversation '{}' has no entry {}; nothing starts", title,
                                 *resumeAfterEntry);
            return false;
        }
    }
    auto state = std::make_unique<State>();
    state->conversation = conv;
    state->info = ConversationInfo{conv->title, conv->actor, conv->conversant, actor, conversant};
    DialogueView& chosen = runtime_.view();
    state->view = &chosen;
    state->viewAlive = chosen.aliveToken();
    // The state is installed before anyone is told, so callbacks find the conversation active and
    // can stop it.
    state_ = std::move(state);
    std::uint64_t generation = ++generation_;
    // A copy, because a callback that stops the conversation destroys the state that info lives
    // in.
    ConversationInfo info = state_->info;

    runtime_.variables().setText("Conversation", conv->title);
    view()->open(info);
    runtime_.notifyConversation(Runtime::ListenerKind::Started, info);
    if (SceneBridge* bridge = runtime_.sceneBridge()) {
        if (info.actor) bridge->sendConversationStarted(info.actor, info);
        if (info.conversant && info.conversant != info.actor)
            bridge->sendConversationStarted(info.conversant, info);
    }
    if (generation != generation_) return true;  // stopped by a notification

    if (resumeFrom) {
        // The resumed entry is not replayed: neither its script nor its line runs, only its links
        // are followed. Null means next() has already opened a menu or the conversation is over.
        if (const EntryDef* e = next(*resumeFrom)) enter(e);
    } else {
        enter(&conv->entries.front());
    }
    return true;
}

void ConversationPlayer::stop() {
    if (state_) end(true);
}

// The state holds raw pointers to the conversation and its entries in the database, so it has to
// be dropped before they are replaced.
void ConversationPlayer::databaseChanging() {
    if (state_) {
        engine::Log::warning("Conversation '{}' stopped: the dialogue database is being replaced",
                             state_->conversation->title);
        end(true);
    }
}

// A press while the sequence still plays is kept and takes effect when the sequence ends. enter()
// clears it for each new line, so it never skips a later one.
void ConversationPlayer::pressContinue() {
    if (state_ && state_->phase == Phase::Line) state_->continued = true;
}

void ConversationPlayer::update() {
    if (!state_) return;
    if (state_->phase == Phase::Line) {
        if (runtime_.sequencer().isPlaying(state_->sequence)) return;
        if (state_->waitsForContinue && !state_->continued) return;
        std::uint64_t generation = generation_;
        // Points into the database rather than into the state, so it is taken before the view is
        // called.
        const EntryDef* from = state_->entry;
        if (state_->lineShown) view()->hideLine(state_->line);
        if (generation != generation_ || !state_) return;
        if (const EntryDef* e = next(*from)) enter(e);
        return;
    }
    if (state_->phase == Phase::Responses && state_->choice) {
        size_t index = *state_->choice;
        // Looked up before the responses are cleared; the index was checked against the list when
        // the choice was stored.
        const EntryDef* e = state_->conversation->entry(state_->responses[index].entryId);
        state_->responses.clear();
        state_->choice.reset();
        std::uint64_t generation = generation_;
        view()->hideResponses();
        if (generation != generation_ || !state_) return;
        enter(e);
    }
}

bool ConversationPlayer::conditionHolds(const EntryDef& entry) {
    if (blank(entry.condition)) return true;
    LuaResult r = runtime_.lua().evaluateCondition(entry.condition);
    if (!r.ok) {
        engine::Log::error("Lua error in the condition of {}: {}", where(entry), r.error);
        return false;
    }
    return r.value;
}

// An actor missing from the database counts as a non-player.
bool ConversationPlayer::isPlayer(const EntryDef& entry) const {
    const ActorDef* a = runtime_.database().actor(entry.actor);
    return a && a->player;
}

// The conversation's own two names map to the objects passed to start(), the actor first if both
// names are equal. Other names go to the scene bridge, and without one the handle is empty.
ObjectHandle ConversationPlayer::objectFor(const std::string& actorName) const {
    if (actorName == state_->conversation->actor) return state_->info.actor;
    if (actorName == state_->conversation->conversant) return state_->info.conversant;
    if (SceneBridge* bridge = runtime_.sceneBridge()) return bridge->actorObject(actorName);
    return {};
}

Line ConversationPlayer::makeLine(const EntryDef& entry) const {
    const Database& db = runtime_.database();
    Line line;
    line.conversation = state_->conversation->title;
    line.entryId = entry.id;
    line.speakerActor = entry.actor;
    line.listenerActor = entry.conversant;
    const ActorDef* speaker = db.actor(entry.actor);
    // Falls back to the raw actor name when the actor is unknown or has no display name.
    line.speakerName = speaker && !speaker->displayName.empty()
                           ? speaker->displayName.get(runtime_.language(), db.defaultLanguage)
                           : entry.actor;
    line.speaker = objectFor(entry.actor);
    line.listener = objectFor(entry.conversant);
    line.text = entry.text.get(runtime_.language(), db.defaultLanguage);
    line.fields = entry.fields;
    line.playerLine = speaker && speaker->player;
    return line;
}

// For links to player A, non-player B and player C, with A and B holding, B is returned: A is
// dropped and the condition of C is never evaluated.
const EntryDef* ConversationPlayer::next(const EntryDef& from) {
    std::uint64_t generation = generation_;
    const ConversationDef& conv = *state_->conversation;
    const EntryDef* npc = nullptr;
    std::vector<const EntryDef*> player;
    for (int id : from.links) {
        const EntryDef* e = conv.entry(id);
        // Links to entries the conversation does not have are skipped.
        if (!e) continue;
        bool holds = conditionHolds(*e);
        if (generation != generation_) return nullptr;  // a condition stopped the conversation
        if (!holds) continue;
        if (!isPlayer(*e)) {
            npc = e;
            break;
        }
        player.push_back(e);
    }
    if (npc) return npc;
    // A single player entry that has menu text still gets a menu with one choice.
    if (player.size() == 1 && player.front()->menuText.empty()) return player.front();
    if (player.empty()) {
        end(false);
        return nullptr;
    }
    const Database& db = runtime_.database();
    // Set before the view is called, so a view that chooses at once, inside showResponses, is
    // accepted.
    state_->phase = Phase::Responses;
    state_->entry = &from;
    state_->responses.clear();
    state_->choice.reset();
    for (const EntryDef* e : player) {
        const LocalText& menu = e->menuText.empty() ? e->text : e->menuText;
        state_->responses.push_back({e->id, menu.get(runtime_.language(), db.defaultLanguage)});
    }
    // The view gets copies, since the state may be destroyed while it is still running.
    std::vector<Response> responses = state_->responses;
    std::optional<Line> last;
    // No last line is passed when the menu follows an entry without text or a resume.
    if (state_->lineShown) last = state_->line;
    // Only stores the choice; update() acts on it later, so the next entry is not entered from
    // inside the view. A second choice before that replaces the first. Calls made after the
    // conversation ended are ignored, but the lambda holds this, so the player must outlive it.
    ChooseResponse choose = [this, generation](size_t index) {
        if (generation != generation_ || !state_ || state_->phase != Phase::Responses) return;
        if (index >= state_->responses.size()) {
            engine::Log::warning("Response {} does not exist (the menu has {})", index + 1,
                                 state_->responses.size());
            return;
        }
        state_->choice = index;
    };
    view()->showResponses(last ? &*last : nullptr, responses, std::move(choose));
    return nullptr;
}

void ConversationPlayer::enter(const EntryDef* entry) {
    std::uint64_t generation = generation_;
    // Counts silent entries passed in this call. With two entries linking to each other the count
    // reaches 3, more than the 2 that exist, so some entry must have been repeated.
    size_t passed = 0;
    while (entry) {
        if (!blank(entry->script)) {
            LuaResult r = runtime_.lua().runScript(entry->script);
            if (!r.ok)
                engine::Log::error("Lua error in the script of {}: {}", where(*entry), r.error);
            if (generation != generation_) return;
        }
        Line line = makeLine(*entry);
        bool hasSequence = !blank(entry->sequence);
        if (line.text.empty() && !hasSequence) {
            // Nothing to show: go on at once, unless entries without text link in a circle.
            if (++passed > state_->conversation->entries.size()) {
                engine::Log::error(
                    "Conversation '{}' stopped: entries without text or sequence "
                    "link in a circle at entry {}",
                    state_->conversation->title, entry->id);
                end(true);
                return;
            }
            // Updated before next(), which reads lineShown to decide whether the menu gets a last
            // line.
            state_->entry = entry;
            state_->lineShown = false;
            // After a menu is opened the generation is unchanged and entry is null, so the loop
            // simply ends.
            entry = next(*entry);
            if (generation != generation_) return;
            continue;
        }
        // This reference is valid only up to the first callback; after that the code checks the
        // generation and goes through state_ again.
        State& s = *state_;
        s.phase = Phase::Line;
        s.entry = entry;
        s.line = std::move(line);
        s.lineShown = !s.line.text.empty();
        s.sequence = 0;
        s.continued = false;
        s.waitsForContinue = false;
        if (s.lineShown) {
            Line shown = s.line;  // listeners get a copy that outlives a stop inside them
            runtime_.notifyLine(shown);
            if (generation != generation_) return;
            if (SceneBridge* bridge = runtime_.sceneBridge()) {
                if (shown.speaker) bridge->sendLine(shown.speaker, shown);
                if (generation != generation_) return;
                if (shown.listener && shown.listener != shown.speaker)
                    bridge->sendLine(shown.listener, shown);
                if (generation != generation_) return;
            }
            DialogueView* v = view();
            v->showLine(shown);
            if (generation != generation_) return;
            // Asked only for lines with text, so an entry with just a sequence ends when the
            // sequence does.
            state_->waitsForContinue = v->waitsForContinue(shown);
        }
        if (hasSequence) {
            SequenceId id = runtime_.sequencer().play(entry->sequence, state_->line.speaker,
                                                      state_->line.listener, where(*entry));
            if (generation != generation_) {
                // The id was not yet in the state, so end() could not have stopped this sequence;
                // it is stopped here.
                runtime_.sequencer().stop(id);
                return;
            }
            state_->sequence = id;
        }
        return;
    }
}

// Takes the state out and changes the generation first, so the callbacks below see no active
// conversation and may start a new one, while the local copy keeps the old data alive.
void ConversationPlayer::end(bool stopped) {
    std::unique_ptr<State> state = std::move(state_);
    ++generation_;
    if (stopped && state->sequence) runtime_.sequencer().stop(state->sequence);
    // Repeats the choice made in view(), which cannot be used here because state_ is already null.
    if (state->view && !state->viewAlive.expired())
        state->view->close();
    else
        runtime_.textView().close();
    runtime_.notifyConversation(Runtime::ListenerKind::Ended, state->info);
    if (SceneBridge* bridge = runtime_.sceneBridge()) {
        if (state->info.actor) bridge->sendConversationEnded(state->info.actor, state->info);
        if (state->info.conversant && state->info.conversant != state->info.actor)
            bridge->sendConversationEnded(state->info.conversant, state->info);
    }
}

}  // namespace dialogue
