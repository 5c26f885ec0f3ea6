// The dialogue layer's facade: one runtime for the whole process, reached from the scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/conversation_player.h"
#include "dialogue/database.h"
#include "dialogue/dialogue_view.h"
#include "dialogue/lua_environment.h"
#include "dialogue/quest_log.h"
#include "dialogue/scene_bridge.h"
#include "dialogue/sequencer.h"
#include "dialogue/text_table.h"
#include "dialogue/text_view.h"
#include "dialogue/variables.h"

namespace dialogue {

using ListenerId = int;

/// Ties the database, the Lua environment, variables, quests, sequences, conversations, views
/// and texts together. Make it before the first scene is created and call `update` once per
/// frame, after the routine pass, with the frame's scaled game time. Everything runs on the main
/// thread.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The process's runtime (the one made last and still alive), or null.
    static Runtime* current();

    // Database ---------------------------------------------------------------------------
    /// Loads a database file and resets variables and quests to its defaults. A file that does
    /// not load is logged as an error naming the file and the item; the current state stays.
    bool loadDatabase(const std::string& path);
    /// The same from a JSON text; `source` names it in errors.
    bool loadDatabaseText(std::string_view json, const std::string& source);
    const Database& database() const { return *database_; }

    // Language and texts -------------------------------------------------------------------
    /// The language of lines and texts; until set, the database's default language.
    void setLanguage(std::string language) {
        language_ = std::move(language);
        languageChosen_ = true;
    }
    const std::string& language() const { return language_; }
    /// The localised text of `key` in the current language; the key itself when missing.
    std::string text(std::string_view key) const { return texts_.lookup(key, language_); }

    // State --------------------------------------------------------------------------------
    VariableStore& variables() { return variables_; }
    QuestLog& quests() { return quests_; }
    LuaEnvironment& lua() { return *lua_; }
    Sequencer& sequencer() { return sequencer_; }
    /// A quest entry's text in the current language.
    std::string questEntryText(std::string_view quest, int entry) const {
        return quests_.entryText(quest, entry, language_);
    }

    // Game functions (see LuaEnvironment) ----------------------------------------------------
    template <typename F>
    bool registerFunction(const std::string& name, Owner owner, F&& f) {
        return lua_->registerFunction(name, std::move(owner), std::forward<F>(f));
    }
    void unregisterFunction(std::string_view name) { lua_->unregisterFunction(name); }

    // Sequences ----------------------------------------------------------------------------
    /// Plays a sequence, with or without speaker and listener; its time-0 commands run now.
    SequenceId playSequence(std::string_view text, ObjectHandle speaker = {},
                            ObjectHandle listener = {}) {
        return sequencer_.play(text, speaker, listener);
    }
    /// Sends a message on the sequence channel ("go", "ClosedSubtitle", ...).
    void sendSequenceMessage(std::string_view message) { sequencer_.sendMessage(message); }
    bool registerCommand(const std::string& name, Owner owner, SequenceCommandHandler handler) {
        return sequencer_.registerCommand(name, std::move(owner), std::move(handler));
    }
    void unregisterCommand(std::string_view name) { sequencer_.unregisterCommand(name); }

    // Conversations ------------------------------------------------------------------------
    /// Starts the conversation `title` between two scene objects (either may be absent). With
    /// `resumeAfterEntry` it goes on from that entry's links instead of the beginning. An
    /// unknown title, or a conversation already active, is a warning and nothing starts.
    bool startConversation(std::string_view title, ObjectHandle actor = {},
                           ObjectHandle conversant = {},
                           std::optional<int> resumeAfterEntry = std::nullopt) {
        return conversation_.start(title, actor, conversant, resumeAfterEntry);
    }
    void stopConversation() { conversation_.stop(); }
    bool isConversationActive() const { return conversation_.active(); }
    /// The active conversation's title ("" when none).
    std::string activeConversation() const { return conversation_.title(); }
    /// The entry of the active conversation whose line or menu is shown (-1 when none).
    int activeEntry() const { return conversation_.currentEntry(); }
    /// The continue button: the current line may end once its sequence has ended.
    void pressContinue() { conversation_.pressContinue(); }

    // Views --------------------------------------------------------------------------------
    /// The view for the conversations started from now on; null selects the built-in text view.
    /// A view destroyed meanwhile falls back to the built-in one.
    void setView(DialogueView* view);
    /// The view the next conversation will use.
    DialogueView& view();
    /// The built-in headless view.
    TextView& textView() { return textView_; }
    /// Shows a text on the alert line of the current view.
    void showAlert(const std::string& text, double seconds = 0) { view().showAlert(text, seconds); }
    void hideAlert() { view().hideAlert(); }

    // Scene --------------------------------------------------------------------------------
    /// The scene side (object lookup, methods, notifications); null detaches it.
    void setSceneBridge(SceneBridge* bridge);
    SceneBridge* sceneBridge() const { return bridge_; }

    // Notifications ------------------------------------------------------------------------
    /// Listeners run in the order added; one added or removed while a notification runs takes
    /// effect from the next notification.
    ListenerId addConversationStartedListener(std::function<void(const ConversationInfo&)> f);
    ListenerId addConversationEndedListener(std::function<void(const ConversationInfo&)> f);
    /// Every shown line, with its speaker and listener objects and the entry's fields.
    ListenerId addLineListener(std::function<void(const Line&)> f);
    void removeListener(ListenerId id);

    /// Advances sequences by `deltaTime` seconds of scaled game time, then the conversation.
    void update(double deltaTime);

private:
    friend class ConversationPlayer;
    enum class ListenerKind { Started, Ended, Line };
    struct Listener {
        ListenerKind kind;
        std::function<void(const ConversationInfo&)> onConversation;
        std::function<void(const Line&)> onLine;
    };
    void notifyConversation(ListenerKind kind, const ConversationInfo& info);
    void notifyLine(const Line& line);
    void applyDatabase(Database database);

    std::unique_ptr<Database> database_;
    std::string language_;
    bool languageChosen_ = false;
    VariableStore variables_;
    QuestLog quests_;
    TextTable texts_;
    std::unique_ptr<LuaEnvironment> lua_;
    Sequencer sequencer_;
    TextView textView_;
    DialogueView* view_ = nullptr;
    std::weak_ptr<const void> viewAlive_;
    SceneBridge* bridge_ = nullptr;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextListener_ = 1;
    ConversationPlayer conversation_;
};

}  // namespace dialogue
