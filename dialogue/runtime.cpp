/*
 * Owns the parts of the dialogue layer and connects them. Loading parses first and replaces the
 * running state only on success; the frame update drives the sequencer and then the conversation;
 * events reach listeners through a copied table.
 */
#include "dialogue/runtime.h"

#include "engine/core/log.h"

namespace dialogue {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

// Starts with an empty database, so the reference accessor has an object to return before any
// load. Members initialise in declaration order: the language reads the database declared before
// it, and Lua receives variables and quests that already exist.
Runtime::Runtime()
    : database_(std::make_unique<Database>()),
      language_(database_->defaultLanguage),
      lua_(std::make_unique<LuaEnvironment>(variables_, quests_)),
      conversation_(*this) {
    quests_.reset(database_.get());
    currentRuntime = this;
}

Runtime::~Runtime() {
    // A runtime made later may have taken the slot, and destroying this one must not clear it.
    if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime* Runtime::current() {
    return currentRuntime;
}

bool Runtime::loadDatabase(const std::string& path) {
    auto result = loadDatabaseFile(path);
    if (!result.ok()) {
        engine::Log::error("Dialogue database not loaded: {}", result.error);
        return false;
    }
    applyDatabase(std::move(*result.database));
    return true;
}

bool Runtime::loadDatabaseText(std::string_view json, const std::string& source) {
    auto result = parseDatabase(json, source);
    if (!result.ok()) {
        engine::Log::error("Dialogue database not loaded: {}", result.error);
        return false;
    }
    applyDatabase(std::move(*result.database));
    return true;
}

// The order matters. The conversation is told and sequences stop while the old database still
// exists, then the quests are pointed at the new one, and only the final move frees the old. The
// heap address does not change in that move, so the pointers held by the quest log stay valid.
void Runtime::applyDatabase(Database database) {
    conversation_.databaseChanging();
    sequencer_.stopAll();
    auto next = std::make_unique<Database>(std::move(database));
    quests_.reset(next.get());
    variables_.reset(next->variables);
    texts_.reset(next->texts, next->defaultLanguage);
    // A language chosen explicitly survives the load.
    if (!languageChosen_) language_ = next->defaultLanguage;
    database_ = std::move(next);
    engine::Log::info("Dialogue database '{}' loaded: {} conversations, {} quests, {} variables",
                      database_->source, database_->conversations.size(), database_->quests.size(),
                      database_->variables.size());
}

void Runtime::setView(DialogueView* view) {
    view_ = view;
    viewAlive_ = view ? view->aliveToken() : std::weak_ptr<const void>();
}

DialogueView& Runtime::view() {
    if (view_ && !viewAlive_.expired()) return *view_;
    return textView_;
}

void Runtime::setSceneBridge(SceneBridge* bridge) {
    bridge_ = bridge;
    sequencer_.setSceneBridge(bridge);
}

// Ids count up from 1 and the map iterates in id order, so listeners run in the order they were
// added.
ListenerId Runtime::addConversationStartedListener(std::function<void(const ConversationInfo&)> f) {
    listeners_[nextListener_] = Listener{ListenerKind::Started, std::move(f), {}};
    return nextListener_++;
}

ListenerId Runtime::addConversationEndedListener(std::function<void(const ConversationInfo&)> f) {
    listeners_[nextListener_] = Listener{ListenerKind::Ended, std::move(f), {}};
    return nextListener_++;
}

ListenerId Runtime::addLineListener(std::function<void(const Line&)> f) {
    listeners_[nextListener_] = Listener{ListenerKind::Line, {}, std::move(f)};
    return nextListener_++;
}

void Runtime::removeListener(ListenerId id) {
    listeners_.erase(id);
}

void Runtime::notifyConversation(ListenerKind kind, const ConversationInfo& info) {
    // Iterating a copy lets a listener add or remove registrations, even its own, without
    // invalidating the loop or destroying the function being run.
    auto snapshot = listeners_;
    for (auto& [id, l] : snapshot)
        if (l.kind == kind && l.onConversation) l.onConversation(info);
}

void Runtime::notifyLine(const Line& line) {
    auto snapshot = listeners_;
    for (auto& [id, l] : snapshot)
        if (l.kind == ListenerKind::Line && l.onLine) l.onLine(line);
}

// Sequences advance first, so the conversation sees their state for this frame, not the previous
// one.
void Runtime::update(double deltaTime) {
    sequencer_.update(deltaTime);
    conversation_.update();
}

}  // namespace dialogue
