// The program's identity, compiled in. The version comes from the repository's
// VERSION file through the build.
#pragma once

namespace ovl {

inline constexpr const char* kProductName = "Ovalune";
inline constexpr const char* kVersion = OVL_VERSION;
inline constexpr const char* kAppIdentifier = "com.quillmere.ovl";
inline constexpr const char* kAppMode = "desktop-local";

}  // namespace ovl
