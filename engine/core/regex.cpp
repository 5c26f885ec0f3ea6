/*
 * Wraps PCRE2 behind a small class so that callers never handle its types. The constructor
 * compiles the pattern once and keeps either the compiled code or an error text; search and
 * replaceAll check for the code first, so a bad pattern makes them return false. The two escape
 * functions prepare literal text for use as a pattern or as a replacement.
 */
#include "engine/core/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

namespace engine {

namespace {

std::string pcreMessage(int code) {
    PCRE2_UCHAR buffer[256];
    // A negative result means PCRE2 could not deliver the full text, so the bare number is
    // reported.
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return fmt::format("error {}", code);
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

struct Regex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (options.multiLine) flags |= PCRE2_MULTILINE;
    if (options.ignoreCase) flags |= PCRE2_CASELESS;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     flags, &errorCode, &errorOffset, nullptr);
    if (!code) {
        error_ = fmt::format("pattern '{}' at offset {}: {}", pattern_, errorOffset,
                             pcreMessage(errorCode));
        return;
    }
    // Set only after a successful compile: valid() and the matching methods take a non-null code_
    // as proof of that.
    code_ = std::make_unique<Code>();
    code_->code = code;
}

// Defaulted here, where Code is complete: unique_ptr needs its destructor, and the header only
// declares it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::search(std::string_view subject) const {
    if (!code_) return false;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                               subject.size(), 0, 0, data, nullptr);
    pcre2_match_data_free(data);
    // Negative covers both "no match" and an error during matching, so callers cannot tell the two
    // apart.
    return rc >= 0;
}

bool Regex::replaceAll(std::string_view subject, std::string_view replacement, std::string& out,
                       std::string* failure) const {
    if (!code_) {
        if (failure) *failure = error_;
        return false;
    }
    const uint32_t flags = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    // A first pass into a buffer of a likely size; on overflow PCRE2 reports the size needed.
    std::string buffer(subject.size() + replacement.size() + 64, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Passed in as the buffer's capacity. It comes back as the result's length without the
        // closing zero or, on overflow, as the size needed including it, which the second attempt
        // allocates.
        PCRE2_SIZE length = buffer.size();
        const int rc = pcre2_substitute(
            code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, flags,
            nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
            reinterpret_cast<PCRE2_UCHAR*>(buffer.data()), &length);
        if (rc >= 0) {
            buffer.resize(length);
            out = std::move(buffer);
            return true;
        }
        if (rc != PCRE2_ERROR_NOMEMORY) {
            if (failure)
                *failure = fmt::format("replacing '{}' by '{}': {}", pattern_, replacement,
                                       pcreMessage(rc));
            return false;
        }
        buffer.assign(length, '\0');
    }
    if (failure) *failure = "replacement output did not fit";
    return false;
}

std::string escapeRegex(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // A backslash before any ASCII character that is not a letter or digit makes it literal;
        // bytes of multi-byte UTF-8 characters are literal already.
        const bool word = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') ||
                          (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
        // "a.b" becomes "a\.b". Letters must stay bare, since a backslash before "d" would match a
        // digit.
        if (!word) out += '\\';
        out += c;
    }
    return out;
}

std::string escapeReplacement(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "$5" becomes "$$5", which is inserted as "$5" and not as group 5.
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace engine
