// Parsing and matching of binding paths.
#include "engine/input/control_path.h"

#include <algorithm>
#include <memory>

#include "engine/input/devices.h"
#include "engine/input/text_match.h"

namespace engine {
namespace {

// Decodes the first UTF-8 character of `text` (invalid bytes read as themselves).
char32_t decodeFirst(std::string_view text) {
    if (text.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = b(0);
    if (c < 0x80 || text.size() < 2) return c;
    if ((c & 0xE0) == 0xC0) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
    if ((c & 0xF0) == 0xE0 && text.size() >= 3)
        return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (text.size() >= 4)
        return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return c;
}

char32_t foldCase(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic lower to upper
    return c;
}

bool matchesPart(const InputControl& c, const ControlPath::Part& part) {
    switch (part.kind) {
        case ControlPath::Part::Kind::Name: return globMatchNoCase(part.text, c.name());
        case ControlPath::Part::Kind::Usage: return c.hasUsage(part.text);
        case ControlPath::Part::Kind::Character:
            return c.layoutCharacter() != 0 &&
                   foldCase(c.layoutCharacter()) == foldCase(decodeFirst(part.text));
    }
    return false;
}

}  // namespace

std::optional<ControlPath> ControlPath::parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ControlPath> {
        if (error) *error = why;
        return std::nullopt;
    };
    ControlPath p;
    p.text_ = std::string(text);
    std::string_view rest = text;
    if (rest.empty()) return fail("the path is empty");
    if (rest[0] == '<') {
        size_t close = rest.find('>');
        if (close == std::string_view::npos) return fail("'<' without '>'");
        p.layout_ = std::string(rest.substr(1, close - 1));
        if (p.layout_.empty()) return fail("empty layout name");
        rest.remove_prefix(close + 1);
    } else if (rest[0] == '*') {
        rest.remove_prefix(1);
    } else {
        return fail("a path starts with <Layout> or *");
    }
    if (!rest.empty() && rest[0] == '{') {
        size_t close = rest.find('}');
        if (close == std::string_view::npos) return fail("'{' without '}'");
        p.deviceUsage_ = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
    }
    while (!rest.empty()) {
        if (rest[0] != '/') return fail("expected '/' after the device");
        rest.remove_prefix(1);
        Part part;
        if (rest.empty()) return fail("empty control name at the end");
        if (rest[0] == '{') {
            size_t close = rest.find('}');
            if (close == std::string_view::npos) return fail("'{' without '}'");
            part.kind = Part::Kind::Usage;
            part.text = std::string(rest.substr(1, close - 1));
            rest.remove_prefix(close + 1);
        } else if (rest.size() >= 2 && rest[0] == '#' && rest[1] == '(') {
            // "#(c)": one character (UTF-8), which may itself be ')' or '/'.
            unsigned char lead = rest.size() > 2 ? static_cast<unsigned char>(rest[2]) : 0;
            size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
            if (rest.size() < 3 + len || rest[2 + len] != ')') return fail("'#(' takes one character and ')'");
            part.kind = Part::Kind::Character;
            part.text = std::string(rest.substr(2, len));
            rest.remove_prefix(3 + len);
        } else {
            size_t end = rest.find('/');
            part.text = std::string(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        }
        if (part.text.empty()) return fail("empty control name");
        p.parts_.push_back(std::move(part));
    }
    if (p.parts_.empty()) return fail("the path names no control");
    return p;
}

bool ControlPath::matchesDevice(const InputDevice& device) const {
    if (!deviceUsage_.empty()) return false;  // no device carries usages
    return layout_.empty() || device.hasLayout(layout_);
}

void ControlPath::resolve(InputDevice& device, std::vector<InputControl*>& out) const {
    if (!matchesDevice(device)) return;
    auto controls = device.controls();
    auto isBelow = [&](int index, int ancestor) {
        for (int p = controls[index].parentIndex();; p = controls[p].parentIndex()) {
            if (p == ancestor) return true;
            if (p < 0) return false;
        }
    };
    // Controls matched so far; -1 stands for the device itself.
    std::vector<int> parents{-1};
    std::vector<int> next;
    for (const Part& part : parts_) {
        next.clear();
        for (const InputControl& c : controls) {
            bool placed = false;
            for (int p : parents) {
                // Names and characters look at direct children; a usage at any depth below.
                if (part.kind == Part::Kind::Usage ? isBelow(c.index(), p) : c.parentIndex() == p) {
                    placed = true;
                    break;
                }
            }
            if (placed && matchesPart(c, part)) next.push_back(c.index());
        }
        parents.swap(next);
        if (parents.empty()) return;
    }
    for (int i : parents) {
        InputControl* c = &controls[i];
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
}

bool isKnownLayout(std::string_view layout) {
    static const char* const kLayouts[] = {"Keyboard", "Mouse", "Pen", "Touchscreen", "Pointer",
                                           "Gamepad", "XInputController", "Joystick", "XRController"};
    for (const char* l : kLayouts)
        if (equalsNoCase(l, layout)) return true;
    return false;
}

const std::vector<InputDevice*>& layoutPrototypes() {
    static const auto* owned = [] {
        auto* v = new std::vector<std::unique_ptr<InputDevice>>();
        v->push_back(std::make_unique<Keyboard>());
        v->push_back(std::make_unique<Mouse>());
        v->push_back(std::make_unique<Pen>());
        v->push_back(std::make_unique<Touchscreen>());
        v->push_back(std::make_unique<Gamepad>(false));
        v->push_back(std::make_unique<Gamepad>(true));
        v->push_back(std::make_unique<Joystick>());
        v->push_back(std::make_unique<XRController>());
        return v;
    }();
    static const std::vector<InputDevice*> raw = [] {
        std::vector<InputDevice*> r;
        for (auto& d : *owned) r.push_back(d.get());
        return r;
    }();
    return raw;
}

}  // namespace engine
