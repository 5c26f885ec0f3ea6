// Regex: a compiled regular expression (PCRE2, UTF-8) with named groups, and replacement of
// every match by a text that may refer to the groups ("${name}", "$1").
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Compile options of a Regex.
struct RegexOptions {
    /// "^" and "$" also match at line breaks inside the subject.
    bool multiLine = false;
    /// Letters match both cases.
    bool ignoreCase = false;
};

/// An immutable compiled pattern. Patterns and subjects are UTF-8; "." matches one code point
/// (never a line break), and bytes of a subject that are not UTF-8 are matched by nothing and
/// kept as they are. A pattern that does not compile gives an invalid Regex whose `error()`
/// says why and where; an invalid Regex matches nothing.
class Regex {
public:
    explicit Regex(std::string_view pattern, RegexOptions options = {});
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool valid() const { return code_ != nullptr; }
    /// Why the pattern did not compile ("" when it did).
    const std::string& error() const { return error_; }
    const std::string& pattern() const { return pattern_; }

    /// True when the pattern matches somewhere in `subject`.
    bool search(std::string_view subject) const;
    /// `subject` with every match replaced by `replacement`, in which "${name}" and "$n" stand
    /// for the groups and "$$" for a dollar sign. False (and `out` untouched) when the regex is
    /// invalid or the replacement is (it names an unknown group); `failure` then says why.
    bool replaceAll(std::string_view subject, std::string_view replacement, std::string& out,
                    std::string* failure = nullptr) const;

private:
    struct Code;
    std::string pattern_;
    std::string error_;
    std::unique_ptr<Code> code_;
};

/// `text` as a pattern that matches exactly that text (every character that is not a letter,
/// digit or underscore is escaped).
std::string escapeRegex(std::string_view text);
/// `text` as a replacement that inserts exactly that text ("$" doubled).
std::string escapeReplacement(std::string_view text);

}  // namespace engine
