/*
 * Plays a dialogue without any UI: whatever the conversation shows becomes a string that write
 * sends to both the log and the transcript. A response menu is answered from the queue of picks
 * inside showResponses itself, so the choice is made before that call returns.
 */
#include "dialogue/text_view.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace dialogue {

void TextView::write(std::string text) {
    engine::Log::info("[Dialogue] {}", text);
    transcript_.push_back(std::move(text));
}

void TextView::open(const ConversationInfo& info) {
    write(fmt::format("Begin '{}'", info.title));
}

void TextView::close() {
    write("End");
}

void TextView::showLine(const Line& line) {
    write(line.speakerName.empty() ? line.text
                                   : fmt::format("{}: {}", line.speakerName, line.text));
}

void TextView::showResponses(const Line*, const std::vector<Response>& responses,
                             ChooseResponse choose) {
    std::string menu = "Responses:";
    // Numbering starts at 1, as the picks do: "Yes" and "No" give "Responses: 1) Yes | 2) No".
    for (size_t i = 0; i < responses.size(); ++i)
        menu += fmt::format("{} {}) {}", i ? " |" : "", i + 1, responses[i].text);
    write(menu);
    // An empty menu is still written, but it uses up no pick and choose is not called.
    if (responses.empty()) return;
    size_t index = 0;
    if (!picks_.empty()) {
        std::string pick = picks_.front();
        picks_.pop_front();
        bool found = false;
        if (auto n = engine::parseInt(pick);
            n && *n >= 1 && static_cast<size_t>(*n) <= responses.size()) {
            index = static_cast<size_t>(*n - 1);
            found = true;
        }
        // Tried only when the pick is no number in range: of three responses "2" takes index 1,
        // while "7" is compared with the texts.
        for (size_t i = 0; !found && i < responses.size(); ++i)
            if (responses[i].text == pick) {
                index = i;
                found = true;
            }
        if (!found)
            engine::Log::warning("[Dialogue] The pick '{}' matches no response; taking the first",
                                 pick);
    }
    write(fmt::format("Picked {}) {}", index + 1, responses[index].text));
    choose(index);
}

void TextView::showAlert(const std::string& text, double) {
    alertShown_ = true;
    write("Alert: " + text);
}

void TextView::hideAlert() {
    alertShown_ = false;
}

}  // namespace dialogue
