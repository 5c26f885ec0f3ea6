/*
 * Reads a sequence text once from left to right with a hand-written parser. `run` loops over the
 * commands and `command` reads the parts of one, all through the shared cursor `i_`. A helper that
 * fails stores the error and returns false, and its callers pass that false up untouched, so the
 * first error is the one reported and no partial script comes back.
 */
#include "dialogue/sequence_script.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/number_text.h"

namespace dialogue {
namespace {

// Good for one `run`: the cursor and the error are not reset. It holds only a view, so the text
// must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : t_(text) {}

    SequenceParseResult run() {
        SequenceScript script;
        while (true) {
            skipSpace();
            if (atEnd()) break;
            // Empty commands are skipped, so ";;" and a trailing ';' are allowed.
            if (peek() == ';') {
                ++i_;
                continue;
            }
            SequenceCommand cmd;
            if (!command(cmd)) return {std::nullopt, error_};
            script.commands.push_back(std::move(cmd));
            skipSpace();
            if (atEnd()) break;
            // "Delay(1) Delay(2)" fails here at character 10, the second D.
            if (peek() != ';') return fail("expected ';' between commands");
            ++i_;
        }
        return {std::move(script), {}};
    }

private:
    bool atEnd() const { return i_ >= t_.size(); }
    // Has no bounds check; callers rule out the end of the text first.
    char peek() const { return t_[i_]; }
    bool startsWith(std::string_view s) const { return t_.substr(i_, s.size()) == s; }
    void skipSpace() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(peek()))) ++i_;
    }
    SequenceParseResult fail(std::string_view what) {
        failBool(what);
        return {std::nullopt, error_};
    }
    bool failBool(std::string_view what) {
        error_ = fmt::format("at character {}: {}", i_ + 1, what);
        return false;
    }
    static bool nameStart(char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }
    // '-' is not a name character, so "Delay->done" ends the name before the arrow.
    static bool nameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    }

    // Expects the cursor on a character, not at the end. The optional parts have a fixed order:
    // arguments, '@', "->".
    bool command(SequenceCommand& cmd) {
        cmd.position = i_ + 1;
        if (!nameStart(peek())) return failBool("expected a command name");
        size_t start = i_;
        while (!atEnd() && nameChar(peek())) ++i_;
        cmd.name = std::string(t_.substr(start, i_ - start));
        skipSpace();
        if (!atEnd() && peek() == '(') {
            ++i_;
            if (!arguments(cmd.args)) return false;
        }
        skipSpace();
        if (!atEnd() && peek() == '@') {
            ++i_;
            skipSpace();
            if (atEnd()) return failBool("expected a start time or message after '@'");
            // The first character decides between time and message, so a message that begins with
            // a digit or a dot must be quoted.
            if (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.') {
                size_t s = i_;
                while (!atEnd() &&
                       (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.'))
                    ++i_;
                auto seconds = engine::parseDecimal(t_.substr(s, i_ - s));
                if (!seconds) {
                    // Step back so that the error names the first character of the number.
                    i_ = s;
                    return failBool("bad start time");
                }
                cmd.startTime = *seconds;
            } else if (!message(cmd.startMessage)) {
                return false;
            }
        }
        skipSpace();
        if (startsWith("->")) {
            i_ += 2;
            skipSpace();
            if (!message(cmd.endMessage)) return false;
        }
        return true;
    }

    bool arguments(std::vector<std::string>& args) {
        skipSpace();
        // "()" gives no arguments, while "(a,)" gives two, "a" and an empty one.
        if (!atEnd() && peek() == ')') {
            ++i_;
            return true;
        }
        while (true) {
            std::string arg;
            skipSpace();
            if (!atEnd() && peek() == '"') {
                if (!quoted(arg)) return false;
                skipSpace();
            } else {
                size_t s = i_;
                // Stopping at ';' makes a missing ')' an error here instead of swallowing the next
                // command.
                while (!atEnd() && peek() != ',' && peek() != ')' && peek() != ';' && peek() != '"')
                    ++i_;
                size_t e = i_;
                while (e > s && std::isspace(static_cast<unsigned char>(t_[e - 1]))) --e;
                arg = std::string(t_.substr(s, e - s));
            }
            if (atEnd()) return failBool("expected ')' to close the arguments");
            args.push_back(std::move(arg));
            if (peek() == ',') {
                ++i_;
                continue;
            }
            if (peek() == ')') {
                ++i_;
                return true;
            }
            return failBool("expected ',' or ')' in the arguments");
        }
    }

    bool quoted(std::string& out) {
        ++i_;  // opening quote
        while (!atEnd() && peek() != '"') {
            if (peek() == '\\' && i_ + 1 < t_.size() && (t_[i_ + 1] == '"' || t_[i_ + 1] == '\\'))
                ++i_;
            out += t_[i_++];
        }
        if (atEnd()) return failBool("unterminated quoted text");
        ++i_;  // closing quote
        return true;
    }

    bool message(std::string& out) {
        if (!atEnd() && peek() == '"') {
            if (!quoted(out)) return false;
            // An empty message is refused because an empty field in the command means that it has
            // none.
            if (out.empty()) return failBool("empty message");
            return true;
        }
        size_t s = i_;
        // "go->done" stops before the arrow, but a '-' without '>' after it belongs to the word.
        while (!atEnd() && !std::isspace(static_cast<unsigned char>(peek())) && peek() != ';' &&
               peek() != ',' && peek() != '(' && peek() != ')' && peek() != '"' && peek() != '@' &&
               !startsWith("->"))
            ++i_;
        if (i_ == s) return failBool("expected a message");
        out = std::string(t_.substr(s, i_ - s));
        return true;
    }

    std::string_view t_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

SequenceParseResult parseSequence(std::string_view text) {
    // The result owns copies of its texts, so `text` need not outlive this call.
    return Parser(text).run();
}

}  // namespace dialogue
