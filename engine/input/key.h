// The keyboard key enumeration: one entry per physical key, with its name and SDL scancode.
#pragma once

#include <SDL_scancode.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Physical keys by position on a US layout. Each key's name (keyName) is also the name of its
/// keyboard control, so "<Keyboard>/" + keyName(k) always resolves (names match without case).
enum class Key : int {
    None = 0,
    Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash,
    LeftBracket, RightBracket, Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta,
    ContextMenu, Escape, LeftArrow, RightArrow, UpArrow, DownArrow,
    Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod,
    NumpadEquals, Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7,
    Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    IntlBackslash,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count) - 1;

/// The enumeration name ("J", "LeftCtrl", "Escape"); "None" for Key::None.
std::string_view keyName(Key key);
/// The keyboard control name: the enumeration name with a lower-case first letter ("leftCtrl").
std::string keyControlName(Key key);
/// The key of that enumeration name, compared without regard to case; nullopt when unknown.
std::optional<Key> keyFromName(std::string_view name);
/// Every key of the enumeration, Key::None excluded, in enumeration order.
std::span<const Key> allKeys();

SDL_Scancode keyScancode(Key key);
/// The key at an SDL scancode; Key::None for scancodes the enumeration lacks.
Key keyFromScancode(SDL_Scancode code);
/// The character a US layout gives the key (upper-case letters), or 0.
char32_t defaultLayoutCharacter(Key key);

}  // namespace engine
