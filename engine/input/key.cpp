// Key names, SDL scancodes and US-layout characters of the key enumeration.
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Maps keys to names, SDL scancodes and US characters from one constant table. Lookups by key go
// through info(), which turns the enumeration value into a row index, so the row order must match
// the enumeration. Lookups by name scan the rows, while lookups by scancode use a reverse array
// built on first use. Values outside the table give "None", the unknown scancode, character 0 or
// an empty optional instead of failing.
struct KeyInfo {
    Key key;
    std::string_view name;
    SDL_Scancode scancode;
    // 0 means no default character; the numpad keys and IntlBackslash have 0 too.
    char32_t character;
};

// One row per key, in enumeration order.
constexpr KeyInfo kKeys[] = {
    {Key::Space, "Space", SDL_SCANCODE_SPACE, ' '},
    {Key::Enter, "Enter", SDL_SCANCODE_RETURN, 0},
    {Key::Tab, "Tab", SDL_SCANCODE_TAB, 0},
    {Key::Backquote, "Backquote", SDL_SCANCODE_GRAVE, '`'},
    {Key::Quote, "Quote", SDL_SCANCODE_APOSTROPHE, '\''},
    {Key::Semicolon, "Semicolon", SDL_SCANCODE_SEMICOLON, ';'},
    {Key::Comma, "Comma", SDL_SCANCODE_COMMA, ','},
    {Key::Period, "Period", SDL_SCANCODE_PERIOD, '.'},
    {Key::Slash, "Slash", SDL_SCANCODE_SLASH, '/'},
    {Key::Backslash, "Backslash", SDL_SCANCODE_BACKSLASH, '\\'},
    {Key::LeftBracket, "LeftBracket", SDL_SCANCODE_LEFTBRACKET, '['},
    {Key::RightBracket, "RightBracket", SDL_SCANCODE_RIGHTBRACKET, ']'},
    {Key::Minus, "Minus", SDL_SCANCODE_MINUS, '-'},
    {Key::Equals, "Equals", SDL_SCANCODE_EQUALS, '='},
    {Key::A, "A", SDL_SCANCODE_A, 'A'},
    {Key::B, "B", SDL_SCANCODE_B, 'B'},
    {Key::C, "C", SDL_SCANCODE_C, 'C'},
    {Key::D, "D", SDL_SCANCODE_D, 'D'},
    {Key::E, "E", SDL_SCANCODE_E, 'E'},
    {Key::F, "F", SDL_SCANCODE_F, 'F'},
    {Key::G, "G", SDL_SCANCODE_G, 'G'},
    {Key::H, "H", SDL_SCANCODE_H, 'H'},
    {Key::I, "I", SDL_SCANCODE_I, 'I'},
    {Key::J, "J", SDL_SCANCODE_J, 'J'},
    {Key::K, "K", SDL_SCANCODE_K, 'K'},
    {Key::L, "L", SDL_SCANCODE_L, 'L'},
    {Key::M, "M", SDL_SCANCODE_M, 'M'},
    {Key::N, "N", SDL_SCANCODE_N, 'N'},
    {Key::O, "O", SDL_SCANCODE_O, 'O'},
    {Key::P, "P", SDL_SCANCODE_P, 'P'},
    {Key::Q, "Q", SDL_SCANCODE_Q, 'Q'},
    {Key::R, "R", SDL_SCANCODE_R, 'R'},
    {Key::S, "S", SDL_SCANCODE_S, 'S'},
    {Key::T, "T", SDL_SCANCODE_T, 'T'},
    {Key::U, "U", SDL_SCANCODE_U, 'U'},
    {Key::V, "V", SDL_SCANCODE_V, 'V'},
    {Key::W, "W", SDL_SCANCODE_W, 'W'},
    {Key::X, "X", SDL_SCANCODE_X, 'X'},
    {Key::Y, "Y", SDL_SCANCODE_Y, 'Y'},
    {Key::Z, "Z", SDL_SCANCODE_Z, 'Z'},
    {Key::Digit1, "Digit1", SDL_SCANCODE_1, '1'},
    {Key::Digit2, "Digit2", SDL_SCANCODE_2, '2'},
    {Key::Digit3, "Digit3", SDL_SCANCODE_3, '3'},
    {Key::Digit4, "Digit4", SDL_SCANCODE_4, '4'},
    {Key::Digit5, "Digit5", SDL_SCANCODE_5, '5'},
    {Key::Digit6, "Digit6", SDL_SCANCODE_6, '6'},
    {Key::Digit7, "Digit7", SDL_SCANCODE_7, '7'},
    {Key::Digit8, "Digit8", SDL_SCANCODE_8, '8'},
    {Key::Digit9, "Digit9", SDL_SCANCODE_9, '9'},
    {Key::Digit0, "Digit0", SDL_SCANCODE_0, '0'},
    {Key::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT, 0},
    {Key::RightShift, "RightShift", SDL_SCANCODE_RSHIFT, 0},
    {Key::LeftAlt, "LeftAlt", SDL_SCANCODE_LALT, 0},
    {Key::RightAlt, "RightAlt", SDL_SCANCODE_RALT, 0},
    {Key::LeftCtrl, "LeftCtrl", SDL_SCANCODE_LCTRL, 0},
    {Key::RightCtrl, "RightCtrl", SDL_SCANCODE_RCTRL, 0},
    {Key::LeftMeta, "LeftMeta", SDL_SCANCODE_LGUI, 0},
    {Key::RightMeta, "RightMeta", SDL_SCANCODE_RGUI, 0},
    {Key::ContextMenu, "ContextMenu", SDL_SCANCODE_APPLICATION, 0},
    {Key::Escape, "Escape", SDL_SCANCODE_ESCAPE, 0},
    {Key::LeftArrow, "LeftArrow", SDL_SCANCODE_LEFT, 0},
    {Key::RightArrow, "RightArrow", SDL_SCANCODE_RIGHT, 0},
    {Key::UpArrow, "UpArrow", SDL_SCANCODE_UP, 0},
    {Key::DownArrow, "DownArrow", SDL_SCANCODE_DOWN, 0},
    {Key::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE, 0},
    {Key::PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN, 0},
    {Key::PageUp, "PageUp", SDL_SCANCODE_PAGEUP, 0},
    {Key::Home, "Home", SDL_SCANCODE_HOME, 0},
    {Key::End, "End", SDL_SCANCODE_END, 0},
    {Key::Insert, "Insert", SDL_SCANCODE_INSERT, 0},
    {Key::Delete, "Delete", SDL_SCANCODE_DELETE, 0},
    {Key::CapsLock, "CapsLock", SDL_SCANCODE_CAPSLOCK, 0},
    {Key::NumLock, "NumLock", SDL_SCANCODE_NUMLOCKCLEAR, 0},
    {Key::PrintScreen, "PrintScreen", SDL_SCANCODE_PRINTSCREEN, 0},
    {Key::ScrollLock, "ScrollLock", SDL_SCANCODE_SCROLLLOCK, 0},
    {Key::Pause, "Pause", SDL_SCANCODE_PAUSE, 0},
    {Key::NumpadEnter, "NumpadEnter", SDL_SCANCODE_KP_ENTER, 0},
    {Key::NumpadDivide, "NumpadDivide", SDL_SCANCODE_KP_DIVIDE, 0},
    {Key::NumpadMultiply, "NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY, 0},
    {Key::NumpadPlus, "NumpadPlus", SDL_SCANCODE_KP_PLUS, 0},
    {Key::NumpadMinus, "NumpadMinus", SDL_SCANCODE_KP_MINUS, 0},
    {Key::NumpadPeriod, "NumpadPeriod", SDL_SCANCODE_KP_PERIOD, 0},
    {Key::NumpadEquals, "NumpadEquals", SDL_SCANCODE_KP_EQUALS, 0},
    {Key::Numpad0, "Numpad0", SDL_SCANCODE_KP_0, 0},
    {Key::Numpad1, "Numpad1", SDL_SCANCODE_KP_1, 0},
    {Key::Numpad2, "Numpad2", SDL_SCANCODE_KP_2, 0},
    {Key::Numpad3, "Numpad3", SDL_SCANCODE_KP_3, 0},
    {Key::Numpad4, "Numpad4", SDL_SCANCODE_KP_4, 0},
    {Key::Numpad5, "Numpad5", SDL_SCANCODE_KP_5, 0},
    {Key::Numpad6, "Numpad6", SDL_SCANCODE_KP_6, 0},
    {Key::Numpad7, "Numpad7", SDL_SCANCODE_KP_7, 0},
    {Key::Numpad8, "Numpad8", SDL_SCANCODE_KP_8, 0},
    {Key::Numpad9, "Numpad9", SDL_SCANCODE_KP_9, 0},
    {Key::F1, "F1", SDL_SCANCODE_F1, 0},
    {Key::F2, "F2", SDL_SCANCODE_F2, 0},
    {Key::F3, "F3", SDL_SCANCODE_F3, 0},
    {Key::F4, "F4", SDL_SCANCODE_F4, 0},
    {Key::F5, "F5", SDL_SCANCODE_F5, 0},
    {Key::F6, "F6", SDL_SCANCODE_F6, 0},
    {Key::F7, "F7", SDL_SCANCODE_F7, 0},
    {Key::F8, "F8", SDL_SCANCODE_F8, 0},
    {Key::F9, "F9", SDL_SCANCODE_F9, 0},
    {Key::F10, "F10", SDL_SCANCODE_F10, 0},
    {Key::F11, "F11", SDL_SCANCODE_F11, 0},
    {Key::F12, "F12", SDL_SCANCODE_F12, 0},
    {Key::IntlBackslash, "IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH, 0},
};
// Catches a missing or extra row, but not two rows in the wrong order, which would make info()
// return another key's data. A new key needs its row at the same place as in the enumeration.
static_assert(std::size(kKeys) == static_cast<size_t>(kKeyCount), "one row per key");

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both views with one counter.
    if (a.size() != b.size()) return false;
    // The casts to unsigned char are needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char may be negative.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const KeyInfo* info(Key key) {
    // Key::None is 0, so a row index is one below the key's value: Space (1) is row 0 and A (15)
    // is row 14. None gives -1 and Count gives kKeyCount; both fail the range test and yield null.
    int i = static_cast<int>(key) - 1;
    return i >= 0 && i < kKeyCount ? &kKeys[i] : nullptr;
}

// The table's scancode column turned round. The array starts zeroed, which is Key::None, so a
// scancode without a row reads as None.
struct ScancodeTable {
    std::array<Key, SDL_NUM_SCANCODES> keys{};
    ScancodeTable() {
        // If two rows shared a scancode, the later row would win.
        for (const auto& k : kKeys) keys[k.scancode] = k.key;
    }
};

// Copies the keys into an array of their own, because a span needs them side by side and the table
// rows hold other fields between them.
struct KeyList {
    std::array<Key, kKeyCount> keys{};
    KeyList() {
        for (int i = 0; i < kKeyCount; ++i) keys[i] = kKeys[i].key;
    }
};

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view keyName(Key key) {
    const KeyInfo* k = info(key);
    return k ? k->name : std::string_view("None");
}

std::string keyControlName(Key key) {
    std::string name(keyName(key));
    // Lowers just the first character: "PageUp" becomes "pageUp", "F1" becomes "f1", and Key::None
    // gives "none".
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::optional<Key> keyFromName(std::string_view name) {
    // A linear scan, so "leftctrl" finds LeftCtrl after passing the rows before it. None has no
    // row: the text "None" yields nullopt, although keyName() returns it.
    for (const auto& k : kKeys)
        if (equalsNoCase(k.name, name)) return k.key;
    return std::nullopt;
}

std::span<const Key> allKeys() {
    // Built on the first call and kept as a static, so the returned span outlives the call.
    static const KeyList list;
    return list.keys;
}

SDL_Scancode keyScancode(Key key) {
    const KeyInfo* k = info(key);
    return k ? k->scancode : SDL_SCANCODE_UNKNOWN;
}

Key keyFromScancode(SDL_Scancode code) {
    // Filled on the first call; later calls cost one array read.
    static const ScancodeTable table;
    // The range test keeps an odd scancode value from indexing outside the array.
    return code >= 0 && code < SDL_NUM_SCANCODES ? table.keys[code] : Key::None;
}

char32_t defaultLayoutCharacter(Key key) {
    const KeyInfo* k = info(key);
    // 0 covers two cases: a key without a US character and a value that has no row.
    return k ? k->character : 0;
}

}  // namespace engine
