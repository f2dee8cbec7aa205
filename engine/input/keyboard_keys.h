#pragma once
// The keys of the keyboard layout, one KEY(Enum, control name, display name, SDL scancode suffix, usage) each.
// Keys are physical positions: the bridge maps them from SDL scancodes, so "w" is the key where US layouts put W.
#define LUMENFOLD_KEYBOARD_KEYS(KEY)                              \
  KEY(A, "a", "A", A, "")                                         \
  KEY(B, "b", "B", B, "")                                         \
  KEY(C, "c", "C", C, "")                                         \
  KEY(D, "d", "D", D, "")                                         \
  KEY(E, "e", "E", E, "")                                         \
  KEY(F, "f", "F", F, "")                                         \
  KEY(G, "g", "G", G, "")                                         \
  KEY(H, "h", "H", H, "")                                         \
  KEY(I, "i", "I", I, "")                                         \
  KEY(J, "j", "J", J, "")                                         \
  KEY(K, "k", "K", K, "")                                         \
  KEY(L, "l", "L", L, "")                                         \
  KEY(M, "m", "M", M, "")                                         \
  KEY(N, "n", "N", N, "")                                         \
  KEY(O, "o", "O", O, "")                                         \
  KEY(P, "p", "P", P, "")                                         \
  KEY(Q, "q", "Q", Q, "")                                         \
  KEY(R, "r", "R", R, "")                                         \
  KEY(S, "s", "S", S, "")                                         \
  KEY(T, "t", "T", T, "")                                         \
  KEY(U, "u", "U", U, "")                                         \
  KEY(V, "v", "V", V, "")                                         \
  KEY(W, "w", "W", W, "")                                         \
  KEY(X, "x", "X", X, "")                                         \
  KEY(Y, "y", "Y", Y, "")                                         \
  KEY(Z, "z", "Z", Z, "")                                         \
  KEY(Digit1, "digit1", "1", 1, "")                               \
  KEY(Digit2, "digit2", "2", 2, "")                               \
  KEY(Digit3, "digit3", "3", 3, "")                               \
  KEY(Digit4, "digit4", "4", 4, "")                               \
  KEY(Digit5, "digit5", "5", 5, "")                               \
  KEY(Digit6, "digit6", "6", 6, "")                               \
  KEY(Digit7, "digit7", "7", 7, "")                               \
  KEY(Digit8, "digit8", "8", 8, "")                               \
  KEY(Digit9, "digit9", "9", 9, "")                               \
  KEY(Digit0, "digit0", "0", 0, "")                               \
  KEY(Enter, "enter", "Enter", RETURN, "Submit")                  \
  KEY(Escape, "escape", "Escape", ESCAPE, "Cancel")               \
  KEY(Backspace, "backspace", "Backspace", BACKSPACE, "")         \
  KEY(Tab, "tab", "Tab", TAB, "")                                 \
  KEY(Space, "space", "Space", SPACE, "")                         \
  KEY(Minus, "minus", "-", MINUS, "")                             \
  KEY(Equals, "equals", "=", EQUALS, "")                          \
  KEY(LeftBracket, "leftBracket", "[", LEFTBRACKET, "")           \
  KEY(RightBracket, "rightBracket", "]", RIGHTBRACKET, "")        \
  KEY(Backslash, "backslash", "\\", BACKSLASH, "")                \
  KEY(Semicolon, "semicolon", ";", SEMICOLON, "")                 \
  KEY(Quote, "quote", "'", APOSTROPHE, "")                        \
  KEY(Backquote, "backquote", "`", GRAVE, "")                     \
  KEY(Comma, "comma", ",", COMMA, "")                             \
  KEY(Period, "period", ".", PERIOD, "")                          \
  KEY(Slash, "slash", "/", SLASH, "")                             \
  KEY(CapsLock, "capsLock", "Caps Lock", CAPSLOCK, "")            \
  KEY(F1, "f1", "F1", F1, "")                                     \
  KEY(F2, "f2", "F2", F2, "")                                     \
  KEY(F3, "f3", "F3", F3, "")                                     \
  KEY(F4, "f4", "F4", F4, "")                                     \
  KEY(F5, "f5", "F5", F5, "")                                     \
  KEY(F6, "f6", "F6", F6, "")                                     \
  KEY(F7, "f7", "F7", F7, "")                                     \
  KEY(F8, "f8", "F8", F8, "")                                     \
  KEY(F9, "f9", "F9", F9, "")                                     \
  KEY(F10, "f10", "F10", F10, "")                                 \
  KEY(F11, "f11", "F11", F11, "")                                 \
  KEY(F12, "f12", "F12", F12, "")                                 \
  KEY(Insert, "insert", "Insert", INSERT, "")                     \
  KEY(Delete, "delete", "Delete", DELETE, "")                     \
  KEY(Home, "home", "Home", HOME, "")                             \
  KEY(End, "end", "End", END, "")                                 \
  KEY(PageUp, "pageUp", "Page Up", PAGEUP, "")                    \
  KEY(PageDown, "pageDown", "Page Down", PAGEDOWN, "")            \
  KEY(UpArrow, "upArrow", "Up Arrow", UP, "")                     \
  KEY(DownArrow, "downArrow", "Down Arrow", DOWN, "")             \
  KEY(LeftArrow, "leftArrow", "Left Arrow", LEFT, "")             \
  KEY(RightArrow, "rightArrow", "Right Arrow", RIGHT, "")         \
  KEY(NumpadEnter, "numpadEnter", "Numpad Enter", KP_ENTER, "Submit") \
  KEY(NumpadPlus, "numpadPlus", "Numpad +", KP_PLUS, "")          \
  KEY(NumpadMinus, "numpadMinus", "Numpad -", KP_MINUS, "")       \
  KEY(NumpadMultiply, "numpadMultiply", "Numpad *", KP_MULTIPLY, "") \
  KEY(NumpadDivide, "numpadDivide", "Numpad /", KP_DIVIDE, "")    \
  KEY(NumpadPeriod, "numpadPeriod", "Numpad .", KP_PERIOD, "")    \
  KEY(Numpad1, "numpad1", "Numpad 1", KP_1, "")                   \
  KEY(Numpad2, "numpad2", "Numpad 2", KP_2, "")                   \
  KEY(Numpad3, "numpad3", "Numpad 3", KP_3, "")                   \
  KEY(Numpad4, "numpad4", "Numpad 4", KP_4, "")                   \
  KEY(Numpad5, "numpad5", "Numpad 5", KP_5, "")                   \
  KEY(Numpad6, "numpad6", "Numpad 6", KP_6, "")                   \
  KEY(Numpad7, "numpad7", "Numpad 7", KP_7, "")                   \
  KEY(Numpad8, "numpad8", "Numpad 8", KP_8, "")                   \
  KEY(Numpad9, "numpad9", "Numpad 9", KP_9, "")                   \
  KEY(Numpad0, "numpad0", "Numpad 0", KP_0, "")                   \
  KEY(LeftShift, "leftShift", "Left Shift", LSHIFT, "")           \
  KEY(RightShift, "rightShift", "Right Shift", RSHIFT, "")        \
  KEY(LeftCtrl, "leftCtrl", "Left Control", LCTRL, "")            \
  KEY(RightCtrl, "rightCtrl", "Right Control", RCTRL, "")         \
  KEY(LeftAlt, "leftAlt", "Left Alt", LALT, "")                   \
  KEY(RightAlt, "rightAlt", "Right Alt", RALT, "")                \
  KEY(LeftMeta, "leftMeta", "Left System", LGUI, "")              \
  KEY(RightMeta, "rightMeta", "Right System", RGUI, "")
