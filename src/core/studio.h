#pragma once
// The studio's addresses: on the splash screen, in the credits, and where players send the score
// file (the file itself and the epilogue's notice name the same one).

namespace core {

inline constexpr const char* kWebStudia = "www.studio-khazar.cz";
inline constexpr const char* kEmailStudia = "hra@studio-khazar.cz";
inline constexpr const char* kAdresaSkore = "skore@studio-khazar.cz";

}  // namespace core
