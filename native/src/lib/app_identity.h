// The program's identity, compiled in.
#pragma once

namespace ovl {

inline constexpr const char* kProductName = "Ovalune";
inline constexpr const char* kVersion = "0.8.4";
inline constexpr const char* kAppIdentifier = "com.quillmere.ovl";
inline constexpr const char* kAppMode = "desktop-local";

}  // namespace ovl
