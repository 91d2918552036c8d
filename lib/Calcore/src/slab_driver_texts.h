// Marks the slab results carry in their bar and area texts; the books and
// the summary recognise them.
#pragma once

// A section whose bars could not be selected, in the failure colour.
inline constexpr char kSlabBarsFailedText[] = "\x01" "06" "选筋失败" "\x01" "00";
// A section without bars (over-reinforced).
inline constexpr char kSlabNoBarsText[] = "--------";
// An area that tension bars alone cannot give, in the failure colour.
inline constexpr char kSlabOverReinText[] = "\x01" "06" "!!超筋!!" "\x01" "00";
